// Snapshots that cannot be written are never dropped without a word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/headless/HeadlessFrontEnd.h"
#include "pc/Video.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessFrontEnd, ASnapshotFolderThatCannotBeMadeIsAFailure) {
  const test_support::TempFolder temp;
  const fs::path& folder = temp.path();
  std::ofstream(folder / "file") << "x";
  for (const fs::path& path : {folder / "file", folder / "file" / "shots"}) {
    const frontends::HeadlessFrontEnd front_end(path);
    ASSERT_TRUE(front_end.failure()) << path;
    EXPECT_NE(front_end.failure()->find(path.string()), std::string::npos) << *front_end.failure();
  }
  EXPECT_FALSE(frontends::HeadlessFrontEnd(folder / "new" / "shots").failure());
  EXPECT_TRUE(fs::is_directory(folder / "new" / "shots"));
}

TEST(HeadlessFrontEnd, SnapshotsThatCannotBeWrittenAreToldOnce) {
  const test_support::TempFolder temp;
  const fs::path& folder = temp.path();
  std::vector<std::string> told;
  frontends::HeadlessFrontEnd front_end(folder / "shots",
                                        [&](const std::string& line) { told.push_back(line); });
  ASSERT_FALSE(front_end.failure());
  pc::Video video;
  front_end.present(video, true);
  EXPECT_TRUE(fs::exists(folder / "shots" / "0001.png"));
  EXPECT_TRUE(told.empty());
  fs::remove_all(folder / "shots");
  front_end.present(video, true);
  front_end.present(video, true);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("0002 could not be written"), std::string::npos) << told[0];
}

}  // namespace
