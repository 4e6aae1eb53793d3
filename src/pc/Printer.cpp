/*
 * Opens the file for appending at the first write, tries again later if that fails, and flushes
 * each text.
 */
#include "pc/Printer.h"

namespace pc {

FilePrinter::~FilePrinter() {
  if (file_ != nullptr) std::fclose(file_);
}

void FilePrinter::write(std::string_view text) {
  if (file_ == nullptr) file_ = std::fopen(path_.c_str(), "ab");
  if (file_ == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

}  // namespace pc
