#pragma once
#include <array>
#include <ostream>
#include <string>

#include "frontends/text/SheetWords.h"
#include "pc/CourseProgress.h"
#include "pc/FrontEnd.h"
#include "pc/Video.h"

namespace frontends {

// Plain lines for a screen reader or a braille display. A screen of text comes out as its
// text, only the lines that changed since the last one shown, without trailing blanks. The
// answer sheet, a picture, is told in words from what the course tells its progress: the
// section, the page, the boxed question and its answer, what each line typed did, and the
// minutes left when they change. Beeps ring the terminal's bell.
class TextFrontEnd final : public pc::FrontEnd, public pc::CourseProgress {
 public:
  explicit TextFrontEnd(std::ostream& out) : out_(out) {}

  void present(const pc::Video& video, bool waiting_for_key) override;
  void sound(const pc::Tone& tone) override;

  void test_started() override {}
  void section_started(int place, std::string_view name, int limit_seconds) override;
  void break_started(int after_section) override;
  void test_finished(const form::TestRecord& record) override;
  void review_ended() override {}
  void answer_sheet(const pc::SheetEvent& event) override;

  // While quiet (the replay of a resumed run) nothing is written; when it ends, where the
  // answer sheet stands is told, and the next screen in full.
  void set_quiet(bool quiet);

 private:
  void line(const std::string& text);

  std::ostream& out_;
  SheetWords sheet_;
  bool on_sheet_ = false;
  bool quiet_ = false;
  // The rows last written; a screen after the answer sheet is told in full.
  std::array<std::string, pc::Video::kRows> rows_{};
};

}  // namespace frontends
