#include "host/printers/PrintoutFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "host/folders/UserFolders.h"

namespace host {
namespace {

constexpr std::string_view kPrefix = "printout-";
constexpr std::string_view kSuffix = ".txt";
// Numbers tried past the highest one seen before giving up: other programs printing at the
// same moment take a few; more means something else is wrong.
constexpr std::uint32_t kAttempts = 1000;

}  // namespace

PrintoutFolder::PrintoutFolder(std::filesystem::path folder, Tell tell)
    : folder_(std::move(folder)), tell_(std::move(tell)) {}

std::string PrintoutFolder::file_name(std::uint32_t number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(number));
  return std::string(kPrefix) + digits + std::string(kSuffix);
}

std::uint32_t PrintoutFolder::highest_number() const {
  std::uint32_t highest = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) continue;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    std::uint32_t number = 0;
    const auto [end, failure] = std::from_chars(first, last, number);
    if (failure == std::errc() && end == last && number > highest) highest = number;
  }
  return highest;
}

void PrintoutFolder::write(std::string_view text) {
  if (const auto failure = make_private_folder(folder_)) {
    tell_("bubblesheet: printer not ready: the printout was not saved: " + *failure, true);
    return;
  }
  if (!numbers_read_) {
    last_number_ = highest_number();
    numbers_read_ = true;
  }
  for (std::uint32_t attempt = 0; attempt < kAttempts && last_number_ < UINT32_MAX; ++attempt) {
    const std::filesystem::path path = folder_ / file_name(++last_number_);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      tell_("bubblesheet: printer not ready: the printout was not saved: " + path.string() + ": " +
                std::strerror(errno),
            true);
      return;
    }
    const bool written = write_all(fd, text);
    const int write_error = errno;
    if (::close(fd) != 0 || !written) {
      // A page cut short is no printout: nothing is left under its number.
      ::unlink(path.c_str());
      tell_("bubblesheet: printer not ready: the printout was not saved: " + path.string() + ": " +
                std::strerror(written ? errno : write_error),
            true);
      return;
    }
    tell_("bubblesheet: printout saved as " + path.string(), false);
    return;
  }
  tell_("bubblesheet: printer not ready: the printout was not saved: no free number in " +
            folder_.string(),
        true);
}

}  // namespace host
