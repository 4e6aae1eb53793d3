#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/journal/Journal.h"
#include "host/journal/JournalFile.h"
#include "pc/DosFiles.h"

namespace host {

// The course a journal is for: its name, its folder and a checksum of its files (settings,
// frames, index and pictures).
struct CourseIdentity {
  std::string name;
  std::filesystem::path folder;
  std::uint64_t checksum = 0;
};
// Nothing when the course's settings file is not there (start-up will say so).
std::optional<CourseIdentity> identify_course(const pc::DosFiles& files, const std::string& name);

// What an earlier run left in the journal of a course.
struct EarlierRun {
  std::optional<host::TestInProgress> test;  // a timed test it did not finish
  std::vector<host::JournalRecord> records;  // what to replay to resume that test
  std::size_t records_at = 0;                // where the header ends
};

// The journal of one course folder and course name in the state folder, and its lock:
// NAME-HASH.journal and NAME-HASH.lock, the hash telling apart courses of one name in
// different folders.
class JournalPlace {
 public:
  JournalPlace(const std::filesystem::path& state_folder, const CourseIdentity& course,
               std::string program_version);
  ~JournalPlace();
  JournalPlace(const JournalPlace&) = delete;
  JournalPlace& operator=(const JournalPlace&) = delete;

  enum class Lock { kTaken, kHeldElsewhere, kFailed };
  // Takes the lock for as long as this object lives; a second program on the course finds it
  // held. `reason` says why it failed.
  Lock lock(std::string& reason);
  // Reads what the last run left. A journal that must not be replayed (truncated, corrupted,
  // of another version, for course files that have changed since) is moved aside as
  // .broken, with a one-line notice; a torn last record is dropped.
  EarlierRun examine(std::vector<std::string>& notices);
  // Starts the journal of this run: afresh, or going on after the records of `resumed`.
  // Nothing when it cannot be written (`reason` says why).
  std::unique_ptr<host::FileJournalOutput> start(const EarlierRun* resumed, std::string& reason);

  const std::filesystem::path& journal() const { return journal_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path journal_;
  std::filesystem::path lock_file_;
  CourseIdentity course_;
  std::string program_version_;
  int lock_fd_ = -1;
  // Whether the journal on disk holds a test the user had not finished (see examine).
  bool holds_unfinished_test_ = false;
};

}  // namespace host
