/*
 * Checks the run journal from its bytes up to its replay. The format tests encode a header and
 * records, damage them and read them back with read_journal, which returns either the contents or
 * a text saying why it refused. Further on, a host::Journal stands between scripted keys, a
 * virtual clock and an output: it records the inputs of a live run, and when given earlier records
 * it hands them back as long as the run makes the same calls in the same order. Two tests work on
 * plain lists of records, and the last ones use real files.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/journal/Journal.h"
#include "host/journal/JournalFile.h"
#include "pc/ScanCodes.h"
#include "support/TempFolder.h"

namespace {

using host::JournalRecord;
using host::RecordKind;

// The span only points into the string. Passing a temporary works because it lives until the whole
// call expression is done; the span itself must not be kept longer.
std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

const host::JournalHeader kHeader{"bubblesheet 0.1.0", "VUR4", "/courses/vur4", 0x1234, 1700000000};

std::string journal_bytes(const std::vector<JournalRecord>& records) {
  std::string bytes = host::encode_header(kHeader);
  // A record is encoded together with its position, counted from 0, and fails its check anywhere
  // else. Tests that build records by hand must therefore pass the right index.
  for (std::size_t i = 0; i < records.size(); ++i) bytes += host::encode_record(records[i], i);
  return bytes;
}

// Zero values stand beside a clock value that needs 27 bits, so a value cut short on the way would
// show.
const std::vector<JournalRecord> kRecords{{RecordKind::kClock, 123456789},
                                          {RecordKind::kKey, '2'},
                                          {RecordKind::kWaiting, 0},
                                          {RecordKind::kKey, 0},
                                          {RecordKind::kKey, 62},
                                          {RecordKind::kKeyWait, 1},
                                          {RecordKind::kKeysEnded, 0}};

// More records than one write holds, so that damage before the last write can be told from a
// torn last write.
std::vector<JournalRecord> records_beyond_one_write() {
  std::vector<JournalRecord> records;
  // Whole rounds of kRecords are added until at least one round lies before the last
  // kMostHeldRecords records.
  while (records.size() < host::kMostHeldRecords + kRecords.size())
    records.insert(records.end(), kRecords.begin(), kRecords.end());
  return records;
}

TEST(JournalFormat, ReadsBackWhatWasWritten) {
  const auto read = host::read_journal(bytes_of(journal_bytes(kRecords)));
  // The text after << is evaluated only when the check fails, so std::get does not throw in the
  // good case.
  ASSERT_TRUE(std::holds_alternative<host::JournalContents>(read)) << std::get<std::string>(read);
  const auto& contents = std::get<host::JournalContents>(read);
  EXPECT_EQ(contents.header, kHeader);
  EXPECT_EQ(contents.records, kRecords);
  EXPECT_EQ(contents.dropped_records, 0u);
  // With nothing dropped, the bytes kept are the whole journal, header included.
  EXPECT_EQ(contents.kept_bytes, journal_bytes(kRecords).size());
}

// A cut anywhere in the last record drops that record alone; a cut in the header is refused.
TEST(JournalFormat, EveryCutOfTheLastRecordsDropsOnlyTheTornOne) {
  const std::string whole = journal_bytes(kRecords);
  const std::size_t header = host::encode_header(kHeader).size();
  // A cut one byte into the third record leaves 2 whole records, 1 dropped, and kept_bytes at the
  // end of the second. A cut exactly between two records drops nothing, because it looks the same
  // as a shorter journal.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const auto read = host::read_journal(bytes_of(whole.substr(0, cut)));
    if (cut < header) {
      EXPECT_TRUE(std::holds_alternative<std::string>(read)) << cut;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<host::JournalContents>(read)) << cut;
    const auto& contents = std::get<host::JournalContents>(read);
    const std::size_t whole_records = (cut - header) / host::kRecordBytes;
    EXPECT_EQ(contents.records.size(), whole_records) << cut;
    EXPECT_EQ(contents.dropped_records, (cut - header) % host::kRecordBytes != 0 ? 1u : 0u) << cut;
    EXPECT_EQ(contents.kept_bytes, header + whole_records * host::kRecordBytes);
  }
}

TEST(JournalFormat, RefusesCorruptionVersionsAndMovedRecords) {
  const std::string whole = journal_bytes(records_beyond_one_write());
  const std::size_t header = host::encode_header(kHeader).size();
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  };
  std::string flipped_middle = whole;
  // This hits the second record, index 1, which the message counts from 1. It lies before the last
  // write, so it is corruption and not a torn end.
  flipped_middle[header + host::kRecordBytes + 3] ^= 0x10;
  std::string flipped_header = whole;
  flipped_header[12] ^= 0x01;
  // The format before this one (another course checksum) and one after it.
  std::string older_format = whole;
  // Byte 6 of the header carries the format number. Nothing else in the header is adapted, and the
  // answer must still be the version rather than a damaged header.
  older_format[6] = 1;
  std::string newer_format = whole;
  newer_format[6] = 3;
  // The same record in another place fails its check.
  std::string swapped = whole;
  // Both records are undamaged in themselves; they fail because the position is part of the check.
  // The first one out of place is the one named.
  std::swap_ranges(swapped.begin() + static_cast<long>(header),
                   swapped.begin() + static_cast<long>(header + host::kRecordBytes),
                   swapped.begin() + static_cast<long>(header + host::kRecordBytes));
  const Case cases[] = {
      {"empty", "", "not a journal"},
      {"another file", "PNG\r\n", "not a journal"},
      {"a record in the middle", flipped_middle, "corrupted at record 2"},
      {"the header", flipped_header, "header"},
      {"an older format", older_format, "another version"},
      {"a newer format", newer_format, "another version"},
      {"swapped records", swapped, "corrupted at record 1"},
  };
  for (const Case& c : cases) {
    const auto read = host::read_journal(bytes_of(c.bytes));
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.what;
    EXPECT_NE(std::get<std::string>(read).find(c.says), std::string::npos)
        << c.what << ": " << std::get<std::string>(read);
  }
}

// A power cut during a write of several records: from the first bad record of the last
// write on, all is dropped; a bad record before the last write is corruption.
TEST(JournalFormat, ATornLastWriteIsDroppedWhole) {
  const std::vector<JournalRecord> records = records_beyond_one_write();
  const std::string whole = journal_bytes(records);
  // The index of the first record of the last write; the next line gives the same place as a byte
  // offset. Both count back from the end, where the last kMostHeldRecords records are taken as one
  // write.
  const std::size_t last_write = records.size() - host::kMostHeldRecords;
  const std::size_t at = whole.size() - host::kMostHeldRecords * host::kRecordBytes;
  std::string torn = whole;
  torn[at + 2] ^= 0x40;
  const auto read = host::read_journal(bytes_of(torn));
  ASSERT_TRUE(std::holds_alternative<host::JournalContents>(read)) << std::get<std::string>(read);
  const auto& contents = std::get<host::JournalContents>(read);
  // Only the first record of the write is damaged, yet the intact ones after it go too.
  EXPECT_EQ(contents.dropped_records, host::kMostHeldRecords);
  EXPECT_EQ(
      contents.records,
      std::vector<JournalRecord>(records.begin(), records.begin() + static_cast<long>(last_write)));
  EXPECT_EQ(contents.kept_bytes, at);
  std::string earlier = whole;
  // The record just before the last write has the index last_write - 1, and the message counts
  // from 1: with last_write at 7, index 6 is told as record 7.
  earlier[at - host::kRecordBytes + 2] ^= 0x40;
  const auto refused = host::read_journal(bytes_of(earlier));
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_EQ(std::get<std::string>(refused), "corrupted at record " + std::to_string(last_write));
}

TEST(JournalFormat, SectionMarksKeepPlaceLimitAndName) {
  // The last mark has the largest numbers that fit one and two bytes and a name of five letters,
  // so a field spilling into its neighbour would show.
  for (const host::SectionMark& mark : {host::SectionMark{1, 1800, "I"},
                                        host::SectionMark{6, 1800, "VII"},
                                        host::SectionMark{255, 65535, "ABCDE"}}) {
    const host::SectionMark back = host::unpack_section_mark(host::pack_section_mark(mark));
    EXPECT_EQ(back.place, mark.place);
    EXPECT_EQ(back.limit_seconds, mark.limit_seconds);
    EXPECT_EQ(back.name, mark.name);
  }
}

// Scripted keys on a virtual clock, journaled; the same machine inputs come back from a replay
// of the records without the keys, with no sleeping, and the live clock goes on from the last
// replayed reading.
TEST(Journal, ReplayGivesBackEveryInputThenGoesLive) {
  pc::VirtualClock clock;
  pc::ScriptedKeys keys(&clock, true);
  keys.type("AB").advance(500).type("C");
  host::MemoryJournalOutput output;
  std::vector<std::optional<std::uint8_t>> codes;
  std::vector<std::int64_t> readings;
  {
    // The calls made in this block are the script that the replay below must follow step by step.
    host::Journal journal(keys, clock, output);
    readings.push_back(pc::to_hundredths(journal.clock().now()));
    codes.push_back(journal.keys().read());
    EXPECT_TRUE(journal.keys().waiting());
    journal.mark(RecordKind::kTestStarted);
    codes.push_back(journal.keys().read());
    EXPECT_FALSE(journal.keys().wait_for_key(100));
    journal.clock().sleep_hundredths(250);
    readings.push_back(pc::to_hundredths(journal.clock().now()));
    codes.push_back(journal.keys().read());
    codes.push_back(journal.keys().read());
  }
  EXPECT_EQ(codes.back(), std::nullopt);
  std::string recorded = output.bytes();
  // The output in memory holds records alone, so a header is put in front before reading.
  auto read = host::read_journal(bytes_of(host::encode_header(kHeader) + recorded));
  ASSERT_TRUE(std::holds_alternative<host::JournalContents>(read));
  auto records = std::get<host::JournalContents>(read).records;
  // Two clock readings, four key reads of which the last found the keys ended, one waiting check,
  // one timed wait and one mark make nine. The sleep leaves no record.
  ASSERT_EQ(records.size(), 9u);

  // Replay on a clock that is elsewhere, with one live key.
  pc::VirtualClock later({2001, 2, 3, 4, 5, 6, 0});
  pc::ScriptedKeys none(&later);
  none.type("Z");
  host::MemoryJournalOutput more;
  // Given records, the journal starts out replaying: it answers from them and leaves the live
  // keys, the clock and the new output alone until they run out.
  host::Journal replay(none, later, more, records);
  bool went_live = false;
  replay.on_live([&](bool) { went_live = true; });
  EXPECT_TRUE(replay.replaying());
  EXPECT_EQ(pc::to_hundredths(replay.clock().now()), readings[0]);
  EXPECT_EQ(replay.keys().read(), codes[0]);
  EXPECT_TRUE(replay.keys().waiting());
  replay.mark(RecordKind::kTestStarted);
  EXPECT_EQ(replay.keys().read(), codes[1]);
  EXPECT_FALSE(replay.keys().wait_for_key(100));
  const std::int64_t before_sleep = later.hundredths_since_epoch();
  replay.clock().sleep_hundredths(250);
  EXPECT_EQ(later.hundredths_since_epoch(), before_sleep) << "a replay never sleeps";
  EXPECT_EQ(pc::to_hundredths(replay.clock().now()), readings[1]);
  EXPECT_EQ(replay.keys().read(), codes[2]);
  EXPECT_FALSE(went_live);
  EXPECT_TRUE(more.bytes().empty()) << "nothing is written again";
  // Where the earlier run's keys ended, the resumed run reads live ones.
  EXPECT_EQ(replay.keys().read(), 'Z');
  EXPECT_TRUE(went_live);
  // The live key is written at index 8, the place of the earlier run's note that its keys had
  // ended. The eight records before it are already in the journal and are not written again.
  EXPECT_EQ(more.bytes().substr(0, host::kRecordBytes),
            host::encode_record({RecordKind::kKey, 'Z'}, 8));
  // The first live reading goes on from the last one, not from the other clock; from then on
  // the clock runs.
  const std::int64_t live = pc::to_hundredths(replay.clock().now());
  EXPECT_FALSE(replay.replaying());
  EXPECT_EQ(live, readings[1]);
  later.advance(40);
  EXPECT_EQ(pc::to_hundredths(replay.clock().now()), readings[1] + 40);
  // The live reading follows at index 9 and holds the adjusted time the program was given, not
  // that of the clock beneath it. A later replay then sees the same time.
  EXPECT_EQ(more.bytes().substr(host::kRecordBytes, host::kRecordBytes),
            host::encode_record({RecordKind::kClock, live}, 9));
  EXPECT_FALSE(replay.diverged());
}

TEST(Journal, ARunThatGoesAnotherWayStopsTheReplayAndDropsTheRest) {
  const std::vector<JournalRecord> records{
      {RecordKind::kKey, 'A'}, {RecordKind::kKey, 'B'}, {RecordKind::kKey, 'C'}};
  pc::VirtualClock clock;
  pc::ScriptedKeys keys(&clock);
  keys.type("Z");
  host::MemoryJournalOutput output;
  // The output is filled as if an earlier run had written it. Four bytes stand in for the header,
  // and set_records_at tells the output where the first record begins, which it needs in order to
  // cut the rest off at the right place.
  output.bytes() = "HEAD" + host::encode_record(records[0], 0) +
                   host::encode_record(records[1], 1) + host::encode_record(records[2], 2);
  output.set_records_at(4);
  host::Journal journal(keys, clock, output, records);
  EXPECT_EQ(journal.keys().read(), 'A');
  // A clock reading where the journal has a key.
  journal.clock().now();
  EXPECT_FALSE(journal.replaying());
  ASSERT_TRUE(journal.diverged());
  EXPECT_NE(journal.diverged()->find("record 2"), std::string::npos);
  // What was replayed before the two runs parted stays untouched.
  EXPECT_EQ(output.bytes().substr(4, host::kRecordBytes), host::encode_record(records[0], 0));
  EXPECT_EQ(output.bytes().size(), 4 + 2 * host::kRecordBytes) << "the reading replaces B and C";
  // After the split the keys come from the live source, so B, which the journal had next, is not
  // handed out.
  EXPECT_EQ(journal.keys().read(), 'Z');
}

TEST(Journal, TheTestInProgressAndItsTimeLeft) {
  // Every section gets 1800 seconds, which is 180000 in the hundredths that the clock readings and
  // the time left use.
  const auto section = [](int place, const char* name) {
    return JournalRecord{RecordKind::kSectionStarted, host::pack_section_mark({place, 1800, name})};
  };
  const JournalRecord started{RecordKind::kTestStarted, 0};
  const JournalRecord saved{RecordKind::kResultsSaved, 0};
  const JournalRecord finished{RecordKind::kTestFinished, 0};
  const auto at = [](std::int64_t h) { return JournalRecord{RecordKind::kClock, h}; };
  struct Case {
    const char* what;
    std::vector<JournalRecord> records;
    bool in_progress;
    const char* section;
    std::int64_t left;
    bool finished;
    bool saved;
  };
  // A section's time runs from the last reading before its mark: section III starts at 900, not
  // 1000, so at 73000 there are 180000 - 72100 = 107900 hundredths left. The time left stops at 0
  // once the limit has passed or the test is finished. A test counts as in progress until its
  // results are saved and its reports left; if they were never saved, leaving the reports does not
  // end it.
  const Case cases[] = {
      {"no test", {at(10), {RecordKind::kKey, '1'}}, false, "", 0, false, false},
      {"before its first section", {at(10), started, at(20)}, true, "", 0, false, false},
      {"12 minutes into section III",
       {at(5), started, at(100), section(1, "I"), at(900), section(3, "III"), at(1000), at(73000)},
       true,
       "III",
       180000 - (73000 - 900),
       false,
       false},
      {"over time", {started, at(0), section(2, "II"), at(999999)}, true, "II", 0, false, false},
      {"reports left, its results not saved",
       {started, at(0), section(6, "VII"), finished, {RecordKind::kReviewEnded, 0}},
       true,
       "VII",
       0,
       true,
       false},
      {"in the reports, saved",
       {started, at(0), section(6, "VII"), saved, finished},
       true,
       "VII",
       0,
       true,
       true},
      {"reports left, saved",
       {started, saved, finished, {RecordKind::kReviewEnded, 0}},
       false,
       "",
       0,
       false,
       false},
      {"a second test after a saved one",
       {started, saved, finished, at(50), started, at(60), section(1, "I")},
       true,
       "I",
       180000,
       false,
       false},
  };
  for (const Case& c : cases) {
    const auto test = host::test_in_progress(c.records);
    ASSERT_EQ(test.has_value(), c.in_progress) << c.what;
    // The remaining columns mean nothing for a case without a test in progress.
    if (!test) continue;
    EXPECT_EQ(test->section ? test->section->name : "", c.section) << c.what;
    EXPECT_EQ(test->left_hundredths, c.left) << c.what;
    EXPECT_EQ(test->finished, c.finished) << c.what;
    EXPECT_EQ(test->saved, c.saved) << c.what;
  }
}

TEST(Journal, AResumeDropsTheKeystrokeThatEndedTheRun) {
  const JournalRecord clock{RecordKind::kClock, 5};
  const JournalRecord a{RecordKind::kKey, 'A'};
  // F10 is recorded as two keys, a 0 and then its scan code, so both records must go together.
  const JournalRecord zero{RecordKind::kKey, 0};
  const JournalRecord f10{RecordKind::kKey, pc::scan_code::kF10};
  const JournalRecord came{RecordKind::kKeyWait, 1};
  const JournalRecord ended{RecordKind::kProgramEnded, 0};
  const JournalRecord started{RecordKind::kTestStarted, 0};
  const JournalRecord saved{RecordKind::kResultsSaved, 0};
  const JournalRecord finished{RecordKind::kTestFinished, 0};
  struct Case {
    const char* what;
    std::vector<JournalRecord> records;
    std::vector<JournalRecord> resumed;
  };
  // The cut is made from the end of the list. A wait that saw a key goes too when the key itself
  // was never recorded or is dropped, since a replay would otherwise promise a key that does not
  // come. In the fourth case only the last 0 belongs to F10, and the two zeros before the wait
  // stay. With an unsaved finish everything from that finish on goes, while the finish of an
  // earlier saved test is kept.
  const Case cases[] = {
      {"killed while waiting", {clock, a, clock}, {clock, a, clock}},
      {"killed after a wait saw a key", {clock, a, clock, came}, {clock, a, clock}},
      {"F10", {clock, a, clock, came, zero, f10, ended}, {clock, a, clock}},
      {"F10 after an extended 0 0", {zero, zero, came, zero, f10, ended}, {zero, zero}},
      {"the keys ran out", {a, {RecordKind::kKeysEnded, 0}, ended}, {a}},
      {"finished unsaved: up to the finish",
       {started, a, clock, finished, a, clock, {RecordKind::kReviewEnded, 0}, ended},
       {started, a, clock}},
      {"an earlier test saved, the last one not",
       {started, saved, finished, started, a, finished, a},
       {started, saved, finished, started, a}},
  };
  for (const Case& c : cases) EXPECT_EQ(host::records_to_resume(c.records), c.resumed) << c.what;
}

// Inputs are held until the host flushes, before anything leaves the machine; marks, which
// say what has left it, are flushed at once.
TEST(Journal, InputsWaitForAFlushAndMarksAreFlushedAtOnce) {
  pc::VirtualClock clock;
  pc::ScriptedKeys keys(&clock, true);
  keys.type("AB");
  host::MemoryJournalOutput output;
  host::Journal journal(keys, clock, output);
  (void)journal.clock().now();
  (void)journal.keys().read();
  (void)journal.keys().waiting();
  // Three inputs have been taken by now, and none of them may cause a flush by itself.
  EXPECT_TRUE(output.holds_records());
  EXPECT_EQ(output.flushes(), 0);
  journal.flush();
  EXPECT_FALSE(output.holds_records());
  EXPECT_EQ(output.flushes(), 1);
  (void)journal.keys().read();
  journal.mark(RecordKind::kTestStarted);
  // The mark takes the key held before it along, in the same flush.
  EXPECT_FALSE(output.holds_records());
  EXPECT_EQ(output.flushes(), 2);
  // One clock reading, two keys, one waiting check and one mark make five records; a flush neither
  // repeats nor loses one.
  EXPECT_EQ(output.bytes().size(), 5 * host::kRecordBytes);
}

// A journal file gets the records held only when flushed, when kMostHeldRecords are held, or
// when it is closed; what it gets reads back whole.
TEST(JournalFile, WritesHeldRecordsWhenFlushedFullOrClosed) {
  test_support::TempFolder temp;
  const std::filesystem::path file = temp.path() / "run.journal";
  const std::string header = host::encode_header(kHeader);
  // The temporary stream closes at the end of this statement, so the header is in the file before
  // it is opened again below.
  std::ofstream(file, std::ios::binary) << header;
  // Works from the size on disk, so records still held in memory do not count.
  const auto records_in_file = [&] {
    return (std::filesystem::file_size(file) - header.size()) / host::kRecordBytes;
  };
  {
    host::FileJournalOutput output(
        ::open(file.c_str(), O_RDWR | O_CLOEXEC), header.size(), header.size());
    ASSERT_FALSE(output.failure());
    output.append(host::encode_record(kRecords[0], 0));
    output.append(host::encode_record(kRecords[1], 1));
    EXPECT_EQ(records_in_file(), 0u);
    output.flush();
    EXPECT_EQ(records_in_file(), 2u);
    // One record more than can be held is appended after the flush. Reaching kMostHeldRecords
    // writes them all out, and the extra one stays behind until the output is closed. The values
    // repeat, but the position i goes on counting, as the check of each record needs.
    for (std::size_t i = 2; i < 2 + host::kMostHeldRecords + 1; ++i)
      output.append(host::encode_record(kRecords[i % kRecords.size()], i));
    EXPECT_EQ(records_in_file(), 2 + host::kMostHeldRecords);
  }
  EXPECT_EQ(records_in_file(), 3 + host::kMostHeldRecords);
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being read as the declaration of a function.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto read = host::read_journal(bytes_of(bytes));
  ASSERT_TRUE(std::holds_alternative<host::JournalContents>(read));
  EXPECT_EQ(std::get<host::JournalContents>(read).records.size(), 3 + host::kMostHeldRecords);
  EXPECT_EQ(std::get<host::JournalContents>(read).dropped_records, 0u);
}

// A journal that cannot write (a full disk) or whose file was removed with its folder stops,
// and says so once, at the flush where it happened, not at the end of the run.
TEST(JournalFile, StopsAndTellsAtOnceWhenTheDiskFailsOrTheFileGoes) {
  test_support::TempFolder temp;
  struct Case {
    const char* what;
    const char* told;  // a piece of what is told
  };
  const Case cases[] = {{"a full disk", "No space left"}, {"a removed file", "removed"}};
  for (const Case& c : cases) {
    // The full disk is /dev/full, a Linux device on which writes fail for lack of space. It can
    // hold no header, so its records start at 0.
    const bool full = std::string(c.what) == "a full disk";
    const std::filesystem::path file = full ? "/dev/full" : temp.path() / "run.journal";
    if (!full) std::ofstream(file) << host::encode_header(kHeader);
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
      std::cout << "skipped " << c.what << ": " << file << " cannot be opened\n";
      continue;
    }
    const std::size_t at = full ? 0 : host::encode_header(kHeader).size();
    host::FileJournalOutput output(fd, at, at);
    pc::VirtualClock clock;
    pc::ScriptedKeys keys(&clock);
    keys.type("ABC");
    host::Journal journal(keys, clock, output);
    std::vector<std::string> told;
    journal.on_stopped([&](const std::string& why) { told.push_back(why); });
    // Removed only after it was opened: on POSIX systems writing to an open file goes on working
    // once its name is gone, so a successful write alone does not show that the journal is lost.
    if (!full) std::filesystem::remove(file);
    (void)journal.keys().read();
    // The key read before this is only held, so the flush is where the trouble first shows.
    journal.flush();
    EXPECT_TRUE(journal.stopped()) << c.what;
    ASSERT_EQ(told.size(), 1u) << c.what;
    EXPECT_NE(told[0].find(c.told), std::string::npos) << c.what << ": " << told[0];
    (void)journal.keys().read();
    // A mark is flushed at once, which would be a second chance to complain; the journal has
    // stopped by then and must keep quiet.
    journal.mark(RecordKind::kTestStarted);
    EXPECT_EQ(told.size(), 1u) << c.what << ": told once";
  }
}

}  // namespace
