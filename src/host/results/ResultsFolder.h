#pragma once
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "host/results/ResultsStore.h"

namespace host {

// The folder of results files, one JSON file per attempt.
class ResultsFolder final : public ResultsStore {
 public:
  explicit ResultsFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Saves the attempt atomically under a name made from its course and start time; a file of
  // the same name and the same text is the same attempt, already saved. Gives the file, or a
  // one-line reason.
  std::variant<std::filesystem::path, std::string> save(const Attempt& attempt) const override;
  // Every readable attempt, newest first. A damaged file is moved aside with ".broken"; one
  // that cannot be read (its mode, a link) stays. Either's reason is added to `problems`.
  std::vector<Attempt> load(std::vector<std::string>& problems) const override;
  // Makes the folder and writes a file of the size of a results file there, then removes it.
  std::optional<std::string> cannot_save() const override;

 private:
  std::filesystem::path folder_;
};

}  // namespace host
