#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/journal/JournalFormat.h"

namespace host {

// Where a journal's records go. Appended records may be held back; flush() puts every one of
// them on disk before it returns.
class JournalOutput {
 public:
  virtual ~JournalOutput() = default;
  virtual void append(std::string_view bytes) = 0;
  virtual void flush() = 0;
  // Drops every record from `place` on (records counted from 0).
  virtual void cut(std::uint64_t place) = 0;
  // Why the output stopped taking records, or nothing.
  virtual const std::optional<std::string>& failure() const = 0;
  // Drops every record, also after a failure (dropping needs no room on a disk): for a run
  // whose journal stopped, once nothing in it is worth resuming.
  virtual void discard() { cut(0); }
};

// Keeps the bytes, for tests and for measuring; counts the flushes that had records to flush.
class MemoryJournalOutput final : public JournalOutput {
 public:
  void append(std::string_view bytes) override {
    bytes_ += bytes;
    held_ = true;
  }
  void flush() override {
    if (held_) ++flushes_;
    held_ = false;
  }
  void cut(std::uint64_t place) override {
    bytes_.resize(static_cast<std::size_t>(
        std::min<std::uint64_t>(bytes_.size(), records_at_ + place * kRecordBytes)));
  }
  const std::optional<std::string>& failure() const override { return failure_; }
  void set_records_at(std::size_t at) { records_at_ = at; }
  std::string& bytes() { return bytes_; }
  int flushes() const { return flushes_; }
  bool holds_records() const { return held_; }

 private:
  std::string bytes_;
  std::size_t records_at_ = 0;
  int flushes_ = 0;
  bool held_ = false;
  std::optional<std::string> failure_;
};

}  // namespace host
