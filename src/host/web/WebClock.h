#pragma once
#include "pc/Clock.h"

namespace host::web {

// The browser's local time; a sleep gives the page back to the browser (Asyncify) for its
// length, so a pause runs no code.
class WebClock final : public pc::Clock {
 public:
  pc::LocalTime now() override { return local_.now(); }
  void sleep_hundredths(std::int64_t hundredths) override;

 private:
  pc::RealClock local_;
};

}  // namespace host::web
