#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "host/folders/UserFolders.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

host::UserFolders folders_with(std::map<std::string, std::string> variables,
                               std::optional<fs::path> state_dir = std::nullopt,
                               std::optional<fs::path> data_dir = std::nullopt) {
  const host::UserFolders::Environment environment =
      [variables](std::string_view name) -> std::optional<std::string> {
    const auto found = variables.find(std::string(name));
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
  return host::UserFolders(environment, std::move(state_dir), std::move(data_dir));
}

TEST(UserFolders, XdgFoldersTheirDefaultsAndOverrides) {
  struct Case {
    std::map<std::string, std::string> variables;
    const char* state;
    const char* data;
  };
  const Case cases[] = {
      {{{"HOME", "/home/ann"}},
       "/home/ann/.local/state/bubblesheet",
       "/home/ann/.local/share/bubblesheet"},
      {{{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "/s"}, {"XDG_DATA_HOME", "/d"}},
       "/s/bubblesheet",
       "/d/bubblesheet"},
      // Empty or relative values are ignored, as the XDG rules say.
      {{{"HOME", "/home/ann"}, {"XDG_STATE_HOME", ""}, {"XDG_DATA_HOME", "rel"}},
       "/home/ann/.local/state/bubblesheet",
       "/home/ann/.local/share/bubblesheet"},
  };
  for (const Case& c : cases) {
    const auto folders = folders_with(c.variables);
    EXPECT_EQ(folders.state(), c.state);
    EXPECT_EQ(folders.data(), c.data);
    EXPECT_EQ(folders.results(), fs::path(c.data) / "results");
    EXPECT_EQ(folders.printouts(), fs::path(c.data) / "printouts");
  }
  const auto overridden =
      folders_with({{"XDG_STATE_HOME", "/s"}}, fs::path("mystate"), fs::path("/mydata"));
  EXPECT_EQ(overridden.state(), "mystate");
  EXPECT_EQ(overridden.results(), "/mydata/results");
}

mode_t mode_of(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST(UserFolders, FoldersAndFilesArePrivateWhateverTheUmask) {
  test_support::TempFolder temp;
  const mode_t old_mask = ::umask(0);
  const fs::path deep = temp.path() / "a" / "b" / "c";
  EXPECT_EQ(host::make_private_folder(deep), std::nullopt);
  EXPECT_EQ(host::write_private_file(deep / "f.json", "{}\n"), std::nullopt);
  ::umask(old_mask);
  EXPECT_EQ(mode_of(temp.path() / "a"), 0700u);
  EXPECT_EQ(mode_of(deep), 0700u);
  EXPECT_EQ(mode_of(deep / "f.json"), 0600u);
  // Making it again is no error; a file in the way is one.
  EXPECT_EQ(host::make_private_folder(deep), std::nullopt);
  EXPECT_NE(host::make_private_folder(deep / "f.json"), std::nullopt);
}

TEST(UserFolders, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  test_support::TempFolder temp;
  const fs::path file = temp.path() / "r.json";
  // What a write killed before its rename leaves.
  std::ofstream(temp.path() / ".r.json.Ab3xYz") << "half";
  ASSERT_EQ(host::write_private_file(file, "first"), std::nullopt);
  ASSERT_EQ(host::write_private_file(file, "second, longer"), std::nullopt);
  EXPECT_EQ(test_support::file_text(file), "second, longer");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(temp.path())) ++entries;
  EXPECT_EQ(entries, 1);
  // A folder that is not there: an error, and nothing written.
  EXPECT_NE(host::write_private_file(temp.path() / "none" / "x", "y"), std::nullopt);
}

}  // namespace
