#include <gtest/gtest.h>

#include <fstream>

#include "pc/DosFiles.h"
#include "support/FileText.h"
#include "support/OtherUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(DosFiles, WithAnOutputFolderTheCourseFolderIsOnlyRead) {
  test_support::TempFolder temp;
  const fs::path course = temp.path() / "course";
  const fs::path output = temp.path() / "output";
  const fs::path pictures = temp.path() / "pictures";
  for (const fs::path& folder : {course, output, pictures}) fs::create_directories(folder);
  std::ofstream(course / "VUR4.CFG") << "settings";
  pc::DosFiles files(course);
  files.set_output_folder(output);
  files.map_drive('B', pictures);

  EXPECT_NE(files.open_read("vur4.cfg"), nullptr);
  EXPECT_NE(files.open_read("A:VUR4.CFG"), nullptr);
  // Files created on an unmapped drive go to the output folder, even under a course file's
  // name; a mapped drive keeps its folder.
  for (const char* name : {"VUR4.OUT", "C:VUR4.CFG"}) EXPECT_NE(files.open_write(name), nullptr);
  EXPECT_NE(files.open_write("B:NOTES.TXT"), nullptr);
  EXPECT_TRUE(fs::exists(output / "VUR4.OUT"));
  EXPECT_TRUE(fs::exists(output / "VUR4.CFG"));
  EXPECT_TRUE(fs::exists(pictures / "NOTES.TXT"));
  // An open for writing empties the file it names, so a write that had reached the course folder
  // would leave no text here to read back.
  std::ifstream settings(course / "VUR4.CFG");
  std::string kept;
  settings >> kept;
  EXPECT_EQ(kept, "settings");
  // The one entry is VUR4.CFG itself; a second would be an output created beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(course), fs::directory_iterator()), 1);
}

// The course's output file is emptied and written when it is a plain file of the user's own;
// a planted link or another user's file is left as it is, and the course goes on without it.
TEST(DosFiles, TheOutputFileIsNeverWrittenThroughALink) {
  test_support::TempFolder temp;
  const fs::path victim = temp.path() / "victim";
  struct Case {
    const char* what;
    void (*make)(const fs::path& out, const fs::path& victim);
    bool opened;
  };
  const Case cases[] = {
      {"no file yet", [](const fs::path&, const fs::path&) {}, true},
      {"an old output",
       [](const fs::path& out, const fs::path&) { std::ofstream(out) << "old"; },
       true},
      {"a link", [](const fs::path& out, const fs::path& v) { fs::create_symlink(v, out); }, false},
      {"a link to nowhere",
       [](const fs::path& out, const fs::path& v) {
         fs::create_symlink(v.parent_path() / "made", out);
       },
       false},
  };
  for (const Case& c : cases) {
    std::ofstream(victim) << "precious";
    const fs::path out = temp.path() / "VUR4.OUT";
    std::error_code ignored;
    fs::remove(out, ignored);
    c.make(out, victim);
    pc::DosFiles files(temp.path());
    auto file = files.open_write("VUR4.OUT");
    EXPECT_EQ(file != nullptr, c.opened) << c.what;
    if (file) {
      file.reset();
      EXPECT_EQ(test_support::file_text(out), "") << c.what << ": emptied";
    }
    EXPECT_EQ(test_support::file_text(victim), "precious") << c.what;
    EXPECT_FALSE(fs::exists(temp.path() / "made")) << c.what;
  }
  std::ofstream(temp.path() / "THEIRS.OUT") << "theirs";
  if (!test_support::give_to_other_user(temp.path() / "THEIRS.OUT")) {
    std::cout << "skipped another user's file: only root can make one\n";
    return;
  }
  EXPECT_EQ(pc::DosFiles(temp.path()).open_write("THEIRS.OUT"), nullptr);
  EXPECT_EQ(test_support::file_text(temp.path() / "THEIRS.OUT"), "theirs");
}

}  // namespace
