#include "host/journal/CourseChecksum.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

// The hash is compiled in here rather than linked from the shared library: nothing else uses
// it, and the program then loads one library fewer at start.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace host {

struct CourseChecksum::State {
  XXH3_state_t hash;
  // Files are read in blocks this big: small beside the memory the program needs anyway.
  std::array<char, 16 * 1024> block;
};

CourseChecksum::CourseChecksum() : state_(std::make_unique<State>()) {
  XXH3_64bits_reset(&state_->hash);
}

CourseChecksum::~CourseChecksum() = default;

void CourseChecksum::add_file(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // Each name and each file's bytes go in with their lengths, so that bytes moved from one
  // file to the next still change the checksum.
  const std::uint64_t name_length = name.size();
  XXH3_64bits_update(&state_->hash, &name_length, sizeof name_length);
  XXH3_64bits_update(&state_->hash, name.data(), name.size());
  std::uint64_t length = 0;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    for (;;) {
      const ssize_t got = ::read(fd, state_->block.data(), state_->block.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      XXH3_64bits_update(&state_->hash, state_->block.data(), static_cast<std::size_t>(got));
      length += static_cast<std::uint64_t>(got);
    }
    ::close(fd);
  }
  XXH3_64bits_update(&state_->hash, &length, sizeof length);
}

std::uint64_t CourseChecksum::value() const { return XXH3_64bits_digest(&state_->hash); }

}  // namespace host
