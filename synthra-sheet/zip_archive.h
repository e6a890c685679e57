// Files in one ZIP archive, made in memory. The console programs make it
// with libzip; the web page, for which no zip library builds here, plugs
// in its own writer at this seam.
#pragma once

#include <string>
#include <vector>

#include "foundry_module.h"

namespace sheet {

// The archive of `files`, in their order, with names in UTF-8 and no date
// of their own, so the same files always give the same bytes; false with
// `error` set when it cannot be made.
bool zip_archive(const std::vector<ArchiveFile>& files, std::string& bytes,
                 std::string& error);

}  // namespace sheet
