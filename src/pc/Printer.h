#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace pc {

// Where the print-screen service and the PRN device send their text (UTF-8).
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void write(std::string_view text) = 0;
};

// Keeps what was printed, for tests and the statement runner.
class MemoryPrinter final : public Printer {
 public:
  void write(std::string_view text) override { text_ += text; }
  const std::string& text() const { return text_; }
  std::string take() {
    std::string out;
    out.swap(text_);
    return out;
  }

 private:
  std::string text_;
};

// Appends to a file, opened at the first page printed.
class FilePrinter final : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path path) : path_(std::move(path)) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;
  void write(std::string_view text) override;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

}  // namespace pc
