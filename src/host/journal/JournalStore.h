#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/journal/Journal.h"
#include "host/journal/JournalOutput.h"

namespace host {

// What an earlier run left in the journal of a course.
struct EarlierRun {
  std::optional<TestInProgress> test;  // a timed test it did not finish
  std::vector<JournalRecord> records;  // what to replay to resume that test
  std::size_t records_at = 0;          // where the header ends
};

// Where the journals of one course are kept between runs, and the lock that keeps a second
// program off them. The program's is a pair of files in the state folder (JournalPlace);
// another host keeps them its own way.
class JournalStore {
 public:
  virtual ~JournalStore() = default;
  enum class Lock { kTaken, kHeldElsewhere, kFailed };
  // Takes the lock for as long as this object lives; a second program on the course finds it
  // held. `reason` says why it failed.
  virtual Lock lock(std::string& reason) = 0;
  // Reads what the last run left. A journal that must not be replayed (truncated, corrupted,
  // of another version, for course files that have changed since) is moved aside as
  // .broken, with a one-line notice; a torn last record is dropped.
  virtual EarlierRun examine(std::vector<std::string>& notices) = 0;
  // Starts the journal of this run: afresh, or going on after the records of `resumed`.
  // Nothing when it cannot be written (`reason` says why).
  virtual std::unique_ptr<JournalOutput> start(const EarlierRun* resumed, std::string& reason) = 0;
};

}  // namespace host
