#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "content/Diagnostics.h"
#include "coursec/Diagrams.h"
#include "coursec/FrameText.h"
#include "coursec/Placements.h"
#include "coursec/SettingsRecord.h"

namespace coursec {

// The compiled course: its settings record, where each frame is shown, what is drawn over it,
// and every frame.
struct Course {
  SettingsRecord settings;
  Placements placements;
  Diagrams diagrams;
  std::map<int, CompiledFrame> frames;
};

struct CompileOptions {
  // A section source that does not exist yet is an error instead of a note.
  bool strict = false;
};

// Compiles content/: settings.txt, placements.txt, diagrams.txt, frames/*.txt and
// sections/*.txt. Every
// fault found goes to `diagnostics`; the course is complete only when none was.
Course compile_course(const std::filesystem::path& content, const CompileOptions& options,
                      content::Diagnostics& diagnostics);

// Writes NAME.CFG, NAME.FRM and NAME.IND into `folder` (created when missing).
void write_course_files(const Course& course, const std::filesystem::path& folder,
                        const std::string& name);

// Writes the frame listing for authors: number, source place and first line of each frame.
void write_listing(const Course& course, const std::filesystem::path& file);

}  // namespace coursec
