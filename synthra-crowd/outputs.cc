#include "outputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert.h"
#include "foundry_actor.h"
#include "replace_file.h"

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
  std::string take() {
    const std::string error = file_.append(writer_->pending());
    writer_->clear_pending();
    return error;
  }
  std::unique_ptr<sheet::Writer> writer_;
  GrowingFile file_;
};

// One actor file of each member, named after the member's sheet.
class ActorFiles : public CrowdOutput {
 public:
  std::string add(const Member& member, const sheet::Character& c) override {
    std::string text;
    sheet::write_foundry_actor(c, member.name, text);
    return write_whole_file(member.file + ".foundry.json", text);
  }
  std::string finish() override { return {}; }
};

}  // namespace

const OutputKind kOutputs[kOutputCount] = {
    {"cards", "also write DIR/cards.html, every member's card to print",
     [] { return std::unique_ptr<CrowdOutput>(new OnePage(sheet::Format::cards, "cards.html")); }},
    {"json", "also write DIR/crowd.json, all the sheets in one array",
     [] { return std::unique_ptr<CrowdOutput>(new OnePage(sheet::Format::json, "crowd.json")); }},
    {"foundry", "also write DIR/NAME.foundry.json, Foundry VTT actors",
     [] { return std::unique_ptr<CrowdOutput>(new ActorFiles); }},
};

GrowingFile::~GrowingFile() {
  if (spool_ != nullptr) std::fclose(spool_);
}

std::string GrowingFile::append(const std::string& text) {
  if (spool_ == nullptr) {
    char temp[] = ".crowd-XXXXXX";
    const int fd = mkstemp(temp);
    if (fd < 0) return fault(name_);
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
    const int error = std::ferror(spool_) ? EIO : errno;
    abandon_replacing(out);
    errno = error;
    return fault(name_);
  }
  if (!commit_replacing(out)) return fault(name_);
  std::fclose(spool_);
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
