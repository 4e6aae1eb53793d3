// Snapshots that cannot be written are never dropped without a word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/headless/HeadlessFrontEnd.h"
#include "frontends/headless/WithSnapshots.h"
#include "pc/Speaker.h"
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

// Another front end shows the program; the snapshots are written beside it, one per key wait.
TEST(HeadlessFrontEnd, SnapshotsAreWrittenBesideAnotherFrontEnd) {
  struct Recorder final : pc::FrontEnd {
    std::vector<bool>& presents;
    std::vector<pc::Tone>& tones;
    Recorder(std::vector<bool>& p, std::vector<pc::Tone>& t) : presents(p), tones(t) {}
    void present(const pc::Video&, bool waiting_for_key) override {
      presents.push_back(waiting_for_key);
    }
    void sound(const pc::Tone& tone) override { tones.push_back(tone); }
  };
  const test_support::TempFolder temp;
  std::vector<bool> presents;
  std::vector<pc::Tone> tones;
  frontends::WithSnapshots both(std::make_unique<Recorder>(presents, tones),
                                frontends::HeadlessFrontEnd(temp.path() / "shots"));
  pc::Video video;
  both.present(video, false);
  both.present(video, true);
  both.sound(pc::Tone{50, 1000});
  EXPECT_EQ(presents, (std::vector<bool>{false, true}));
  EXPECT_EQ(tones, (std::vector<pc::Tone>{{50, 1000}}));
  EXPECT_TRUE(fs::exists(temp.path() / "shots" / "0001.png"));
  EXPECT_FALSE(fs::exists(temp.path() / "shots" / "0002.png"));
}

}  // namespace
