#pragma once
#include <string_view>

namespace runtime {

// Told of each statement just before the run time runs it, with the text as given: for tests
// and tools that follow what a course does. Variables still hold the values the statement
// will read.
class StatementHook {
 public:
  virtual ~StatementHook() = default;
  virtual void running(std::string_view mnemonic, std::string_view text) = 0;
};

}  // namespace runtime
