#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/Keyboard.h"

namespace frontends {

// The key codes of one typed line: its characters and ENTER. A line of blanks alone is that
// many presses of the space bar (the answer sheet moves its caret on each, with no ENTER), and
// a line that is only F1 to F10 (in either case) is that function key.
std::vector<std::uint8_t> keys_of_line(std::string_view line);

// Keys typed a line at a time, as a screen reader or a braille display sends them: the bytes
// of another key source, split into lines and turned into key codes by keys_of_line. Like a
// redirected standard input it is never "waiting", so discarding type-ahead eats nothing.
class LineKeys final : public pc::KeySource {
 public:
  explicit LineKeys(pc::KeySource& bytes) : bytes_(bytes) {}
  std::optional<std::uint8_t> read() override;
  bool waiting() override { return false; }
  bool wait_for_key(std::int64_t hundredths) override;
  // Drops the keys left of the line read last (after a question answered by its first key).
  void forget_rest_of_line() { pending_.clear(); }

 private:
  pc::KeySource& bytes_;
  std::deque<std::uint8_t> pending_;
  bool ended_ = false;
};

}  // namespace frontends
