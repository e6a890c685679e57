// Standard input of a program run in the web page: the lines the player
// sends from the page's answer box. Reading suspends the program (Asyncify)
// until the page has a line for it, so the program's own blocking prompts
// run unchanged; everything written to standard output before the read has
// been flushed to the page by then. Each question is told to the page
// first, so it can offer the answers it takes.
#include <emscripten.h>

#include "stdin_block.h"

// The page's synthraQuestion(question) gets {kind: "letters", letters},
// {kind: "number", min, max} or {kind: "line"}; `kind` is the order of
// Question::Kind.
EM_JS(void, tell_page_question, (int kind, const char* letters, int min, int max), {
  if (typeof Module.synthraQuestion !== "function") return;
  if (kind === 0) {
    let text = "";
    for (let at = letters; HEAPU8[at] !== 0; ++at) text += String.fromCharCode(HEAPU8[at]);
    Module.synthraQuestion({ kind: "letters", letters: text });
  } else if (kind === 1) {
    Module.synthraQuestion({ kind: "number", min, max });
  } else {
    Module.synthraQuestion({ kind: "line" });
  }
});
static_assert(static_cast<int>(Question::Kind::letters) == 0 &&
              static_cast<int>(Question::Kind::number) == 1 &&
              static_cast<int>(Question::Kind::line) == 2);

void expect_answer(const Question& question) {
  tell_page_question(static_cast<int>(question.kind), question.letters,
                     question.min, question.max);
}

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
