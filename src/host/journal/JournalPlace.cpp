/*
 * Finds the journal that belongs to a course, guards it with a lock and opens it for a new or
 * resumed run. identify_course() gives the folder and checksum from which JournalPlace derives the
 * file names and judges an old journal. examine() comes before start(): it returns the records to
 * resume and sets holds_unfinished_test_, by which start() decides whether the old file is
 * replaced durably at once. The lock is on a file of its own, as start() may replace the journal,
 * and a lock would stay with the replaced file.
 */
#include "host/journal/JournalPlace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "host/folders/UserFolders.h"
#include "host/journal/CourseChecksum.h"
#include "host/journal/JournalFile.h"

namespace host {
namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> as_bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

bool is_picture(const fs::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
    return static_cast<char>(std::toupper(c));
  });
  return extension == ".PIC";
}

}  // namespace

// Gives nothing when the course has no .CFG file; a missing .FRM or .IND file is just left out of
// the checksum.
std::optional<CourseIdentity> identify_course(const pc::DosFiles& files, const std::string& name) {
  const auto settings = files.find(name + ".CFG");
  if (!settings) return std::nullopt;
  CourseIdentity course;
  course.name = name;
  std::error_code error;
  // Resolves links and dots, so that one folder reached by different paths gives the same journal
  // name.
  course.folder = fs::weakly_canonical(fs::absolute(settings->parent_path(), error), error);
  CourseChecksum checksum;
  checksum.add_file(*settings);
  for (const char* extension : {".FRM", ".IND"}) {
    if (const auto file = files.find(name + extension)) checksum.add_file(*file);
  }
  // The pictures: every .PIC file of the course folder and of the folders of the drives the
  // course loads them from, in a fixed order.
  std::vector<fs::path> pictures;
  std::vector<fs::path> folders{course.folder};
  for (char drive = 'A'; drive <= 'Z'; ++drive) folders.push_back(files.drive_folder(drive));
  // Two drives may share a folder. std::unique removes only equal neighbours, so the sort must
  // come first; a folder left in twice would add its pictures twice.
  std::sort(folders.begin(), folders.end());
  folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
  for (const fs::path& folder : folders) {
    // With an error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      if (entry.is_regular_file(error) && is_picture(entry.path()))
        pictures.push_back(entry.path());
    }
  }
  // Directory order is unspecified, and the checksum must not change with it.
  std::sort(pictures.begin(), pictures.end());
  for (const fs::path& picture : pictures) checksum.add_file(picture);
  course.checksum = checksum.value();
  return course;
}

JournalPlace::JournalPlace(const fs::path& state_folder, const CourseIdentity& course,
                           std::string program_version)
    : folder_(state_folder), course_(course), program_version_(std::move(program_version)) {
  std::string where = course.folder.string();
  where.push_back('\0');
  // The zero byte keeps folder and name apart: "/ab" with "c" and "/a" with "bc" would otherwise
  // hash alike. Upper case makes the hash the same however the name's letters are typed.
  for (const char c : course.name)
    where.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  char hash[17];
  std::snprintf(
      hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(as_bytes(where))));
  const std::string stem = file_name_part(course.name) + "-" + hash;
  journal_ = folder_ / (stem + ".journal");
  lock_file_ = folder_ / (stem + ".lock");
}

JournalPlace::~JournalPlace() {
  // Closing the descriptor gives the lock up.
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

JournalPlace::Lock JournalPlace::lock(std::string& reason) {
  if (auto failed = make_private_folder(folder_)) {
    reason = *failed;
    return Lock::kFailed;
  }
  lock_fd_ = open_own_file(lock_file_, O_RDWR | O_CREAT, reason);
  if (lock_fd_ < 0) return Lock::kFailed;
  // The lock goes with the process: a crash or a kill leaves nothing to clean up.
  if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    // EWOULDBLOCK means that the lock has another holder, which LOCK_NB reports at once instead of
    // waiting; other errors are real failures.
    const bool held = errno == EWOULDBLOCK;
    reason = lock_file_.string() + ": " + std::strerror(errno);
    ::close(lock_fd_);
    lock_fd_ = -1;
    return held ? Lock::kHeldElsewhere : Lock::kFailed;
  }
  return Lock::kTaken;
}

// A journal with no unfinished test is left in place for start() to replace; one that cannot be
// replayed is moved aside with a notice.
EarlierRun JournalPlace::examine(std::vector<std::string>& notices) {
  EarlierRun earlier;
  std::error_code error;
  if (!fs::exists(journal_, error)) return earlier;
  const auto bytes = read_whole_file(journal_);
  auto read = bytes ? read_journal(as_bytes(*bytes))
                    : std::variant<JournalContents, std::string>(std::string("cannot be read"));
  std::string why;
  if (auto* contents = std::get_if<JournalContents>(&read)) {
    const auto test = test_in_progress(contents->records);
    // A journal without an unfinished test is of no more use, whoever wrote it.
    if (!test) return earlier;
    if (contents->header.program_version != program_version_) {
      why = "written by " + contents->header.program_version;
    } else if (contents->header.course_checksum != course_.checksum) {
      why = "the course's files have changed since";
    } else {
      earlier.test = test;
      holds_unfinished_test_ = true;
      // Only the records are moved out; the header and the dropped count are still read below.
      earlier.records = records_to_resume(std::move(contents->records));
      // The contents do not hold the header's size, but encoding the header again gives the same
      // length.
      earlier.records_at = encode_header(contents->header).size();
      if (const std::size_t dropped = contents->dropped_records; dropped > 0) {
        notices.push_back(
            journal_.string() + ": dropped " +
            (dropped == 1 ? std::string("a record") : std::to_string(dropped) + " records") +
            " of a write cut short by a crash or power cut");
      }
      return earlier;
    }
  } else {
    why = std::get<std::string>(read);
  }
  const auto moved = move_aside(journal_);
  notices.push_back("The journal " + journal_.string() + " cannot be replayed (" + why + "); " +
                    (moved ? "moved aside to " + moved->filename().string()
                           : std::string("it could not be moved aside")) +
                    ".");
  // Otherwise the next start could come upon the same unusable file.
  if (!moved) fs::remove(journal_, error);
  return earlier;
}

std::unique_ptr<JournalOutput> JournalPlace::start(const EarlierRun* resumed, std::string& reason) {
  if (auto failed = make_private_folder(folder_)) {
    reason = *failed;
    return nullptr;
  }
  std::size_t records_at = 0;
  std::size_t kept_bytes = 0;
  int fd = -1;
  bool created = false;
  if (resumed != nullptr) {
    records_at = resumed->records_at;
    // The records to resume may be fewer than the file holds, and the output cuts the file here. A
    // header of 100 bytes with 40 records gives 620.
    kept_bytes = records_at + resumed->records.size() * kRecordBytes;
    fd = open_own_file(journal_, O_RDWR, reason);
  } else {
    const std::string header =
        encode_header({program_version_,
                       course_.name,
                       course_.folder.string(),
                       course_.checksum,
                       std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count()});
    records_at = kept_bytes = header.size();
    // The new journal replaces the old one whole, never writing into what has the name. One
    // with an unfinished test is replaced durably at once, so a crash now leaves one or the
    // other; else the header reaches the disk with the first records (a journal of no records
    // is of no use either).
    fd = replace_private_file(journal_, header, holds_unfinished_test_, reason);
    // The folder needs a later flush only when the replacement was not made durable now.
    created = !holds_unfinished_test_;
  }
  if (fd < 0) return nullptr;
  // The output owns fd from here and closes it, also when it is dropped below for a failure.
  auto output = std::make_unique<FileJournalOutput>(
      fd, records_at, kept_bytes, created ? std::optional<fs::path>(folder_) : std::nullopt);
  if (output->failure()) {
    reason = *output->failure();
    return nullptr;
  }
  return output;
}

}  // namespace host
