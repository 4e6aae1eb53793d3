#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "pc/Journal.h"

namespace pc {

// A journal file, appended to with every record written and flushed (fdatasync) before the
// append returns. When the disk fails the journal stops, says so once, and the run goes on.
class FileJournalOutput final : public JournalOutput {
 public:
  // Takes an open descriptor of the file, positioned anywhere; `records_at` is where the
  // header ends, `kept_bytes` where the records kept end (the file is cut there).
  FileJournalOutput(int fd, std::size_t records_at, std::size_t kept_bytes);
  ~FileJournalOutput() override;
  FileJournalOutput(const FileJournalOutput&) = delete;
  FileJournalOutput& operator=(const FileJournalOutput&) = delete;

  void append(std::string_view bytes) override;
  void cut(std::uint64_t place) override;
  // Why the journal stopped, or nothing.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  void fail(const char* what);

  int fd_;
  std::size_t records_at_;
  std::optional<std::string> failure_;
};

// Keeps the bytes, for tests and for measuring.
class MemoryJournalOutput final : public JournalOutput {
 public:
  void append(std::string_view bytes) override { bytes_ += bytes; }
  void cut(std::uint64_t place) override {
    bytes_.resize(std::min(bytes_.size(), records_at_ + place * kRecordBytes));
  }
  void set_records_at(std::size_t at) { records_at_ = at; }
  std::string& bytes() { return bytes_; }

 private:
  std::string bytes_;
  std::size_t records_at_ = 0;
};

}  // namespace pc
