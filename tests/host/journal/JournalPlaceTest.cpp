// The journal's files in the state folder: never written through a name someone else planted,
// never kept in a folder others can change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "host/journal/JournalFormat.h"
#include "host/journal/JournalPlace.h"
#include "support/FileText.h"
#include "support/OtherUser.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const host::CourseIdentity kCourse{"VUR4", "/courses/vur4", 42};

// The members are set up in the order written, so temp must stay first: the other two paths are
// built from it. The victim lies beside the state folder, not in it, which lets a test check that
// the state folder is still empty.
struct Planted {
  test_support::TempFolder temp;
  fs::path state = temp.path() / "state";
  fs::path victim = temp.path() / "victim.txt";
  Planted() {
    fs::create_directory(state);
    // The mode is set outright because the umask decides what create_directory leaves, and a
    // folder others can write to would be refused before the links are tried.
    fs::permissions(state, fs::perms::owner_all);
    std::ofstream(victim) << "the student's own file";
  }
  // A link with the journal's (or the lock's) name, to the victim.
  void plant(const fs::path& name) const {
    // A link cannot be made over an existing name, so whatever is there goes first. If that
    // removal fails, create_symlink throws and the test still notices.
    std::error_code ignored;
    fs::remove(name, ignored);
    fs::create_symlink(victim, name);
  }
};

fs::path lock_of(const fs::path& journal) {
  fs::path lock = journal;
  return lock.replace_extension(".lock");
}

TEST(JournalPlace, NeverWritesThroughAPlantedLink) {
  struct Case {
    const char* what;
    bool link_at_lock;
    bool link_again_after_examine;
    bool resume;
  };
  // Only the link at the lock stops the run before it has a journal. A link at the journal is
  // replaced by a real file when a new run starts, even if it comes back after examine, but a
  // journal to resume must be refused.
  const Case cases[] = {
      {"a link as the lock", true, false, false},
      {"a link as the journal", false, false, false},
      {"a second link after the first is moved aside", false, true, false},
      {"a link as the journal to resume", false, false, true},
  };
  for (const Case& c : cases) {
    Planted planted;
    host::JournalPlace place(planted.state, kCourse, "1.0");
    std::string reason;
    if (c.link_at_lock) {
      planted.plant(lock_of(place.journal()));
      EXPECT_EQ(place.lock(reason), host::JournalStore::Lock::kFailed) << c.what;
      EXPECT_NE(reason.find("symbolic link"), std::string::npos) << c.what << ": " << reason;
    } else {
      ASSERT_EQ(place.lock(reason), host::JournalStore::Lock::kTaken) << c.what << reason;
      // Planted once the lock is held and before examine, so that examine itself meets a link.
      planted.plant(place.journal());
      std::vector<std::string> notices;
      host::EarlierRun earlier = place.examine(notices);
      if (c.link_again_after_examine) planted.plant(place.journal());
      if (c.resume) planted.plant(place.journal());
      // A null pointer starts a new journal, while the earlier run asks to go on with the one
      // there, which by now is a link.
      auto output = place.start(c.resume ? &earlier : nullptr, reason);
      EXPECT_EQ(output != nullptr, !c.resume) << c.what << ": " << reason;
      if (output) {
        output->append(std::string(host::kRecordBytes, 'x'));
        // Flushed here so that a write going through a link would have reached the victim before
        // its text is compared below.
        output->flush();
        EXPECT_FALSE(fs::is_symlink(place.journal())) << c.what;
      }
    }
    EXPECT_EQ(test_support::file_text(planted.victim), "the student's own file") << c.what;
  }
}

TEST(JournalPlace, RefusesAStateFolderOthersCanWriteTo) {
  for (const bool other_owner : {false, true}) {
    Planted planted;
    // Each round has one fault alone: the mode 0777 on the user's own folder, or another owner
    // with the mode still 0700.
    ASSERT_EQ(::chmod(planted.state.c_str(), other_owner ? 0700 : 0777), 0);
    if (other_owner && !test_support::give_to_other_user(planted.state)) {
      std::cout << "skipped a folder of another user: only root can make one\n";
      continue;
    }
    host::JournalPlace place(planted.state, kCourse, "1.0");
    std::string reason;
    EXPECT_EQ(place.lock(reason), host::JournalStore::Lock::kFailed) << other_owner;
    EXPECT_NE(reason.find(planted.state.string()), std::string::npos) << reason;
    EXPECT_TRUE(fs::is_empty(planted.state)) << "nothing is made there";
  }
}

// A torn last write is dropped with a line that says how many records went.
TEST(JournalPlace, SaysHowManyRecordsOfATornWriteWereDropped) {
  // Version and course agree with those given to the place below, so the torn records are the one
  // thing out of order in the file.
  const host::JournalHeader header{
      "1.0", kCourse.name, kCourse.folder.string(), kCourse.checksum, 0};
  const std::vector<host::JournalRecord> records{{host::RecordKind::kClock, 5},
                                                 {host::RecordKind::kTestStarted, 0},
                                                 {host::RecordKind::kKey, 'A'},
                                                 {host::RecordKind::kKey, 'B'},
                                                 {host::RecordKind::kKey, 'C'}};
  for (const std::size_t torn : {1u, 3u}) {
    Planted planted;
    host::JournalPlace place(planted.state, kCourse, "1.0");
    std::string bytes = host::encode_header(header);
    for (std::size_t i = 0; i < records.size(); ++i) {
      std::string record = host::encode_record(records[i], i);
      // One flipped bit makes a record fail its check. With 5 records and torn at 3, those at 2, 3
      // and 4 are damaged and the first two must survive.
      if (i >= records.size() - torn) record[3] ^= 0x10;
      bytes += record;
    }
    // The last byte is left off as well, so the final record is both damaged and too short; it
    // must still be counted once.
    std::ofstream(place.journal(), std::ios::binary) << bytes.substr(0, bytes.size() - 1);
    std::string reason;
    ASSERT_EQ(place.lock(reason), host::JournalStore::Lock::kTaken) << reason;
    std::vector<std::string> notices;
    const host::EarlierRun earlier = place.examine(notices);
    EXPECT_EQ(earlier.records.size(), records.size() - torn);
    ASSERT_EQ(notices.size(), 1u) << torn;
    EXPECT_NE(notices[0].find(torn == 1 ? "dropped a record" : "dropped 3 records"),
              std::string::npos)
        << notices[0];
  }
}

}  // namespace
