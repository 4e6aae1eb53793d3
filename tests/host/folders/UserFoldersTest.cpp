/*
 * Checks where a user's folders are placed, and how private folders and files are made, written
 * and opened on a real file system. The first test hands host::UserFolders a made-up environment
 * and compares the paths. The others call make_private_folder, write_private_file, open_own_file
 * and read_whole_file inside a temporary folder. The two functions that make things answer with an
 * empty optional on success and with a reason on failure, so the tests compare with std::nullopt
 * and look for pieces of the reason. Cases that need another user's file depend on
 * give_to_other_user, which works only for root.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "host/folders/UserFolders.h"
#include "support/FileText.h"
#include "support/OtherUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

host::UserFolders folders_with(std::map<std::string, std::string> variables,
                               std::optional<fs::path> state_dir = std::nullopt,
                               std::optional<fs::path> data_dir = std::nullopt) {
  // The lookup holds its own copy of the map, so it stays valid after this function returns. A
  // variable not in the map is reported as unset rather than empty, and the real environment of
  // the machine plays no part.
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
  // An override is taken as it stands: "mystate" stays relative, gets no "bubblesheet" added and
  // wins over XDG_STATE_HOME. The results folder still hangs below the overridden data folder.
  const auto overridden =
      folders_with({{"XDG_STATE_HOME", "/s"}}, fs::path("mystate"), fs::path("/mydata"));
  EXPECT_EQ(overridden.state(), "mystate");
  EXPECT_EQ(overridden.results(), "/mydata/results");
}

mode_t mode_of(const fs::path& path) {
  // The structure starts zeroed, so after a failed stat the mode comes back as 0, which matches
  // none of the modes expected below. The mask keeps the nine permission bits and drops the file
  // type and the sticky bit.
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST(UserFolders, FoldersAndFilesArePrivateWhateverTheUmask) {
  test_support::TempFolder temp;
  // With a mask of 0 nothing is taken from the modes the code asks for, so a careless 0777 would
  // show. The mask belongs to the whole process; the two checks before it is put back are EXPECTs,
  // because an ASSERT that failed would return early and leave it at 0 for later tests.
  const mode_t old_mask = ::umask(0);
  const fs::path deep = temp.path() / "a" / "b" / "c";
  EXPECT_EQ(host::make_private_folder(deep), std::nullopt);
  EXPECT_EQ(host::write_private_file(deep / "f.json", "{}\n"), std::nullopt);
  ::umask(old_mask);
  // A parent made on the way must be as private as the folder asked for.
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
  // The iterator also lists names that start with a dot. One entry therefore means that r.json is
  // alone: the planted leftover is gone, and neither write left a temporary of its own.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(temp.path())) ++entries;
  EXPECT_EQ(entries, 1);
  // A folder that is not there: an error that names the file asked for, and nothing written.
  const fs::path unreachable = temp.path() / "none" / "x";
  const auto failed = host::write_private_file(unreachable, "y");
  ASSERT_NE(failed, std::nullopt);
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix.
  EXPECT_EQ(failed->rfind(unreachable.string() + ": ", 0), 0u) << *failed;
}

// A folder others can put files into, or one inside such a folder, is refused with what to do;
// the user's own private folders, also under a sticky folder such as /tmp, are taken.
TEST(UserFolders, FoldersOthersCanChangeAreRefused) {
  test_support::TempFolder temp;
  struct Case {
    const char* what;
    const char* folder;   // under the temporary folder
    const char* changed;  // the folder whose mode or owner is set
    mode_t mode;
    // When set, the changed folder is also given to another user, which needs root.
    bool other_owner;
    const char* refusal;  // a piece of the reason, or nothing when taken
  };
  const Case cases[] = {
      {"private", "own", "own", 0700, false, nullptr},
      {"open to all", "open", "open", 0777, false, "chmod go-w"},
      {"open to the group", "group", "group", 0770, false, "others can write"},
      {"inside a folder open to all",
       "shared/mine",
       "shared",
       0777,
       false,
       "which others can change"},
      {"inside a sticky folder open to all", "sticky/mine", "sticky", 01777, false, nullptr},
      {"another user's", "theirs", "theirs", 0700, true, "belongs to another user"},
      {"inside another user's", "their/mine", "their", 0755, true, "which others can change"},
  };
  for (const Case& c : cases) {
    const fs::path folder = temp.path() / c.folder;
    const fs::path changed = temp.path() / c.changed;
    // The folder is made while nothing is wrong yet, so this must succeed; the call that is judged
    // comes after the change. For "shared/mine", mine keeps its private mode and only shared
    // becomes 0777, yet the second call must refuse mine.
    ASSERT_EQ(host::make_private_folder(folder), std::nullopt) << c.what;
    // The umask does not apply to chmod, so 0777 and 01777 arrive whole.
    ASSERT_EQ(::chmod(changed.c_str(), c.mode), 0) << c.what;
    if (c.other_owner && !test_support::give_to_other_user(changed)) {
      std::cout << "skipped \"" << c.what << "\": only root can give a folder to another user\n";
      continue;
    }
    const auto made = host::make_private_folder(folder);
    if (c.refusal == nullptr) {
      EXPECT_EQ(made, std::nullopt) << c.what;
    } else {
      ASSERT_TRUE(made.has_value()) << c.what;
      EXPECT_NE(made->find(c.refusal), std::string::npos) << c.what << ": " << *made;
    }
  }
}

// Files are opened only when they are plain files of the user's own, never through a link.
TEST(UserFolders, OwnFilesOnly) {
  test_support::TempFolder temp;
  const fs::path victim = temp.path() / "victim";
  std::ofstream(victim) << "precious";
  std::ofstream(temp.path() / "plain") << "x";
  fs::create_symlink(victim, temp.path() / "link");
  fs::create_directory(temp.path() / "folder");
  ASSERT_EQ(::mkfifo((temp.path() / "fifo").c_str(), 0600), 0);
  std::ofstream(temp.path() / "theirs") << "x";
  // Without root the file stays the user's own, and the last case then expects it to open instead
  // of being skipped.
  const bool other_user = test_support::give_to_other_user(temp.path() / "theirs");
  struct Case {
    const char* name;
    const char* refusal;
  };
  // No file called "new" was made above, so that case shows that O_CREAT still works for a name
  // not yet there.
  const Case cases[] = {{"plain", nullptr},
                        {"new", nullptr},
                        {"link", "symbolic link"},
                        {"folder", ""},
                        {"fifo", "not a plain file"},
                        {"theirs", other_user ? "another user" : nullptr}};
  for (const Case& c : cases) {
    std::string why;
    const int fd = host::open_own_file(temp.path() / c.name, O_RDWR | O_CREAT, why);
    if (fd >= 0) ::close(fd);
    EXPECT_EQ(fd >= 0, c.refusal == nullptr) << c.name;
    if (c.refusal != nullptr) {
      EXPECT_NE(why.find(c.refusal), std::string::npos) << c.name << why;
    }
  }
  // The refused link must leave its target as it was, neither emptied nor replaced.
  EXPECT_EQ(test_support::file_text(victim), "precious");
  EXPECT_EQ(host::read_whole_file(temp.path() / "link"), std::nullopt) << "a link is not read";
  EXPECT_EQ(host::read_whole_file(temp.path() / "plain"), "x");
}

}  // namespace
