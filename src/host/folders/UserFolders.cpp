#include "host/folders/UserFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

std::string reason(const fs::path& path) { return path.string() + ": " + std::strerror(errno); }

fs::path home_folder(const UserFolders::Environment& environment) {
  if (const auto home = environment("HOME"); home && !home->empty()) return *home;
  // No HOME (a service, a stripped environment): the password entry's home folder.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
    return entry->pw_dir;
  return fs::current_path();
}

// The XDG base folder in `variable` when it is set to an absolute path (relative ones are to
// be ignored), else the default under the home folder.
fs::path xdg_folder(const UserFolders::Environment& environment, std::string_view variable,
                    const fs::path& default_under_home) {
  if (const auto value = environment(variable); value && !value->empty()) {
    const fs::path folder(*value);
    if (folder.is_absolute()) return folder;
  }
  return home_folder(environment) / default_under_home;
}

// A run killed while it wrote `file` left its temporary file beside it.
void remove_leftovers(const fs::path& folder, const fs::path& file) {
  const std::string prefix = "." + file.filename().string() + ".";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0) fs::remove(entry, error);
  }
}

}  // namespace

UserFolders UserFolders::from_environment(std::optional<fs::path> state_dir,
                                          std::optional<fs::path> data_dir) {
  const Environment environment = [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
  return UserFolders(environment, std::move(state_dir), std::move(data_dir));
}

UserFolders::UserFolders(const Environment& environment, std::optional<fs::path> state_dir,
                         std::optional<fs::path> data_dir) {
  state_ = state_dir ? *state_dir
                     : xdg_folder(environment, "XDG_STATE_HOME", ".local/state") / "bubblesheet";
  data_ = data_dir ? *data_dir
                   : xdg_folder(environment, "XDG_DATA_HOME", ".local/share") / "bubblesheet";
}

namespace {

// Why `folder` (which exists) is not a safe place for the user's files, or nothing.
std::optional<std::string> unsafe_folder(const fs::path& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return reason(folder);
  if (!S_ISDIR(info.st_mode)) return folder.string() + ": not a folder";
  if (info.st_uid != ::geteuid()) {
    return folder.string() +
           ": belongs to another user; name a folder of your own (--state-dir, --data-dir)";
  }
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return folder.string() + ": others can write to it; make it private (chmod go-w '" +
           folder.string() + "') or name another folder";
  }
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error);
  for (fs::path above = absolute.parent_path(); !above.empty(); above = above.parent_path()) {
    if (::stat(above.c_str(), &info) != 0) return reason(above);
    const bool open_to_others = (info.st_mode & S_IWOTH) != 0 && (info.st_mode & S_ISVTX) == 0;
    if ((info.st_uid != ::geteuid() && info.st_uid != 0) || open_to_others) {
      return folder.string() + ": inside " + above.string() +
             ", which others can change; name a folder elsewhere";
    }
    if (above == above.parent_path()) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> make_private_folder(const fs::path& folder) {
  // Parents first, each made with mkdir's own mode so no folder is ever open to others.
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path at = folder; !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), kFolderMode) != 0 && errno != EEXIST) return reason(*it);
    // mkdir's mode is cut by the umask; a umask of, say, 0777 would leave a folder we
    // cannot use.
    if (::chmod(it->c_str(), kFolderMode) != 0) return reason(*it);
  }
  return unsafe_folder(folder);
}

int open_own_file(const fs::path& file, int flags, std::string& why) {
  const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    why =
        errno == ELOOP ? file.string() + ": a symbolic link, which is not followed" : reason(file);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    why = reason(file);
  } else if (!S_ISREG(info.st_mode)) {
    why = file.string() + ": not a plain file";
  } else if (info.st_uid != ::geteuid()) {
    why = file.string() + ": belongs to another user";
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    why = reason(file);
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

std::optional<std::string> read_whole_file(const fs::path& file, std::uintmax_t max_bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<std::uintmax_t>(info.st_size) <= max_bytes;
  char buffer[1 << 16];
  while (ok) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
    ok = bytes.size() <= max_bytes;
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return bytes;
}

std::string file_name_part(std::string_view name) {
  std::string part;
  for (const char c : name)
    part.push_back(std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_');
  return part.empty() ? std::string("course") : part;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

std::optional<std::string> write_private_file(const fs::path& file, std::string_view bytes) {
  std::string why;
  const int fd = replace_private_file(file, bytes, true, why);
  if (fd < 0) return why;
  if (::close(fd) != 0) return reason(file);
  return std::nullopt;
}

int replace_private_file(const fs::path& file, std::string_view bytes, bool durable,
                         std::string& why) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  // mkstemp makes a new file and never opens an existing one; the rename then replaces
  // whatever has the name (a planted link included) without following it.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    why = reason(file);  // the user named the file, not its temporary twin
    return -1;
  }
  if (::fchmod(fd, kFileMode) != 0 || !write_all(fd, bytes) || (durable && ::fdatasync(fd) != 0) ||
      ::rename(temporary.c_str(), file.c_str()) != 0) {
    why = reason(file);
    ::close(fd);
    ::unlink(temporary.c_str());
    return -1;
  }
  // The rename is durable only once the folder's entry is on disk too.
  if (durable) {
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  remove_leftovers(folder, file);
  return fd;
}

std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file) {
  std::error_code error;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path target = file;
    target += n == 1 ? std::string(".broken") : ".broken." + std::to_string(n);
    if (std::filesystem::exists(target, error)) continue;
    // link then unlink never replaces a file that appeared in between.
    std::filesystem::create_hard_link(file, target, error);
    if (error) {
      std::filesystem::rename(file, target, error);
      if (error) return std::nullopt;
      return target;
    }
    std::filesystem::remove(file, error);
    return target;
  }
  return std::nullopt;
}

}  // namespace host
