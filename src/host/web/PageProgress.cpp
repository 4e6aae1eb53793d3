#include "host/web/PageProgress.h"

#include <emscripten.h>

EM_JS(void, page_book_at, (const char* section, int item),
      { bubblesheetPage.bookAt(UTF8ToString(section), item); });

namespace host::web {

void PageProgress::section_started(int /*place*/, std::string_view name, int /*limit_seconds*/) {
  section_ = name;
  item_ = 0;
}

void PageProgress::item_reached(int item) {
  if (item == item_) return;
  item_ = item;
  page_book_at(section_.c_str(), item);
}

}  // namespace host::web
