/*
 * Connects the program to a browser page through small JavaScript functions. Keys, redraw requests
 * and requests for results are picked up in take_events(), which runs whenever the program looks
 * for a key and after each wait. Key codes then queue in codes_ until read() takes them. Drawing
 * keeps the last picture, so the page can be redrawn at a new size without a new screen from the
 * program.
 */
#include "frontends/web/WebFrontEnd.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

#include "frontends/web/PageKeys.h"
#include "pc/Speaker.h"
#include "render/ScaledPicture.h"

// The page's side of the front end lives in page.js as `bubblesheetPage`; these are its doors.
// A key is named by a string that is never empty; none queued gives -1.
EM_JS(int, page_take_key, (char* buffer, int size), {
  const key = bubblesheetPage.takeKey();
  return key ? stringToUTF8(key, buffer, size) : -1;
});
EM_JS(int, page_take_redraw, (), { return bubblesheetPage.takeRedraw() ? 1 : 0; });
EM_JS(int, page_take_results_wanted, (), { return bubblesheetPage.takeResultsWanted() ? 1 : 0; });
EM_JS(int, page_canvas_width, (), { return bubblesheetPage.canvasWidth(); });
EM_JS(int, page_canvas_height, (), { return bubblesheetPage.canvasHeight(); });
// The subarray is a view of the program's own memory, not a copy, four bytes to a pixel.
EM_JS(void, page_draw, (const std::uint8_t* rgba, int width, int height),
      { bubblesheetPage.draw(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height); });
EM_JS(void, page_tone, (double frequency, double seconds),
      { bubblesheetPage.tone(frequency, seconds); });
// The program is suspended at this call until the page's promise settles, so the browser can go on
// handling events meanwhile.
EM_ASYNC_JS(void, page_wait_event, (int milliseconds),
            { await bubblesheetPage.waitEvent(milliseconds); });

namespace frontends {

// A picture of full screen size exists from the start, because a redraw may be asked for before
// the first present().
WebFrontEnd::WebFrontEnd() : picture_(render::kScreenWidth, render::kScreenHeight) {}

void WebFrontEnd::present(const pc::Video& video, bool /*waiting_for_key*/) {
  picture_ = render::render_screen(video);
  draw();
}

void WebFrontEnd::draw() {
  const int width = page_canvas_width();
  const int height = page_canvas_height();
  if (width <= 0 || height <= 0) return;
  scaled_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  render::scale_nearest(picture_, width, height, scaled_, static_cast<std::size_t>(width));
  // The canvas takes bytes red, green, blue, alpha: one little-endian word 0xAABBGGRR.
  for (std::uint32_t& pixel : scaled_) {
    // Red and blue change places and alpha becomes opaque: 0x00AA5500 turns into 0xFF0055AA, whose
    // bytes in memory are AA, 55, 00, FF.
    pixel = 0xFF000000U | (pixel & 0xFFU) << 16 | (pixel & 0xFF00U) | (pixel >> 16 & 0xFFU);
  }
  page_draw(reinterpret_cast<const std::uint8_t*>(scaled_.data()), width, height);
}

void WebFrontEnd::sound(const pc::Tone& tone) {
  // A tone with no half period has no frequency to play.
  if (tone.half_period_loops == 0) return;
  page_tone(pc::tone_frequency_hz(tone), static_cast<double>(pc::tone_microseconds(tone)) / 1e6);
}

void WebFrontEnd::take_events() {
  std::array<char, 32> name{};
  // The page's queue is emptied in one go; -1 ends the loop. A name without DOS codes adds nothing
  // to codes_.
  while (page_take_key(name.data(), static_cast<int>(name.size())) >= 0) {
    for (const std::uint8_t code : dos_codes_of_page_key(name.data())) codes_.push_back(code);
  }
  if (page_take_redraw() != 0) draw();
  if (page_take_results_wanted() != 0 && results_wanted_) results_wanted_();
}

void WebFrontEnd::wait_for_event(int milliseconds) {
  page_wait_event(milliseconds);
  take_events();
}

// Waits in a loop because an event need not be a key: a redraw or a key such as Shift wakes the
// program and leaves codes_ empty.
std::optional<std::uint8_t> WebFrontEnd::read() {
  take_events();
  while (codes_.empty()) wait_for_event(-1);
  const std::uint8_t code = codes_.front();
  codes_.pop_front();
  return code;
}

bool WebFrontEnd::waiting() {
  take_events();
  return !codes_.empty();
}

bool WebFrontEnd::wait_for_key(std::int64_t hundredths) {
  take_events();
  if (codes_.empty() && hundredths > 0) {
    // An hour is 360000 hundredths, so the wait is capped at 24 hours, or 86400000 milliseconds,
    // which fits an int. The cap comes before the multiplication, so that cannot overflow either.
    wait_for_event(static_cast<int>(std::min<std::int64_t>(hundredths, 24 * 360000) * 10));
  }
  return !codes_.empty();
}

}  // namespace frontends
