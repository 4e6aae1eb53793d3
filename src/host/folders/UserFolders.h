#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The user's own folders for what the program keeps between runs:
// - the state folder, for the journals of runs: $XDG_STATE_HOME/bubblesheet
//   (default ~/.local/state/bubblesheet), or the folder --state-dir names;
// - the data folder, for results and printouts: $XDG_DATA_HOME/bubblesheet
//   (default ~/.local/share/bubblesheet), or the folder --data-dir names.
// Folders are made when first written to, with mode 0700; files in them get mode 0600.
class UserFolders {
 public:
  // Looks up an environment variable; nothing when it is not set.
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  // The folders of this process's environment, or the given overrides.
  static UserFolders from_environment(std::optional<std::filesystem::path> state_dir,
                                      std::optional<std::filesystem::path> data_dir);
  UserFolders(const Environment& environment, std::optional<std::filesystem::path> state_dir,
              std::optional<std::filesystem::path> data_dir);

  const std::filesystem::path& state() const { return state_; }
  const std::filesystem::path& data() const { return data_; }
  std::filesystem::path results() const { return data_ / "results"; }
  std::filesystem::path printouts() const { return data_ / "printouts"; }

 private:
  std::filesystem::path state_;
  std::filesystem::path data_;
};

// Makes `folder` and its missing parents, each new one with mode 0700 (whatever the umask).
// A folder someone else could put files into is refused: `folder` must be the user's own and
// writable by nobody else, and every folder above it must belong to the user or to root and be
// open to others' writes only with the sticky bit (as /tmp is). Gives a one-line reason, with
// what to do, on failure.
std::optional<std::string> make_private_folder(const std::filesystem::path& folder);

// Opens `file` with `flags` (O_CREAT makes it with mode 0600) only when it is a plain file of
// the user's own and not a symbolic link, so that nothing is read or written through a name
// someone else planted. Gives the descriptor, or -1 with `reason` set.
int open_own_file(const std::filesystem::path& file, int flags, std::string& reason);

// The whole of `file`, never through a symbolic link; nothing when it cannot be read or is
// larger than `max_bytes`.
std::optional<std::string> read_whole_file(const std::filesystem::path& file,
                                           std::uintmax_t max_bytes = UINTMAX_MAX);

// `name` as part of a file name: every character but a letter or digit becomes '_'; "course"
// when `name` is empty.
std::string file_name_part(std::string_view name);

// Writes all of `bytes` to `fd`, going on after interruptions; false on failure (errno says
// why).
bool write_all(int fd, std::string_view bytes);

// Writes `bytes` as the whole of `file`, mode 0600, so that the file is never seen half
// written: into a temporary file beside it, flushed to disk, then renamed over it, and the
// folder flushed; temporary files an earlier, interrupted write of the same file left are
// removed. Gives a one-line reason on failure (the old file, if any, is then kept).
std::optional<std::string> write_private_file(const std::filesystem::path& file,
                                              std::string_view bytes);
// The same, keeping the new file open: gives its descriptor (read and write, at its end), or
// -1 with `reason` set. Unless `durable`, neither the bytes nor the folder are flushed (the
// caller flushes them later).
int replace_private_file(const std::filesystem::path& file, std::string_view bytes, bool durable,
                         std::string& reason);

// Moves a file that must not be read again aside as NAME.broken (NAME.broken.2 and so on when
// that is taken), never over another file. Gives the new name, or nothing when it failed.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file);

}  // namespace host
