#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/Printer.h"

namespace host {

// Appends to a file, opened at the first page printed. A page that cannot be written (a
// missing folder, a read-only file, a full disk) is told; the next page tries again.
class FilePrinter final : public pc::Printer {
 public:
  FilePrinter(std::filesystem::path path, Tell tell)
      : path_(std::move(path)), tell_(std::move(tell)) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;
  void write(std::string_view text) override;

 private:
  void fail(const std::string& reason);

  std::filesystem::path path_;
  Tell tell_;
  std::FILE* file_ = nullptr;
};

}  // namespace host
