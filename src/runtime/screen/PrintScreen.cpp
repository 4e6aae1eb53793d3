// Print-screen: the screen's text as one printed page.
#include "pc/VideoText.h"
#include "runtime/screen/ScreenStatements.h"

namespace runtime {

// Every mode prints its characters, 25 lines of the row's columns without their trailing
// blanks, then a form feed. In graphics modes the characters are those the cells show in the
// ROM font, as the BIOS reads them back; drawings print as blanks.
void Runtime::print_screen() {
  const pc::Video& video = machine_.video();
  std::string page;
  for (int row = 0; row < pc::Video::kRows; ++row) {
    std::string line = pc::row_text(video, row);
    line.erase(line.find_last_not_of(' ') + 1);
    page += line;
    page += '\n';
  }
  page += '\f';
  machine_.printer().write(page);
}

void prtscr(Runtime& rt) { rt.print_screen(); }

}  // namespace runtime
