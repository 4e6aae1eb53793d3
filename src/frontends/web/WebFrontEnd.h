#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "pc/FrontEnd.h"
#include "pc/Keyboard.h"
#include "render/Render.h"

namespace frontends {

// The program in a browser page: the 640 x 200 screen drawn on the page's canvas at 4:3, each
// dot a block of whole canvas pixels, the page's keys as DOS key codes, and the speaker's tones
// through Web Audio. The page (page.js) queues keys and wakes the program; a blocked read waits
// on a promise with Asyncify, so a page waiting for a key runs no code at all.
class WebFrontEnd final : public pc::FrontEnd, public pc::KeySource {
 public:
  WebFrontEnd();
  void present(const pc::Video& video, bool waiting_for_key) override;
  void sound(const pc::Tone& tone) override;
  std::optional<std::uint8_t> read() override;
  bool waiting() override;
  bool wait_for_key(std::int64_t hundredths) override;
  // What to do when the page asks for the saved results again (after an import); it is done
  // the next time the program looks for a key.
  void on_results_wanted(std::function<void()> callback) { results_wanted_ = std::move(callback); }

 private:
  // Takes the keys the page has queued, redraws when the page asked for it (a new zoom), and
  // hands over the results when it asked for those.
  void take_events();
  // Waits until the page has an event or `milliseconds` have passed (-1: for ever).
  void wait_for_event(int milliseconds);
  void draw();

  render::Image picture_;
  std::vector<std::uint32_t> scaled_;
  std::deque<std::uint8_t> codes_;
  std::function<void()> results_wanted_;
};

}  // namespace frontends
