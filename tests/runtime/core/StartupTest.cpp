#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "runtime/core/CommandLine.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Startup.h"
#include "support/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecord = testing_support::kSettingsRecord;

// A fresh folder per test holding the course files it writes.
struct StartupTest : ::testing::Test {
  fs::path folder =
      fs::temp_directory_path() / ("bs-startup-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<pc::ScriptedMachine> pc;
  std::unique_ptr<runtime::Runtime> rt;

  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder);
    pc = std::make_unique<pc::ScriptedMachine>(folder);
    rt = std::make_unique<runtime::Runtime>(pc->machine);
  }
  void TearDown() override { fs::remove_all(folder); }
  void write(const std::string& name, std::string_view bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  void write_course(std::string_view record = kRecord) {
    write("VUR4.CFG", record);
    write("VUR4.FRM", "frames");
    write("VUR4.IND", "index");
  }
  // Runs start-up and returns the exit code it requested, or -1 when it returned.
  int start(std::string_view name = "VUR4") {
    try {
      rt->startup(name);
    } catch (const runtime::ExitRequest& request) {
      exit_message = request.message;
      return request.code;
    }
    return -1;
  }
  std::string exit_message = "none";
};

TEST_F(StartupTest, MissingFilesEndWithTheirOwnCodes) {
  struct Case {
    std::vector<const char*> files;
    const char* course;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {{}, "", runtime::kExitNoSettings, "\nUnable to open .CFG"},
      {{"VUR4.FRM", "VUR4.IND"}, "VUR4", runtime::kExitNoSettings, "\nUnable to open VUR4.CFG"},
      {{"VUR4.CFG"}, "VUR4", runtime::kExitNoFrameFile, "\nUnable to open VUR4.FRM"},
      {{"VUR4.CFG", "VUR4.FRM"}, "VUR4", runtime::kExitNoIndex, "\nUnable to open VUR4.IND"},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const char* file : c.files) write(file, kRecord);
    EXPECT_EQ(start(c.course), c.code) << c.message;
    EXPECT_EQ(pc->console.take(), c.message);
    EXPECT_EQ(exit_message, "") << "nothing more on standard error";
    // Nothing on the screen has changed yet.
    EXPECT_FALSE(pc->machine.video().cursor_hidden());
    EXPECT_FALSE(rt->state().frames.open());
  }
}

TEST_F(StartupTest, PreparesScreenFilesAndHotKeys) {
  write_course();
  pc->machine.video().set_cursor(5, 5);
  pc->machine.video().write_cell('X', 0x1F, 1);
  ASSERT_EQ(start(), -1);
  const pc::Video& video = pc->machine.video();
  EXPECT_EQ(video.cursor_start(), 0x20);
  EXPECT_EQ(video.cursor_end(), 13);
  EXPECT_EQ(video.cursor_row(), 0);
  EXPECT_EQ(video.character_at(5, 5), ' ');
  EXPECT_EQ(video.attribute_at(5, 5), 7);
  EXPECT_EQ(rt->state().screen.inputCursorEnd, 7);
  EXPECT_EQ(rt->state().screen.display_kind, 'T');
  EXPECT_TRUE(rt->state().frames.open());
  EXPECT_EQ(rt->state().screen.hot_keys.scan_slots[9].key, 68);
  EXPECT_EQ(rt->state().screen.hot_keys.scan_slots[3].key, 62);
  EXPECT_EQ(rt->state().screen.hot_keys.scan_slots[0].key, 0);
  EXPECT_EQ(rt->state().settings.frameEndChar, '~');
  ASSERT_NE(rt->state().outputStream, nullptr);
  EXPECT_EQ(rt->state().settings.outputName, "PRN");
  EXPECT_EQ(rt->state().symbols.symbolCount(), 0);
  EXPECT_EQ(pc->console.text(), "");
}

TEST_F(StartupTest, DrivePrefixIsPartOfEveryName) {
  write_course(std::string(kRecord).replace(7, 3, "OUT"));
  ASSERT_EQ(start("B:VUR4"), -1);
  EXPECT_TRUE(rt->state().frames.open());
  EXPECT_EQ(rt->state().settings.outputName, "B:VUR4.OUT");
  EXPECT_TRUE(fs::exists(folder / "VUR4.OUT"));
  SetUp();
  EXPECT_EQ(start("B:VUR4"), runtime::kExitNoSettings);
  EXPECT_EQ(pc->console.take(), "\nUnable to open B:VUR4.CFG");
}

TEST_F(StartupTest, OutputStreamNeverEmptiesACourseFile) {
  for (const char* extension : {"CFG", "frm", "Ind"}) {
    SetUp();
    std::string record(kRecord);
    record.replace(7, 3, extension);
    write_course(record);
    ASSERT_EQ(start(), -1) << extension;
    EXPECT_EQ(rt->state().outputStream, nullptr) << extension;
    EXPECT_EQ(fs::file_size(folder / "VUR4.FRM"), 6u) << extension;
  }
  SetUp();
  std::string record(kRecord);
  record.replace(7, 3, "OUT");
  write_course(record);
  write("VUR4.OUT", "old");
  ASSERT_EQ(start(), -1);
  EXPECT_NE(rt->state().outputStream, nullptr);
  EXPECT_EQ(fs::file_size(folder / "VUR4.OUT"), 0u);
}

// A damaged output extension is refused with a line, and no file is made from it; plain ones
// (letters, digits, DOS's punctuation, shorter ones ended by a zero byte) are opened.
TEST_F(StartupTest, OnlyAPlainOutputExtensionMakesAFile) {
  const struct {
    std::string_view extension;
    bool opened;
  } cases[] = {{"\xc1"
                "C\xe8",
                false},
               {"   ", false},
               {"O T", false},
               {"*.?", false},
               {"A/B", false},
               {std::string_view("\0XX", 3), false},
               {"OUT", true},
               {"o_1", true},
               {std::string_view("OU\0", 3), true}};
  for (const auto& c : cases) {
    SetUp();
    std::string record(kRecord);
    record.replace(7, 3, c.extension);
    write_course(record);
    ASSERT_EQ(start(), -1);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(rt->state().outputStream != nullptr, c.opened) << rt->state().settings.outputName;
    EXPECT_EQ(files, c.opened ? 4u : 3u) << rt->state().settings.outputName;
    EXPECT_EQ(
        pc->console.take(),
        c.opened ? "" : "\nOutput file not opened: the output extension in VUR4.CFG is damaged")
        << rt->state().settings.outputName;
  }
}

TEST_F(StartupTest, ShutdownRestoresTheScreenAndEndsWithFieldZero) {
  const std::pair<const char*, int> cases[] = {{"1", 1}, {"************", 0}};
  for (const auto& [text, code] : cases) {
    SetUp();
    write_course();
    ASSERT_EQ(start(), -1);
    pc->machine.video().set_mode(6);
    try {
      rt->shutdown(text, "bye");
      FAIL() << "shutdown returned";
    } catch (const runtime::ExitRequest& request) {
      EXPECT_EQ(request.code, code);
      EXPECT_EQ(request.message, "bye");
    }
    EXPECT_EQ(pc->machine.video().video_mode(), 3);
    EXPECT_EQ(pc->machine.video().cursor_start(), 7);
    EXPECT_EQ(pc->machine.video().cursor_end(), 7);
    EXPECT_FALSE(rt->state().frames.open());
    EXPECT_EQ(rt->state().outputStream, nullptr);
  }
}

TEST(SettingsTest, DecodesEveryField) {
  const std::vector<std::uint8_t> record(kRecord.begin(), kRecord.end());
  const runtime::CourseSettings s = runtime::decode_settings(record, "B:TEST");
  EXPECT_EQ(s.colourDisplay, 'C');
  EXPECT_STREQ(s.spareText.data(), "      ");
  EXPECT_EQ(s.outputName, "PRN");
  EXPECT_EQ(s.inputPause, 50);
  EXPECT_EQ(s.continueKey, 13);
  EXPECT_EQ(s.alternateKey, 27);
  EXPECT_EQ(s.highlightChar, '^');
  EXPECT_EQ(s.keyMode, ' ');
  EXPECT_EQ(s.hotKey12Scan, 59);
  EXPECT_EQ(s.hotKey11Scan, 60);
  EXPECT_EQ(s.boxChars, (std::array<std::int16_t, 6>{218, 196, 191, 179, 192, 217}));
  EXPECT_EQ(s.typeAhead, 'N');
  EXPECT_EQ(s.frameEndChar, '~');
}

TEST(SettingsTest, DecimalFieldsAndOutputNames) {
  const std::pair<const char*, std::int16_t> numbers[] = {
      {"005", 5}, {"  5", 5}, {"5  ", 5}, {"ABC", 0}, {"-12", -12}, {"+7 ", 7}, {"\t13", 13}};
  for (const auto& [field, expected] : numbers) {
    std::string record(kRecord);
    record.replace(13, 3, field);
    const std::vector<std::uint8_t> bytes(record.begin(), record.end());
    EXPECT_EQ(runtime::decode_settings(bytes, "X").continueKey, expected) << field;
  }
  const std::pair<const char*, const char*> names[] = {
      {"LPT", "PRN"}, {"lpt", "B:TEST.lpt"}, {"LP ", "B:TEST.LP "}, {"OU\0", "B:TEST.OU"}};
  for (const auto& [extension, expected] : names) {
    std::string record(kRecord);
    record.replace(7, 3, std::string(extension, 3));
    const std::vector<std::uint8_t> bytes(record.begin(), record.end());
    EXPECT_EQ(runtime::decode_settings(bytes, "B:TEST").outputName, expected);
  }
}

TEST(SettingsTest, UnreadBytesHaveNoEffect) {
  std::string record(kRecord);
  record[21] = '9';
  record.replace(25, 3, "999");
  const std::vector<std::uint8_t> bytes(record.begin(), record.end());
  const runtime::CourseSettings s = runtime::decode_settings(bytes, "VUR4");
  EXPECT_EQ(s.keyMode, ' ');
  EXPECT_EQ(s.hotKey12Scan, 59);
  EXPECT_EQ(s.hotKey11Scan, 60);
  EXPECT_EQ(s.boxChars[0], 218);
}

TEST(SettingsTest, ShortRecordReadsAsBlanks) {
  const std::vector<std::uint8_t> record = {'C', ' ', ' ', ' ', ' ', ' ', ' ', 'D', 'A', 'T', '1'};
  const runtime::CourseSettings s = runtime::decode_settings(record, "VUR4");
  EXPECT_EQ(s.outputName, "VUR4.DAT");
  EXPECT_EQ(s.inputPause, 1);
  EXPECT_EQ(s.continueKey, 0);
  EXPECT_EQ(s.keyMode, ' ');
  EXPECT_EQ(s.frameEndChar, ' ');
  EXPECT_EQ(runtime::decode_settings({}, "VUR4").outputName, "VUR4.   ");
}

TEST(CommandLineTest, CourseNameIsTheFirstWord) {
  const std::vector<std::vector<const char*>> inputs = {{"prog"},
                                                        {"prog", "VUR4"},
                                                        {"prog", "B:TEST", "extra"},
                                                        {"prog", " \tVUR4 more"},
                                                        {"prog", "", "X"}};
  const char* expected[] = {"", "VUR4", "B:TEST", "VUR4", "X"};
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(runtime::course_name_from_args(static_cast<int>(inputs[i].size()), inputs[i].data()),
              expected[i]);
  }
}

}  // namespace
