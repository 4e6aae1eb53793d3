#pragma once
#include <string>
#include <string_view>

namespace pc {

// An output of the machine (console or printer) that keeps what was written, for tests and
// the statement runner.
template <class Output>
class MemorySink final : public Output {
 public:
  void write(std::string_view bytes) override { text_ += bytes; }
  const std::string& text() const { return text_; }
  // What was written since the last take.
  std::string take() {
    std::string out;
    out.swap(text_);
    return out;
  }

 private:
  std::string text_;
};

}  // namespace pc
