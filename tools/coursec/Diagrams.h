#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/Diagnostics.h"
#include "coursec/FrameText.h"
#include "coursec/Placements.h"

namespace coursec {

// One drawing statement the course runs over a frame after showing it.
struct Diagram {
  int frame = 0;
  std::string mnemonic;  // RADICL, CIRCLE, FILLRG, DRLINE, GRTEXT
  std::string fields;    // the statement text
  content::Place place;
};

// content/diagrams.txt: one `FRAME MNEMONIC FIELDS` line per drawing statement.
class Diagrams {
 public:
  static Diagrams read(const std::filesystem::path& path, const std::string& name,
                       content::Diagnostics& diagnostics);
  // The statements drawn over a frame, in their order.
  std::vector<const Diagram*> of(int frame) const;
  // Refuses a frame that leaves no character under a radical's bar, writes into the two cells
  // of its sign, or writes into the row above where the bar would strike the text through.
  void check(const CompiledFrame& frame, const Placement& placement,
             content::Diagnostics& diagnostics) const;

 private:
  std::vector<Diagram> diagrams_;
};

}  // namespace coursec
