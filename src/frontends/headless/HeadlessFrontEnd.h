#pragma once
#include <filesystem>
#include <optional>

#include "pc/FrontEnd.h"

namespace frontends {

// Shows nothing. With a snapshot folder it writes the screen each time the program waits for a
// key: NNNN.png, and in text modes NNNN.txt with the screen's rows, numbered from 0001.
class HeadlessFrontEnd final : public pc::FrontEnd {
 public:
  // The snapshot folder is made here, once, when it is missing.
  explicit HeadlessFrontEnd(std::optional<std::filesystem::path> snapshot_folder = std::nullopt);

  void present(const pc::Video& video, bool waiting_for_key) override;
  void sound(const pc::Tone&) override {}

 private:
  std::optional<std::filesystem::path> snapshot_folder_;
  int written_ = 0;
};

// The rows of a text screen, PC characters as UTF-8, trailing blanks kept, one line a row.
std::string text_rows(const pc::Video& video);

}  // namespace frontends
