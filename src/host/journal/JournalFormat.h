#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace host {

// What one record of a journal holds: an input the machine took from the host, or a mark the
// course set (a timed test or one of its sections began or ended).
enum class RecordKind : std::uint8_t {
  kKey = 1,             // a key code read (value 0 to 255)
  kKeysEnded = 2,       // the key source ended for good
  kWaiting = 3,         // the answer to "is a key waiting?" (0 or 1)
  kClock = 4,           // a clock reading, hundredths from 1970 in local time
  kTestStarted = 5,     // value: see pack_test_terms
  kSectionStarted = 6,  // value: see SectionMark
  kTestFinished = 7,
  kProgramEnded = 8,   // the program ended on its own (value: the exit code)
  kKeyWait = 9,        // the answer of a timed wait for a key (1: a key came, 0: time passed)
  kReviewEnded = 10,   // the user left the reports of a finished test
  kPrinted = 11,       // a page went to the printer
  kResultsSaved = 12,  // the finished test's results are safely stored
  kBreakStarted = 13,  // a break began after a section (value: the section's place)
};

struct JournalRecord {
  RecordKind kind;
  std::int64_t value = 0;
  bool operator==(const JournalRecord&) const = default;
};

// A test's start mark packs what it is taken with: the extended time in percent (bits 0-7)
// and breaks between sections (bit 8). A journal written before either holds 0.
struct TestTerms {
  int extra_time_percent = 0;
  bool breaks = false;
  bool operator==(const TestTerms&) const = default;
};
std::int64_t pack_test_terms(const TestTerms& terms);
TestTerms unpack_test_terms(std::int64_t value);

// A section mark packs the section's place in the test (1 to 255), its time limit in seconds
// (up to 65535) and its name (up to 5 characters) into the record's value.
struct SectionMark {
  int place = 0;
  int limit_seconds = 0;
  std::string name;
};
std::int64_t pack_section_mark(const SectionMark& mark);
SectionMark unpack_section_mark(std::int64_t value);

// The header: which program wrote the journal, for which course, and a checksum of the
// course's files, so that a journal is never replayed on another version or changed course.
struct JournalHeader {
  std::string program_version;
  std::string course_name;
  std::string course_folder;
  std::uint64_t course_checksum = 0;
  std::int64_t created_unix_seconds = 0;
  bool operator==(const JournalHeader&) const = default;
};

// The bytes of a header; a record's bytes depend on its place (records counted from 0), so a
// record copied or moved to another place is found out.
std::string encode_header(const JournalHeader& header);
std::string encode_record(const JournalRecord& record, std::uint64_t place);
inline constexpr std::size_t kRecordBytes = 13;
// The most records a journal file is written with at once, before an fdatasync: a power cut
// can tear at most the last write, and so at most this many records at the end. A key takes
// three or four records: a paste is written some thousand keys to an fdatasync.
inline constexpr std::size_t kMostHeldRecords = 4096;

struct JournalContents {
  JournalHeader header;
  std::vector<JournalRecord> records;
  // Bytes of the header and the whole records kept: where the next record goes.
  std::size_t kept_bytes = 0;
  // How many records of a torn last write (a power cut in the middle of it) were dropped,
  // counting one cut short.
  std::size_t dropped_records = 0;
};

// Reads a journal. A record cut short or failing its checksum among the last kMostHeldRecords
// is dropped with those after it (the last write, torn); anything else that is not a
// well-formed journal gives a one-line reason.
std::variant<JournalContents, std::string> read_journal(std::span<const std::uint8_t> bytes);

// FNV-1a, 64 bits: the checksum of the header and of each record.
std::uint64_t fnv1a(std::span<const std::uint8_t> bytes,
                    std::uint64_t hash = 14695981039346656037u);

}  // namespace host
