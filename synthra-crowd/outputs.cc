/*
 * Writes the extra files of a crowd. OnePage feeds members to one writer and moves its text into a
 * GrowingFile, while ActorFiles writes a file for each member at once and gathers the module in
 * memory until finish. Files reach their names through open_replacing and commit_replacing.
 * Failures travel back as text made from errno, so errno has to survive any clean-up before fault
 * reads it.
 */
#include "outputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert.h"
#include "foundry_actor.h"
#include "foundry_module.h"
#include "replace_file.h"
#include "zip_archive.h"

namespace {

std::string fault(const std::string& name) { return name + ": " + std::strerror(errno); }

// One page of every member, or one array of them: the writer of
// synthra-sheet's format, its text moved to the file as it comes.
class OnePage : public CrowdOutput {
 public:
  OnePage(sheet::Format format, const char* name)
      : writer_(sheet::make_writer(format, true)), file_(name) {}
  std::string add(const Member& member, const sheet::Character& c) override {
    writer_->add(c, member.name);
    return take();
  }
  std::string finish() override {
    writer_->end();
    const std::string error = take();
    return error.empty() ? file_.complete() : error;
  }

 private:
  // Empties the writer after each member, so its text does not pile up in memory over a large
  // crowd. finish calls it once more for what end() added.
  std::string take() {
    const std::string error = file_.append(writer_->pending());
    writer_->clear_pending();
    return error;
  }
  std::unique_ptr<sheet::Writer> writer_;
  GrowingFile file_;
};

// One actor file of each member, named after the member's sheet, and one
// module of them all.
class ActorFiles : public CrowdOutput {
 public:
  explicit ActorFiles(const std::string& folder) : module_(module_title_of(folder)) {}
  std::string add(const Member& member, const sheet::Character& c) override {
    std::string text;
    sheet::write_foundry_actor(c, member.name, text);
    module_.add(c, member.name);
    return write_whole_file(member.file + ".foundry.json", text);
  }
  std::string finish() override {
    std::string bytes, error;
    if (!sheet::zip_archive(module_.files(), bytes, error)) return kModuleFile + (": " + error);
    return write_whole_file(kModuleFile, bytes);
  }

 private:
  sheet::FoundryModule module_;
};

}  // namespace

// The option parser numbers its long options by position in this table. The lambdas capture
// nothing, which lets them convert to the plain function pointer of OutputKind.
const OutputKind kOutputs[kOutputCount] = {
    {"cards", "also write DIR/cards.html, every member's card to print",
     [](const std::string&) {
       return std::unique_ptr<CrowdOutput>(new OnePage(sheet::Format::cards, "cards.html"));
     }},
    {"json", "also write DIR/crowd.json, all the sheets in one array",
     [](const std::string&) {
       return std::unique_ptr<CrowdOutput>(new OnePage(sheet::Format::json, "crowd.json"));
     }},
    {"foundry",
     "also write DIR/NAME.foundry.json, Foundry VTT actors, and\n"
     "                        DIR/foundry-module.zip, a module of them all",
     [](const std::string& folder) {
       return std::unique_ptr<CrowdOutput>(new ActorFiles(folder));
     }},
};

std::string module_title_of(const std::string& folder) {
  // "crowds/night/" gives "night". A name without a slash is taken whole, because npos + 1 wraps
  // to 0, and "/" alone gives an empty title.
  std::string_view path = folder;
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return std::string(path.substr(path.find_last_of('/') + 1));
}

GrowingFile::~GrowingFile() {
  if (spool_ != nullptr) std::fclose(spool_);
}

std::string GrowingFile::append(const std::string& text) {
  if (spool_ == nullptr) {
    char temp[] = ".crowd-XXXXXX";
    const int fd = mkstemp(temp);
    if (fd < 0) return fault(name_);
    // The open descriptor keeps the unlinked file alive; its space is freed when the stream closes
    // or the process ends, however that happens.
    unlink(temp);
    spool_ = fdopen(fd, "w+");
    if (spool_ == nullptr) {
      close(fd);
      return fault(name_);
    }
  }
  if (std::fwrite(text.data(), 1, text.size(), spool_) != text.size()) return fault(name_);
  return {};
}

std::string GrowingFile::complete() {
  // With no text appended yet, an empty append creates the spool, so the loop below has a stream
  // to read.
  if (spool_ == nullptr && !append({}).empty()) return fault(name_);
  ReplacingFile out;
  if (std::fflush(spool_) != 0 || std::fseek(spool_, 0, SEEK_SET) != 0 ||
      !open_replacing(out, name_.c_str())) {
    return fault(name_);
  }
  char block[1 << 16];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, spool_)) > 0) {
    if (std::fwrite(block, 1, n, out.file) != n) break;
  }
  if (std::ferror(spool_) || std::ferror(out.file)) {
    // abandon_replacing may change errno, so the cause is saved first and put back for fault. A
    // failed read of the spool is reported as EIO.
    const int error = std::ferror(spool_) ? EIO : errno;
    abandon_replacing(out);
    errno = error;
    return fault(name_);
  }
  if (!commit_replacing(out)) return fault(name_);
  std::fclose(spool_);
  // Keeps the destructor from closing the stream a second time.
  spool_ = nullptr;
  return {};
}

std::string write_whole_file(const std::string& name, const std::string& text) {
  ReplacingFile out;
  if (!open_replacing(out, name.c_str())) return fault(name);
  if (std::fwrite(text.data(), 1, text.size(), out.file) != text.size()) {
    const int error = errno;
    abandon_replacing(out);
    errno = error;
    return fault(name);
  }
  if (!commit_replacing(out)) return fault(name);
  return {};
}
