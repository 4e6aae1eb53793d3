/*
 * Compiles a content folder into a course held in memory and writes that course out as files.
 * Frames come from two sources: written ones are gathered as sources and compiled at the end,
 * while score tables are computed from the sections' items. Both kinds pass through one method,
 * which checks them and refuses a second frame of the same number. Faults in the content are
 * collected as diagnostics so that one run can report many, whereas a failure to write throws. The
 * writers take the finished course and depend on its map being ordered by frame number.
 */
#include "coursec/Course.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "content/WholeNumber.h"
#include "coursec/GameProver.h"
#include "coursec/QuantProver.h"
#include "coursec/ScoreTables.h"
#include "coursec/SectionSource.h"
#include "coursec/VerbalCopyCheck.h"

namespace coursec {
namespace {

namespace fs = std::filesystem;

// The frames the course shows besides the sections' own: the menus, the practice feedback and
// instructions, and the section report's texts. The score tables (705 to 710) are derived from
// the sections' items.
constexpr std::array<int, 8> kCourseFrames{701, 702, 703, 704, 712, 713, 714, 715};

// Frame numbers stay small: the index holds a record for every number up to the highest.
constexpr int kHighestFrame = 9999;

// Room of the decimal offsets in the index records.
constexpr std::size_t kHighestOffset = 9999999;

// Serves one compilation: run() moves the finished course out. It keeps references to the options
// and the diagnostics, so both must outlive it.
class CourseCompiler {
 public:
  CourseCompiler(const fs::path& content, const CompileOptions& options,
                 content::Diagnostics& diagnostics)
      : content_(content), options_(options), diagnostics_(diagnostics) {
    // Messages name files as the author sees them, from the content folder on.
    label_ = fs::weakly_canonical(content).filename().string();
  }

  // The order matters. The markup characters come from the settings and are needed to compile any
  // frame, and the placements and diagrams must be loaded before read_sections(), which already
  // adds the score tables through add().
  Course run() {
    course_.settings = read_settings(content_ / "settings.txt", name("settings.txt"), diagnostics_);
    markup_ = {course_.settings.highlightChar(), course_.settings.frameEndChar()};
    course_.placements =
        Placements::read(content_ / "placements.txt", name("placements.txt"), diagnostics_);
    course_.diagrams =
        Diagrams::read(content_ / "diagrams.txt", name("diagrams.txt"), diagnostics_);
    read_frame_files();
    read_sections();
    // Runs after the score tables were added, so a written frame that takes the number of a table
    // is the one reported as the duplicate.
    for (const FrameSource& source : sources_) {
      add(compile_frame(source, markup_, diagnostics_));
    }
    for (const int number : kCourseFrames) {
      if (!course_.frames.contains(number)) {
        diagnostics_.error(
            {name("frames"), 0},
            "frame " + std::to_string(number) + ", which the course shows, is missing");
      }
    }
    return std::move(course_);
  }

 private:
  std::string name(const fs::path& relative) const { return (label_ / relative).string(); }

  void read_frame_files() {
    std::vector<fs::path> files;
    if (fs::is_directory(content_ / "frames")) {
      for (const fs::directory_entry& entry : fs::directory_iterator(content_ / "frames")) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
      }
    }
    // A directory is listed in no fixed order. Sorting keeps the messages, and the choice of which
    // duplicate frame is kept, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
      const content::SourceFile file =
          content::read_source(path,
                               name(fs::path("frames") / path.filename()),
                               content::SourceKind::kFrames,
                               diagnostics_);
      for (const content::Block& block : file.blocks) frame_block(file, block);
    }
  }

  void frame_block(const content::SourceFile& file, const content::Block& block) {
    if (block.kind == "table") {
      diagnostics_.error(file.place(block.line),
                         "the score tables are derived from the items' @difficulty ratings; "
                         "write no table " +
                             block.name);
      return;
    }
    if (block.kind != "frame") {
      diagnostics_.error(file.place(block.line), "unknown block `" + block.kind + "` (frame)");
      return;
    }
    // A name that is not a number becomes -1, so the range check below refuses it together with
    // numbers that are too high.
    const int number = content::whole_number(block.name).value_or(-1);
    if (number < 0 || number > kHighestFrame) {
      diagnostics_.error(
          file.place(block.line),
          "frame number `" + block.name + "` is not 0 to " + std::to_string(kHighestFrame));
      return;
    }
    sources_.push_back({number, "frame " + block.name, file.place(block.line), block.body});
  }

  // Reads each planned section that exists, runs the checks for its area and keeps its scored
  // items. The score tables wait until after the loop because they are computed from the items of
  // all sections together.
  void read_sections() {
    std::map<std::string, std::vector<content::ScoredItem>> scored;
    for (const content::SectionPlan& section : content::section_plans()) {
      const fs::path relative = fs::path("sections") / (std::string(section.name) + ".txt");
      if (!fs::exists(content_ / relative)) {
        const std::string message =
            "section " + std::string(section.name) + " is not written yet: its key frame " +
            std::to_string(section.key_frame) +
            ", its explanation frames and its area's score tables are left out";
        if (options_.strict) {
          diagnostics_.error({name(relative), 0}, message);
        } else {
          diagnostics_.note(name(relative) + ": " + message);
        }
        // The section gets no entry in scored, so the tables are computed without it.
        continue;
      }
      const content::SourceFile file = content::read_source(
          content_ / relative, name(relative), content::SourceKind::kSection, diagnostics_);
      collect_section_frames(file, section, sources_, diagnostics_);
      check_copied_answers(file, diagnostics_);
      if (section.area == 'Q') prove_quantitative_keys(file, section, diagnostics_);
      if (section.area == 'A') prove_games(file, diagnostics_);
      scored[std::string(section.name)] = content::scored_items(file, section, diagnostics_);
    }
    for (const content::MeasureTables& measure : content::measure_tables(scored)) {
      for (CompiledFrame& frame : score_table_frames(measure, {name("sections"), 0}, diagnostics_))
        add(std::move(frame));
    }
  }

  // Takes a frame into the course; the first one with a given number stays. A negative number
  // marks a frame to be dropped. Only shown frames are checked for fit, and their diagrams only
  // where a placement exists.
  void add(CompiledFrame frame) {
    if (frame.number < 0) return;
    if (frame.shown) {
      course_.placements.check_fit(frame, diagnostics_);
      if (const Placement* placement = course_.placements.find(frame.number)) {
        course_.diagrams.check(frame, *placement, diagnostics_);
      }
    }
    // The map receives a copy, since the message below still reads the frame.
    const auto [at, added] = course_.frames.emplace(frame.number, frame);
    if (!added) {
      diagnostics_.error(frame.place,
                         frame.what + ": frame " + std::to_string(frame.number) +
                             " is already given by " + at->second.what + " at " +
                             at->second.place.file + ":" + std::to_string(at->second.place.line));
    }
  }

  fs::path content_;
  fs::path label_;
  const CompileOptions& options_;
  content::Diagnostics& diagnostics_;
  Markup markup_;
  Course course_;
  std::vector<FrameSource> sources_;
};

// Binary mode keeps the bytes as given. Text mode on Windows would turn each LF into CR LF and
// shift the offsets that the index holds.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// One index record: the offset as 7 decimal characters, right-aligned, then CR LF.
std::string index_record(long offset) {
  // 1234 becomes three blanks, the digits and CR LF, so each record is 9 bytes long. The offset
  // must have at most 7 characters, or the unsigned subtraction wraps; write_course_files() checks
  // this beforehand.
  std::string digits = std::to_string(offset);
  digits.insert(0, 7 - digits.size(), ' ');
  return digits + "\r\n";
}

}  // namespace

Course compile_course(const fs::path& content, const CompileOptions& options,
                      content::Diagnostics& diagnostics) {
  return CourseCompiler(content, options, diagnostics).run();
}

void write_course_files(const Course& course, const fs::path& folder, const std::string& name) {
  fs::create_directories(folder);
  const std::string settings(course.settings.bytes.begin(), course.settings.bytes.end());
  std::string frame_file;
  std::vector<long> offsets;
  for (const auto& [number, frame] : course.frames) {
    // Numbers arrive in rising order, so the list only grows, and the gaps are filled with -1.
    // Frames 0 and 3 give four records, with -1 for 1 and 2.
    offsets.resize(static_cast<std::size_t>(number) + 1, -1);
    offsets[static_cast<std::size_t>(number)] = static_cast<long>(frame_file.size());
    frame_file += frame.text;
    // The end character counts towards the next offset: after frames of 10 and 20 characters the
    // third starts at 32.
    frame_file += static_cast<char>(course.settings.frameEndChar());
  }
  // Checked before the first file is written, so a course that is too large does not replace files
  // from an earlier run.
  if (frame_file.size() > kHighestOffset) {
    throw std::runtime_error("the frame file outgrows the 7-digit offsets of its index");
  }
  std::string index;
  for (const long offset : offsets) index += index_record(offset);
  write_bytes(folder / (name + ".CFG"), settings);
  write_bytes(folder / (name + ".FRM"), frame_file);
  write_bytes(folder / (name + ".IND"), index);
}

void write_listing(const Course& course, const fs::path& file) {
  std::string text = "# Frames of the course: number, source, first line as written.\n";
  for (const auto& [number, frame] : course.frames) {
    std::string number_text = std::to_string(number);
    // Aligns the numbers in 5 columns; the minimum keeps the subtraction from going below zero.
    number_text.insert(0, 5 - std::min<std::size_t>(5, number_text.size()), ' ');
    text += number_text + "  " + frame.place.file + ":" + std::to_string(frame.place.line) + "  " +
            frame.what + "  | " + frame.first_line + "\n";
  }
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  write_bytes(file, text);
}

}  // namespace coursec
