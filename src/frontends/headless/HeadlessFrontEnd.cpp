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

HeadlessFrontEnd::HeadlessFrontEnd(std::optional<std::filesystem::path> snapshot_folder)
    : snapshot_folder_(std::move(snapshot_folder)) {
  std::error_code error;
  if (snapshot_folder_) std::filesystem::create_directories(*snapshot_folder_, error);
}

void HeadlessFrontEnd::present(const pc::Video& video, bool waiting_for_key) {
  if (!snapshot_folder_ || !waiting_for_key) return;
  ++written_;
  char name[16];
  std::snprintf(name, sizeof name, "%04d", written_);
  const std::filesystem::path base = *snapshot_folder_ / name;
  render::write_png(base.string() + ".png", render::render_screen(video));
  if (!video.graphics())
    std::ofstream(base.string() + ".txt", std::ios::binary) << text_rows(video);
}

}  // namespace frontends
