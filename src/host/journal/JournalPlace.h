#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/journal/JournalStore.h"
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

// The journal of one course folder and course name in the state folder, and its lock:
// NAME-HASH.journal and NAME-HASH.lock, the hash telling apart courses of one name in
// different folders.
class JournalPlace final : public JournalStore {
 public:
  JournalPlace(const std::filesystem::path& state_folder, const CourseIdentity& course,
               std::string program_version);
  ~JournalPlace() override;
  JournalPlace(const JournalPlace&) = delete;
  JournalPlace& operator=(const JournalPlace&) = delete;

  Lock lock(std::string& reason) override;
  EarlierRun examine(std::vector<std::string>& notices) override;
  std::unique_ptr<JournalOutput> start(const EarlierRun* resumed, std::string& reason) override;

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
