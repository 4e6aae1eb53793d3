#include "host/printers/FilePrinter.h"

#include <cerrno>
#include <cstring>

namespace host {

FilePrinter::~FilePrinter() {
  if (file_ != nullptr) std::fclose(file_);
}

void FilePrinter::fail(const std::string& reason) {
  tell_("bubblesheet: printer not ready: " + path_.string() + ": " + reason, true);
}

void FilePrinter::write(std::string_view text) {
  if (file_ == nullptr) file_ = std::fopen(path_.c_str(), "ab");
  if (file_ == nullptr) {
    fail(std::strerror(errno));
    return;
  }
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
  if (std::fflush(file_) != 0 || !written) {
    const int error = errno;
    // Closed, so that the next page opens the file afresh (the disk may have room again).
    std::fclose(file_);
    file_ = nullptr;
    fail(error != 0 ? std::strerror(error) : "the page was not written whole");
  }
}

}  // namespace host
