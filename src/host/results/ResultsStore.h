#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "form/TestRecord.h"
#include "pc/Clock.h"
#include "pc/CourseProgress.h"

namespace host {

// One saved attempt: a finished timed test with its times.
struct Attempt {
  form::TestRecord record;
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

// Where finished tests are kept. The program's is a folder of files (ResultsFolder); another
// host keeps them its own way.
class ResultsStore {
 public:
  virtual ~ResultsStore() = default;
  // Saves the attempt; saving the same attempt again keeps one copy. Gives where it went (a
  // file, for a folder of them), or a one-line reason.
  virtual std::variant<std::filesystem::path, std::string> save(const Attempt& attempt) const = 0;
  // Every readable attempt, newest first. An attempt that cannot be read is put aside, and its
  // reason is added to `problems`.
  virtual std::vector<Attempt> load(std::vector<std::string>& problems) const = 0;
  // Why an attempt could not be saved now (no room, no folder, no right to write), found
  // before a test begins; nothing when it could.
  virtual std::optional<std::string> cannot_save() const { return std::nullopt; }
};

}  // namespace host
