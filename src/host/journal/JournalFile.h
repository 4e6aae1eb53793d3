#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "host/journal/JournalOutput.h"

namespace host {

// A journal file. Appended records are held in memory until flush() (or until
// kMostHeldRecords are held), then written at once and flushed with one fdatasync. When the
// disk fails, or the file has been removed, the journal stops, says why, and the run goes on.
class FileJournalOutput final : public JournalOutput {
 public:
  // Takes an open descriptor of the file, positioned anywhere; `records_at` is where the
  // header ends, `kept_bytes` where the records kept end (the file is cut there). A file just
  // created in `new_in_folder` has that folder flushed too, once, with the first records.
  FileJournalOutput(int fd, std::size_t records_at, std::size_t kept_bytes,
                    std::optional<std::filesystem::path> new_in_folder = std::nullopt);
  // Flushes what is held.
  ~FileJournalOutput() override;
  FileJournalOutput(const FileJournalOutput&) = delete;
  FileJournalOutput& operator=(const FileJournalOutput&) = delete;

  void append(std::string_view bytes) override;
  void flush() override;
  void cut(std::uint64_t place) override;
  const std::optional<std::string>& failure() const override { return failure_; }
  void discard() override;

 private:
  void fail(const char* what);

  int fd_;
  std::size_t records_at_;
  std::size_t written_bytes_;  // where the file ends
  std::string held_;
  std::optional<std::filesystem::path> new_in_folder_;
  std::optional<std::string> failure_;
};

}  // namespace host
