#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "pc/FrontEnd.h"

namespace frontends {

// Shows nothing. With a snapshot folder it writes the screen each time the program waits for a
// key: NNNN.png, and in text modes NNNN.txt with the screen's rows, numbered from 0001.
class HeadlessFrontEnd final : public pc::FrontEnd {
 public:
  using Tell = std::function<void(const std::string& line)>;
  // The snapshot folder is made here, once, when it is missing; failure() then says whether it
  // could not be. A snapshot that cannot be written is told, the first time, to `tell`.
  explicit HeadlessFrontEnd(std::optional<std::filesystem::path> snapshot_folder = std::nullopt,
                            Tell tell = {});

  void present(const pc::Video& video, bool waiting_for_key) override;
  // Only the frames written as snapshots are shown.
  bool shows(bool waiting_for_key) override { return snapshot_folder_ && waiting_for_key; }
  void sound(const pc::Tone&) override {}
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  std::optional<std::filesystem::path> snapshot_folder_;
  Tell tell_;
  std::optional<std::string> failure_;
  bool told_write_failure_ = false;
  int written_ = 0;
};

// The rows of a text screen, PC characters as UTF-8, trailing blanks kept, one line a row.
std::string text_rows(const pc::Video& video);

}  // namespace frontends
