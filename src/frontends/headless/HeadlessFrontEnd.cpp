#include "frontends/headless/HeadlessFrontEnd.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "pc/Video.h"
#include "pc/VideoText.h"
#include "render/Render.h"

namespace frontends {

std::string text_rows(const pc::Video& video) {
  std::string out;
  for (int row = 0; row < pc::Video::kRows; ++row) out += pc::row_text(video, row) + '\n';
  return out;
}

HeadlessFrontEnd::HeadlessFrontEnd(std::optional<std::filesystem::path> snapshot_folder, Tell tell)
    : snapshot_folder_(std::move(snapshot_folder)), tell_(std::move(tell)) {
  if (!snapshot_folder_) return;
  std::error_code error;
  std::filesystem::create_directories(*snapshot_folder_, error);
  if (!error && !std::filesystem::is_directory(*snapshot_folder_, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) {
    failure_ =
        "cannot make the snapshot folder " + snapshot_folder_->string() + ": " + error.message();
  }
}

void HeadlessFrontEnd::present(const pc::Video& video, bool waiting_for_key) {
  if (!shows(waiting_for_key)) return;
  ++written_;
  char name[16];
  std::snprintf(name, sizeof name, "%04d", written_);
  const std::filesystem::path base = *snapshot_folder_ / name;
  bool written = render::write_png(base.string() + ".png", render::render_screen(video));
  if (!video.graphics()) {
    std::ofstream text(base.string() + ".txt", std::ios::binary);
    text << text_rows(video);
    written = written && text.flush().good();
  }
  // Told once: a folder that cannot take one snapshot can seldom take the next.
  if (!written && !told_write_failure_ && tell_) {
    told_write_failure_ = true;
    tell_("bubblesheet: snapshot " + base.string() +
          " could not be written; later failures are not told");
  }
}

}  // namespace frontends
