#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/MemorySink.h"

namespace pc {

// Where the print-screen service and the PRN device send their text (UTF-8).
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void write(std::string_view text) = 0;
};

// Keeps the bytes, for tests.
using MemoryPrinter = MemorySink<Printer>;

// Appends to a file, opened at the first page printed.
class FilePrinter final : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path path) : path_(std::move(path)) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;
  void write(std::string_view text) override;

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

}  // namespace pc
