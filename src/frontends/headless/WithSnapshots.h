#pragma once
#include <memory>

#include "frontends/headless/HeadlessFrontEnd.h"
#include "pc/FrontEnd.h"

namespace frontends {

// Shows the program on another front end (the terminal, the window, the text lines) and writes
// the snapshots of a snapshot folder beside it, as the headless front end writes them.
class WithSnapshots final : public pc::FrontEnd {
 public:
  WithSnapshots(std::unique_ptr<pc::FrontEnd> shown, HeadlessFrontEnd snapshots)
      : shown_(std::move(shown)), snapshots_(std::move(snapshots)) {}

  void present(const pc::Video& video, bool waiting_for_key) override {
    shown_->present(video, waiting_for_key);
    snapshots_.present(video, waiting_for_key);
  }
  bool shows(bool waiting_for_key) override {
    return snapshots_.shows(waiting_for_key) || shown_->shows(waiting_for_key);
  }
  void sound(const pc::Tone& tone) override { shown_->sound(tone); }

 private:
  std::unique_ptr<pc::FrontEnd> shown_;
  HeadlessFrontEnd snapshots_;
};

}  // namespace frontends
