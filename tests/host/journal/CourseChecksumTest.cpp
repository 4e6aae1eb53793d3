/*
 * Checks that the value of host::CourseChecksum depends on the names, the bytes and the order of
 * the files added to it, and that a file that is not there counts like an empty one of the same
 * name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/journal/CourseChecksum.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The checksum of files written with these names and bytes, added in that order.
std::uint64_t checksum_of(const std::vector<std::pair<std::string, std::string>>& files) {
  // Each call works in a new folder, so equal values also show that the folder's path does not
  // count.
  test_support::TempFolder temp;
  host::CourseChecksum checksum;
  for (const auto& [name, bytes] : files) {
    std::ofstream(temp.path() / name, std::ios::binary) << bytes;
    checksum.add_file(temp.path() / name);
  }
  return checksum.value();
}

TEST(CourseChecksum, AnyChangeToTheFilesChangesIt) {
  // Larger than a few read blocks, so that a change past the first block is seen too.
  const std::string frames(100 * 1024, 'x');
  std::string late_change = frames;
  late_change[90 * 1024] = 'y';
  const std::uint64_t course = checksum_of({{"C.CFG", "abc"}, {"C.FRM", frames}});
  EXPECT_EQ(checksum_of({{"C.CFG", "abc"}, {"C.FRM", frames}}), course);
  // Moving the "c" leaves the joined bytes of both files the same, so only a checksum that marks
  // where each file ends can tell that case apart.
  const std::vector<std::pair<const char*, std::vector<std::pair<std::string, std::string>>>>
      changed{
          {"a byte far into a file", {{"C.CFG", "abc"}, {"C.FRM", late_change}}},
          {"a byte moved to the next file", {{"C.CFG", "ab"}, {"C.FRM", "c" + frames}}},
          {"a file renamed", {{"C.CFG", "abc"}, {"D.FRM", frames}}},
          {"a file added", {{"C.CFG", "abc"}, {"C.FRM", frames}, {"C.IND", ""}}},
          {"the order", {{"C.FRM", frames}, {"C.CFG", "abc"}}},
      };
  for (const auto& [what, files] : changed) EXPECT_NE(checksum_of(files), course) << what;
}

TEST(CourseChecksum, AMissingFileCountsAsEmpty) {
  test_support::TempFolder temp;
  host::CourseChecksum missing;
  // The name must be the same on both sides, since a renamed file changes the value.
  missing.add_file(temp.path() / "C.PIC");
  EXPECT_EQ(missing.value(), checksum_of({{"C.PIC", ""}}));
}

}  // namespace
