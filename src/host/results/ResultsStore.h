#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/results/IsoTime.h"
#include "pc/Clock.h"
#include "pc/CourseProgress.h"

namespace host {

// One saved attempt: a finished timed test with its times.
struct Attempt {
  pc::TestRecord record;
  pc::LocalTime started;
  pc::LocalTime ended;
  std::filesystem::path file;  // where it was read from (empty before it is saved)
};

// The JSON text of an attempt (its fields are listed in the README), and back. Reading gives
// a one-line reason for anything that is not a complete attempt of this program's format.
std::string attempt_json(const Attempt& attempt);
std::variant<Attempt, std::string> read_attempt_json(std::string_view text);

// The number a score table's entry (a scaled score or a rank) shows, when it is a plain one of
// up to six digits; nothing for any other text.
std::optional<int> table_number(const std::string& text);

// The folder of results files, one JSON file per attempt.
class ResultsStore {
 public:
  explicit ResultsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Saves the attempt atomically under a name made from its course and start time; a file of
  // the same name and the same text is the same attempt, already saved. Gives the file, or a
  // one-line reason.
  std::variant<std::filesystem::path, std::string> save(const Attempt& attempt) const;
  // Every readable attempt, newest first. A file that cannot be read is moved aside with
  // ".broken" and its reason is added to `problems`.
  std::vector<Attempt> load(std::vector<std::string>& problems) const;

 private:
  std::filesystem::path folder_;
};

// Moves a file that must not be read again aside as NAME.broken (NAME.broken.2 and so on when
// that is taken), never over another file. Gives the new name, or nothing when it failed.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file);

}  // namespace host
