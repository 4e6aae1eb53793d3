/*
 * Hands printed text to the page's script, with its length because a string_view need not end in a
 * zero.
 */
#include "host/web/PagePrinter.h"

#include <emscripten.h>

EM_JS(void, page_printout, (const char* text, int length),
      { bubblesheetPage.printout(UTF8ToString(text, length)); });

namespace host::web {

void PagePrinter::write(std::string_view text) {
  page_printout(text.data(), static_cast<int>(text.size()));
}

}  // namespace host::web
