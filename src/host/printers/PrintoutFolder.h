#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "pc/Printer.h"

namespace host {

// The default printer: every printout (one page of the print-screen; or one write to the PRN
// device) is kept as a new numbered file in a folder of the user's, printout-0001.txt,
// printout-0002.txt, ..., numbered on from the highest number there, and never overwrites a
// file (two programs printing at once each get a number of their own). Each file saved, or
// the reason it could not be, is told as one line to `tell`.
class PrintoutFolder final : public pc::Printer {
 public:
  using Tell = pc::Printer::Tell;
  PrintoutFolder(std::filesystem::path folder, Tell tell);
  void write(std::string_view text) override;

  static std::string file_name(std::uint32_t number);

 private:
  // The highest number of a printout in the folder, 0 when there is none.
  std::uint32_t highest_number() const;

  std::filesystem::path folder_;
  Tell tell_;
  std::uint32_t last_number_ = 0;
  bool numbers_read_ = false;
};

}  // namespace host
