/*
 * Builds the archive in a libzip memory buffer: each file is added as a source over the caller's
 * bytes, zip_close writes the archive into the buffer, and the buffer is then reopened and copied
 * out. Every failure after the setup releases what is still held and leaves through `failed`,
 * which turns the libzip error into text.
 */
#include "zip_archive.h"

#include <zip.h>

#include <ctime>

namespace sheet {

namespace {

// The time every entry records: the first a ZIP entry can hold, as the
// archive's local time reads it, whatever the clock or the time zone.
std::time_t first_zip_time() {
  // Years count from 1900 and months from 0, so 80 with the month left at zero is January 1980.
  std::tm first{};
  first.tm_year = 80;
  first.tm_mday = 1;
  first.tm_isdst = -1;
  return std::mktime(&first);
}

// Ends with `error` set from libzip's `why`.
bool failed(zip_error_t* why, std::string& error) {
  error = std::string("cannot make the archive: ") + zip_error_strerror(why);
  zip_error_fini(why);
  return false;
}

}  // namespace

bool zip_archive(const std::vector<ArchiveFile>& files, std::string& bytes,
                 std::string& error) {
  zip_error_t why;
  zip_error_init(&why);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &why);
  if (buffer == nullptr) return failed(&why, error);
  // The buffer outlives the archive written into it.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &why);
  if (archive == nullptr) {
    zip_source_free(buffer);
    return failed(&why, error);
  }
  const std::time_t when = first_zip_time();
  for (const ArchiveFile& file : files) {
    // The last argument, 0, leaves the bytes owned by `files`; libzip reads them as late as
    // zip_close.
    zip_source_t* data =
        zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
    const zip_int64_t at =
        data == nullptr ? -1
                        : zip_file_add(archive, file.path.c_str(), data, ZIP_FL_ENC_UTF_8);
    // Once added, a source belongs to the archive, so only a rejected one is freed here.
    if (at < 0 && data != nullptr) zip_source_free(data);
    if (at < 0 || zip_file_set_mtime(archive, static_cast<zip_uint64_t>(at), when, 0) != 0) {
      // The code is copied first because zip_discard frees the archive's own error.
      zip_error_set(&why, zip_error_code_zip(zip_get_error(archive)), 0);
      zip_discard(archive);
      zip_source_free(buffer);
      return failed(&why, error);
    }
  }
  // A successful zip_close also frees `archive`; a failed one leaves it to be discarded.
  if (zip_close(archive) != 0) {
    zip_error_set(&why, zip_error_code_zip(zip_get_error(archive)), 0);
    zip_discard(archive);
    zip_source_free(buffer);
    return failed(&why, error);
  }
  zip_stat_t made;
  zip_stat_init(&made);
  if (zip_source_open(buffer) != 0 || zip_source_stat(buffer, &made) != 0) {
    zip_error_set(&why, zip_error_code_zip(zip_source_error(buffer)), 0);
    zip_source_free(buffer);
    return failed(&why, error);
  }
  bytes.assign(static_cast<std::size_t>(made.size), '\0');
  const zip_int64_t read = zip_source_read(buffer, bytes.data(), made.size);
  zip_source_close(buffer);
  zip_source_free(buffer);
  if (read != static_cast<zip_int64_t>(made.size)) {
    zip_error_set(&why, ZIP_ER_READ, 0);
    return failed(&why, error);
  }
  zip_error_fini(&why);
  return true;
}

}  // namespace sheet
