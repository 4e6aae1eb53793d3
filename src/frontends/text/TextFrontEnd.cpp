/*
 * Writes text screens as changed lines and the answer sheet as sentences, to one stream. on_sheet_
 * chooses between the two: while it is set, present() writes nothing and SheetWords supplies the
 * words. Leaving the sheet clears the remembered rows, so the next screen is told in full.
 */
#include "frontends/text/TextFrontEnd.h"

#include "pc/VideoText.h"

namespace frontends {
namespace {

std::string without_trailing_blanks(std::string text) {
  const auto end = text.find_last_not_of(' ');
  // With no character but blanks, find_last_not_of gives npos and the whole text is erased.
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

}  // namespace

void TextFrontEnd::line(const std::string& text) {
  if (quiet_ || text.empty()) return;
  out_ << text << '\n';
  out_.flush();
}

void TextFrontEnd::present(const pc::Video& video, bool /*waiting_for_key*/) {
  // The sheet's picture says nothing its words have not said.
  if (on_sheet_ || quiet_) return;
  for (int row = 0; row < pc::Video::kRows; ++row) {
    std::string text = without_trailing_blanks(pc::row_text(video, row));
    std::string& shown = rows_[static_cast<std::size_t>(row)];
    if (text == shown) continue;
    // Stored even when the row became blank and line() writes nothing, so the same text coming
    // back later counts as a change.
    shown = text;
    line(text);
  }
}

void TextFrontEnd::sound(const pc::Tone& /*tone*/) {
  if (quiet_) return;
  out_ << '\a';
  out_.flush();
}

void TextFrontEnd::section_started(int /*place*/, std::string_view name, int limit_seconds) {
  on_sheet_ = true;
  line(sheet_.section_started(name, limit_seconds));
}

void TextFrontEnd::break_started(int /*after_section*/) {
  // The break's screen is text, told as any other.
  on_sheet_ = false;
  rows_ = {};
}

void TextFrontEnd::test_finished(const form::TestRecord& /*record*/) {
  on_sheet_ = false;
  rows_ = {};
  line("The test is over.");
}

// told() runs even while quiet, which keeps the sheet's state current for where() when quiet ends.
void TextFrontEnd::answer_sheet(const pc::SheetEvent& event) { line(sheet_.told(event)); }

void TextFrontEnd::set_quiet(bool quiet) {
  const bool ending = quiet_ && !quiet;
  quiet_ = quiet;
  if (!ending) return;
  rows_ = {};
  if (on_sheet_) line(sheet_.where());
}

}  // namespace frontends
