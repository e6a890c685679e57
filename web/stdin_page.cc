// Standard input of a program run in the web page: the lines the player
// sends from the page's answer box. Reading suspends the program (Asyncify)
// until the page has a line for it, so the program's own blocking prompts
// run unchanged; everything written to standard output before the read has
// been flushed to the page by then.
#include <emscripten.h>

#include "stdin_block.h"

// The page's synthraRead(size) resolves to the next bytes typed, at most
// `size` of them, and to an empty array once the input has ended.
EM_ASYNC_JS(int, wait_for_page_input, (unsigned char* buffer, int size), {
  const bytes = await Module.synthraRead(size);
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});

long read_stdin_block(unsigned char* buffer, std::size_t size) {
  const int most = size > (1u << 20) ? 1 << 20 : static_cast<int>(size);
  return wait_for_page_input(buffer, most);
}
