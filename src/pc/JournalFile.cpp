/*
 * Writes journal bytes to a descriptor that the object owns and closes. The first failed system
 * call is kept in failure_, and from then on append and cut return without touching the file.
 */
#include "pc/JournalFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pc {

FileJournalOutput::FileJournalOutput(int fd, std::size_t records_at, std::size_t kept_bytes)
    : fd_(fd), records_at_(records_at) {
  if (::ftruncate(fd_, static_cast<off_t>(kept_bytes)) != 0 ||
      ::lseek(fd_, static_cast<off_t>(kept_bytes), SEEK_SET) < 0 || ::fdatasync(fd_) != 0) {
    fail("cannot write the journal");
  }
}

FileJournalOutput::~FileJournalOutput() {
  if (fd_ >= 0) ::close(fd_);
}

void FileJournalOutput::fail(const char* what) {
  if (!failure_) failure_ = std::string(what) + ": " + std::strerror(errno);
}

void FileJournalOutput::append(std::string_view bytes) {
  if (failure_) return;
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd_, bytes.data(), bytes.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      fail("cannot write the journal");
      return;
    }
    // A write may take only part of the bytes, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  if (::fdatasync(fd_) != 0) fail("cannot write the journal");
}

void FileJournalOutput::cut(std::uint64_t place) {
  if (failure_) return;
  // Place 0 leaves just the header. Truncating does not move the file offset, so without the seek
  // the next append would leave a gap of zeros.
  const auto at = static_cast<off_t>(records_at_ + place * kRecordBytes);
  if (::ftruncate(fd_, at) != 0 || ::lseek(fd_, at, SEEK_SET) < 0) fail("cannot cut the journal");
}

}  // namespace pc
