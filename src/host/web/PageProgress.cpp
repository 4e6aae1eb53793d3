/*
 * Tells the page the current item only when the section or the item differs from the last one
 * told.
 */
#include "host/web/PageProgress.h"

#include <emscripten.h>

EM_JS(void, page_book_at, (const char* section, int item),
      { bubblesheetPage.bookAt(UTF8ToString(section), item); });

namespace host::web {

void PageProgress::item_reached(std::string_view section, int item) {
  if (section == section_ && item == item_) return;
  section_ = section;
  item_ = item;
  // The stored copy is passed because it ends in a zero.
  page_book_at(section_.c_str(), item);
}

}  // namespace host::web
