/*
 * Writes journal records to a file descriptor in batches, so that many records share one
 * fdatasync. append() gathers bytes in held_, and flush() writes them at the file's end and moves
 * written_bytes_ along. The first failure is kept in failure_, after which append(), flush() and
 * cut() do nothing, while discard() still truncates.
 */
#include "host/journal/JournalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

FileJournalOutput::FileJournalOutput(int fd, std::size_t records_at, std::size_t kept_bytes,
                                     std::optional<std::filesystem::path> new_in_folder)
    : fd_(fd),
      records_at_(records_at),
      written_bytes_(kept_bytes),
      new_in_folder_(std::move(new_in_folder)) {
  struct stat file {};
  if (::fstat(fd_, &file) != 0) {
    fail("cannot write the journal");
    return;
  }
  // Records dropped from the end are gone for good before any new one takes their place.
  const bool cut = static_cast<std::size_t>(file.st_size) > kept_bytes;
  if ((cut && (::ftruncate(fd_, static_cast<off_t>(kept_bytes)) != 0 || ::fdatasync(fd_) != 0)) ||
      ::lseek(fd_, static_cast<off_t>(kept_bytes), SEEK_SET) < 0) {
    fail("cannot write the journal");
  }
}

FileJournalOutput::~FileJournalOutput() {
  flush();
  if (fd_ >= 0) ::close(fd_);
}

void FileJournalOutput::fail(const char* what) {
  // Reads errno, so it must run before another call can change it; a later failure does not
  // replace the first reason.
  if (!failure_) failure_ = std::string(what) + ": " + std::strerror(errno);
}

void FileJournalOutput::append(std::string_view bytes) {
  if (failure_) return;
  // Flushing before adding keeps what one flush writes within 4096 * 13 = 53248 bytes, the tail
  // that read_journal() accepts as torn.
  if (held_.size() + bytes.size() > kMostHeldRecords * kRecordBytes) flush();
  held_ += bytes;
}

void FileJournalOutput::flush() {
  if (failure_ || held_.empty()) return;
  std::string_view bytes = held_;
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd_, bytes.data(), bytes.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      fail("cannot write the journal");
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  written_bytes_ += held_.size();
  held_.clear();
  if (::fdatasync(fd_) != 0) {
    fail("cannot write the journal");
    return;
  }
  // A journal whose file (or folder) was removed is written into nothing a later start finds.
  struct stat file {};
  if (::fstat(fd_, &file) == 0 && file.st_nlink == 0) {
    failure_ = "the journal's file was removed (with its folder?); it is kept no more";
    return;
  }
  // A new file's name is on disk once its folder is.
  if (new_in_folder_) {
    const int folder = ::open(new_in_folder_->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // fail() comes before close(), which could change errno.
    if (folder < 0 || ::fsync(folder) != 0) fail("cannot write the journal");
    if (folder >= 0) ::close(folder);
    new_in_folder_.reset();
  }
}

void FileJournalOutput::discard() {
  held_.clear();
  if (::ftruncate(fd_, static_cast<off_t>(records_at_)) == 0) written_bytes_ = records_at_;
  ::fdatasync(fd_);
}

void FileJournalOutput::cut(std::uint64_t place) {
  if (failure_) return;
  const std::size_t at = records_at_ + place * kRecordBytes;
  // With records_at_ 100 and written_bytes_ 126, place 3 gives 139: the file stays and 13 held
  // bytes are kept. Place 1 gives 113, inside the file, so everything held goes too.
  if (at >= written_bytes_) {
    held_.resize(std::min(held_.size(), at - written_bytes_));
    return;
  }
  held_.clear();
  // Truncating does not move the write position; without the seek the next write would leave a gap
  // of zeros.
  if (::ftruncate(fd_, static_cast<off_t>(at)) != 0 ||
      ::lseek(fd_, static_cast<off_t>(at), SEEK_SET) < 0) {
    fail("cannot cut the journal");
    return;
  }
  written_bytes_ = at;
}

}  // namespace host
