/*
 * Sleeps by handing control to the browser, for milliseconds: 50 hundredths become 500.
 */
#include "host/web/WebClock.h"

#include <emscripten.h>

#include <algorithm>

namespace host::web {

void WebClock::sleep_hundredths(std::int64_t hundredths) {
  if (hundredths <= 0) return;
  // Capped at one day, so the product stays within 86400000.
  emscripten_sleep(static_cast<unsigned>(std::min<std::int64_t>(hundredths, 8640000) * 10));
}

}  // namespace host::web
