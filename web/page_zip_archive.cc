// The zip archive of a Foundry VTT module in the web page: the page's own
// writer (web/page/zip_file.js) makes it. No zip library builds for the
// page here: libzip and minizip need zlib, emscripten's zlib fetches its
// sources from the network when first used, and Debian ships no sources
// of any of them to build from, so the page writes stored entries itself.
#include <emscripten.h>

#include "zip_archive.h"

namespace {

// The files handed to the page's writer one by one, then the archive it
// made, taken once its size is known.
EM_JS(void, page_zip_begin, (), { Module.zipEntries = []; });
EM_JS(void, page_zip_add, (const char* name, const char* data, int size), {
  Module.zipEntries.push({ name: UTF8ToString(name), bytes: HEAPU8.slice(data, data + size) });
});
EM_JS(int, page_zip_make, (), {
  const page = typeof window === 'object' ? window.synthraPage : undefined;
  if (!page || typeof page.zipBytes !== 'function') return -1;
  Module.zipMade = page.zipBytes(Module.zipEntries);
  Module.zipEntries = null;
  return Module.zipMade.length;
});
EM_JS(void, page_zip_take, (char* out), {
  HEAPU8.set(Module.zipMade, out);
  Module.zipMade = null;
});

}  // namespace

namespace sheet {

bool zip_archive(const std::vector<ArchiveFile>& files, std::string& bytes,
                 std::string& error) {
  page_zip_begin();
  for (const ArchiveFile& file : files)
    page_zip_add(file.path.c_str(), file.bytes.data(), static_cast<int>(file.bytes.size()));
  const int size = page_zip_make();
  if (size < 0) {
    error = "cannot make the archive: the page has no zip writer";
    return false;
  }
  bytes.assign(static_cast<std::size_t>(size), '\0');
  if (size > 0) page_zip_take(bytes.data());
  return true;
}

}  // namespace sheet
