#pragma once
// A scratch copy of the bundled course sources (settings, placements, plain frames; no
// sections, so no diagrams) in a temporary folder named `content`, into which a test writes
// faulty files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/SectionPlan.h"
#include "coursec/Course.h"

namespace coursec_test {

namespace fs = std::filesystem;

inline fs::path bundled_content() { return fs::path(BUBBLESHEET_SOURCE_DIR) / "content"; }

class CoursecFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    // The process id keeps runs of the tests side by side (other build folders) apart.
    root_ = fs::temp_directory_path() / ("coursec-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(root_);
    fs::create_directories(content() / "sections");
    fs::copy(bundled_content() / "settings.txt", content() / "settings.txt");
    fs::copy(bundled_content() / "placements.txt", content() / "placements.txt");
    // The bundled diagrams belong to the bundled sections, which the tests replace.
    write("diagrams.txt", "# none\n");
    fs::copy(bundled_content() / "frames", content() / "frames");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path content() const { return root_ / "content"; }
  fs::path root() const { return root_; }

  void write(const fs::path& relative, const std::string& text) const {
    std::ofstream(content() / relative, std::ios::binary) << text;
  }
  void append(const fs::path& relative, const std::string& text) const {
    std::ofstream(content() / relative, std::ios::binary | std::ios::app) << text;
  }

  coursec::Course compile(bool strict = false) {
    diagnostics_ = {};
    return coursec::compile_course(content(), {strict}, diagnostics_);
  }

  // All errors, one a line, for failure messages and searches.
  std::string errors() const {
    std::string all;
    for (const std::string& error : diagnostics_.errors()) all += error + "\n";
    return all;
  }

  content::Diagnostics diagnostics_;

 private:
  fs::path root_;
};

// A formal statement that proves `key`: columns in that relation, or a value at that choice.
inline std::string formal_statement(bool comparison, char key) {
  if (!comparison) {
    return "@formal\nvalue " + std::to_string(key - 'A' + 1) + "\nchoices 1 | 2 | 3 | 4 | 5\n";
  }
  const char* columns[] = {"a 2\nb 1", "a 1\nb 2", "a 1\nb 1", "integer n 0..1\na n\nb 1/2"};
  return std::string("@formal\n") + columns[key - 'A'] + "\n";
}

// A complete, valid source of one section: every item with the type of its position, a
// difficulty rating and a key spread over the ratings and letters, and every frame the course shows
// for it.
inline std::string valid_section(const content::SectionPlan& section) {
  std::string text = "=== section " + std::string(section.name) + "\n@title Section\n";
  for (int item = 1; item <= section.items; ++item) {
    const std::string type(content::item_type(section, item));
    const char key = static_cast<char>('A' + item % (type == "qc" ? 4 : 5));
    text += "\n=== item " + std::to_string(item) + "\n@type " + type + "\n@difficulty " +
            std::to_string(1 + item % 5) + "\n@key " + key + "\n";
    if (section.area == 'Q') text += formal_statement(type == "qc", key);
    for (const content::ItemFrame& frame : content::item_frames(section, item, key)) {
      if (frame.page > 0) {
        text += "@next\n";
      } else {
        text += "@" + frame.field + "\n";
      }
      if (frame.field == "explain") {
        text +=
            "SECTION " + std::string(section.name) + ", QUESTION " + std::to_string(item) + "\n";
      }
      text += "Frame " + std::to_string(frame.number) + " explains {item} " + std::to_string(item) +
              ".\n";
    }
  }
  return text;
}

inline const content::SectionPlan& plan_of(const std::string& name) {
  for (const content::SectionPlan& section : content::section_plans()) {
    if (section.name == name) return section;
  }
  throw std::invalid_argument("no section " + name);
}

}  // namespace coursec_test
