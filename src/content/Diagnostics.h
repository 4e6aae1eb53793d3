#pragma once
#include <string>
#include <vector>

namespace content {

// A place in a source file, for messages: the file as the author knows it and a line (0: the
// file as a whole).
struct Place {
  std::string file;
  int line = 0;
};

// The compiler's findings. Errors refuse the course; notes only inform. Every error names the
// file and line of the fault, so that an author can go straight to it.
class Diagnostics {
 public:
  void error(const Place& place, const std::string& message);
  void note(const std::string& message);
  bool failed() const { return !errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> notes_;
};

}  // namespace content
