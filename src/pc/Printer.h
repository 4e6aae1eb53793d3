#pragma once
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "pc/MemorySink.h"

namespace pc {

// Where the print-screen service and the PRN device send their text (UTF-8).
class Printer {
 public:
  // One line for the user about a printout: where it went (`failed` false), or why it did not
  // get there (`failed` true, as the PC's "printer not ready").
  using Tell = std::function<void(const std::string& line, bool failed)>;

  virtual ~Printer() = default;
  virtual void write(std::string_view text) = 0;
};

// Keeps the bytes, for tests.
using MemoryPrinter = MemorySink<Printer>;

// Appends to a file, opened at the first page printed. A page that cannot be written (a
// missing folder, a read-only file, a full disk) is told; the next page tries again.
class FilePrinter final : public Printer {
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

}  // namespace pc
