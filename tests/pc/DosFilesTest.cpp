// DOS file names on the host: case, drives, devices, and names that would leave their folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "pc/DosFiles.h"
#include "pc/Printer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Takes chunks of up to 64 bytes until a read gives 0, which is the end; a file or device with
// nothing in it gives an empty string.
std::string read_all(pc::File& file) {
  std::string text;
  std::uint8_t buffer[64];
  for (std::size_t got; (got = file.read(buffer)) != 0;) text.append(buffer, buffer + got);
  return text;
}

// Members are initialised in the order they are declared: temp has to come before the paths built
// from it, and course before files. The constructor body, which creates the folders, runs only
// after files has been built.
struct DosFilesTest : ::testing::Test {
  test_support::TempFolder temp;
  fs::path course = temp.path() / "course";
  fs::path pictures = temp.path() / "pictures";
  pc::DosFiles files{course};

  DosFilesTest() {
    fs::create_directories(course / "Sub");
    fs::create_directories(pictures);
    std::ofstream(course / "VUR4.CFG") << "settings";
    std::ofstream(course / "Sub" / "Notes.Txt") << "notes";
    std::ofstream(pictures / "PAGE1.PIC") << "picture";
    // This lies beside the course folder, so a name that climbs out of a drive would meet a real
    // file there; a refusal is then not just a file that was not found.
    std::ofstream(temp.path() / "SECRET.TXT") << "secret";
    files.map_drive('B', pictures);
  }
};

TEST_F(DosFilesTest, NamesAreFoundInAnyCase) {
  for (const char* name : {"VUR4.CFG", "vur4.cfg", "Vur4.Cfg", "SUB\\NOTES.TXT", "sub/notes.txt"}) {
    const auto file = files.open_read(name);
    ASSERT_NE(file, nullptr) << name;
    EXPECT_FALSE(read_all(*file).empty()) << name;
  }
  EXPECT_EQ(files.open_read("VUR4.FRM"), nullptr);
  // Writing an existing name in another case writes that file, not a second one.
  ASSERT_NE(files.open_write("sub\\NOTES.txt"), nullptr);
  // The handle was not kept and nothing was written through it, so a size of 0 shows that the open
  // alone emptied the five bytes of "notes".
  EXPECT_EQ(fs::file_size(course / "Sub" / "Notes.Txt"), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(course / "Sub"), fs::directory_iterator()), 1);
}

TEST_F(DosFilesTest, DrivesAreTheirFoldersAndUnmappedOnesTheDefault) {
  const auto picture = files.open_read("B:PAGE1.PIC");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(read_all(*picture), "picture");
  EXPECT_NE(files.open_read("b:page1.pic"), nullptr);
  EXPECT_EQ(files.open_read("PAGE1.PIC"), nullptr) << "the default folder has no picture";
  for (const char* name : {"A:VUR4.CFG", "C:VUR4.CFG", "Z:vur4.cfg"}) {
    EXPECT_NE(files.open_read(name), nullptr) << name;
  }
  EXPECT_EQ(files.drive_folder('b'), pictures);
  EXPECT_EQ(files.drive_folder('C'), course);
}

TEST_F(DosFilesTest, NamesNeverLeaveTheirDrivesFolder) {
  // The B: name leads from pictures to a file that does exist in course, so it must be refused for
  // leaving its drive, even though another drive may open that file.
  for (const char* name : {"..\\SECRET.TXT",
                           "../SECRET.TXT",
                           "SUB\\..\\..\\SECRET.TXT",
                           "B:..\\course\\VUR4.CFG",
                           "/etc/passwd"}) {
    EXPECT_EQ(files.open_read(name), nullptr) << name;
    EXPECT_EQ(files.open_write(name), nullptr) << name;
  }
  const auto secret = files.open_read(temp.path().string() + "/SECRET.TXT");
  EXPECT_EQ(secret, nullptr) << "a host-absolute path";
  // Read through the host, not through files: an open_write that had got through would have
  // emptied the file.
  std::ifstream kept(temp.path() / "SECRET.TXT");
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "secret");
}

TEST_F(DosFilesTest, DevicesAreNeverMadeAsFiles) {
  pc::MemoryPrinter printer;
  files.set_printer(&printer);
  for (const char* name : {"PRN", "lpt1", "PRN.TXT", "C:PRN"}) {
    const auto device = files.open_write(name);
    ASSERT_NE(device, nullptr) << name;
    const std::string line = std::string(name) + "\n";
    device->write(std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
  }
  EXPECT_EQ(printer.text(), "PRN\nlpt1\nPRN.TXT\nC:PRN\n");
  for (const char* name : {"NUL", "nul.out", "CON"}) {
    const auto device = files.open_write(name);
    ASSERT_NE(device, nullptr) << name;
    const std::uint8_t byte = 'x';
    device->write(std::span(&byte, 1));
    // A byte went to the device just before, so the empty read shows that nothing written is kept
    // for reading.
    const auto read_back = files.open_read(name);
    ASSERT_NE(read_back, nullptr) << name;
    EXPECT_EQ(read_all(*read_back), "") << name;
  }
  // Only the files the fixture made are there.
  EXPECT_EQ(std::distance(fs::directory_iterator(course), fs::directory_iterator()), 2);
}

// The hook runs before a file is emptied and before each write, with the file as it was then;
// reading never runs it.
TEST_F(DosFilesTest, TheHookRunsBeforeEachChangeToAFile) {
  std::vector<std::uintmax_t> sizes_seen;
  files.set_before_write([&] { sizes_seen.push_back(fs::file_size(course / "VUR4.CFG")); });
  (void)files.open_read("VUR4.CFG");
  EXPECT_TRUE(sizes_seen.empty());
  {
    const auto file = files.open_write("VUR4.CFG");
    ASSERT_NE(file, nullptr);
    const std::uint8_t bytes[] = {'a', 'b'};
    file->write(bytes);
    file->write(bytes);
  }
  // The 8 is the length of "settings", seen before the open empties the file. Both writes then see
  // 0, as the first two bytes have not reached the file when the second hook runs; the block has
  // to close the handle before the size is 4.
  EXPECT_EQ(sizes_seen, (std::vector<std::uintmax_t>{8, 0, 0}));
  EXPECT_EQ(fs::file_size(course / "VUR4.CFG"), 4u);
}

}  // namespace
