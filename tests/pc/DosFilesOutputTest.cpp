/*
 * Opens files for reading and writing with an output folder set, and checks that new files on
 * unmapped drives land there while the course folder keeps its single file with its contents.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "pc/DosFiles.h"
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

}  // namespace
