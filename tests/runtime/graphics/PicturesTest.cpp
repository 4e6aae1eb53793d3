#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "runtime/core/EngineStatements.h"
#include "runtime/graphics/GraphicsFixture.h"
#include "runtime/graphics/GraphicsStatements.h"

namespace graphics_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The folder of the running test (created when missing; each test removes its own).
std::filesystem::path test_folder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto folder = std::filesystem::temp_directory_path() /
                      ("bs-pictures-" + std::to_string(::getpid()) + "-" + info->name());
  std::filesystem::create_directories(folder);
  return folder;
}

// A run time whose DOS files all lie in a folder of its own.
struct PicturesTest : GraphicsTest {
  std::filesystem::path folder;

  PicturesTest() : GraphicsTest(test_folder()), folder(test_folder()) {}
  ~PicturesTest() override { std::filesystem::remove_all(folder); }

  void write_file(const std::string& name, const Bytes& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  Bytes screen() const {
    const auto& memory = pc.machine.video().memory();
    return Bytes(memory.begin(), memory.end());
  }
};

// A plain picture file: the 7-byte header, then `image`.
Bytes plain_file(const Bytes& image) {
  Bytes file(7 + image.size(), 0xFD);
  std::copy(image.begin(), image.end(), file.begin() + 7);
  return file;
}

Bytes pattern(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + seed);
  return bytes;
}

TEST_F(PicturesTest, PlainPictureReplacesTheWholeScreen) {
  select_mode(6);
  const Bytes image = pattern(16384, 3);
  write_file("PAGE1.PIC", plain_file(image));
  runtime::write_dot(rt, 0, 0, 1);
  run("GETPIC", R"("B:PAGE1.PIC",X,F)");
  EXPECT_EQ(screen(), image);
  EXPECT_EQ(Bytes(rt.state().picture_buffer.bytes.begin(), rt.state().picture_buffer.bytes.end()),
            image);
  EXPECT_TRUE(pc.console.text().empty());
}

TEST_F(PicturesTest, PlainPictureMergesIntoTheDisplayedBytes) {
  select_mode(6);
  Bytes image(16384, 0);
  image[5] = 0x0F;
  image[8192 + 80] = 0x80;
  image[8000] = 0xFF;  // undisplayed: not merged
  write_file("PAGE1.PIC", plain_file(image));
  auto& memory = video().memory();
  memory[5] = 0xF0;
  memory[100] = 0x11;
  run("GETPIC", R"("PAGE1.PIC",X)");
  EXPECT_EQ(memory[5], 0xFF);
  EXPECT_EQ(memory[100], 0x11);
  EXPECT_EQ(memory[8192 + 80], 0x80);
  EXPECT_EQ(memory[8000], 0x00);
  // An absent kind is the plain kind too.
  memory.fill(0);
  run("GETPIC", R"("PAGE1.PIC")");
  EXPECT_EQ(memory[5], 0x0F);
}

TEST_F(PicturesTest, ShortFilesKeepThePreviousBufferBytes) {
  select_mode(6);
  write_file("FULL.PIC", plain_file(Bytes(16384, 0xAA)));
  write_file("SHORT.PIC", plain_file(Bytes(100, 0x55)));
  run("GETPIC", R"("FULL.PIC",X,F)");
  run("GETPIC", R"("SHORT.PIC",X,F)");
  EXPECT_EQ(screen()[99], 0x55);
  EXPECT_EQ(screen()[100], 0xAA);
  EXPECT_EQ(screen()[16383], 0xAA);
  // A file shorter than its header delivers nothing at all.
  write_file("TINY.PIC", {1, 2, 3});
  run("GETPIC", R"("TINY.PIC",X,F)");
  EXPECT_EQ(screen()[0], 0x55);
}

TEST_F(PicturesTest, MissingFile) {
  select_mode(6);
  runtime::write_dot(rt, 3, 3, 1);
  const Bytes before = screen();
  run("GETPIC", R"("B:PAGE2.PIC",X,F)");
  EXPECT_EQ(pc.console.text(), "Unable to open B:PAGE2.PIC\n");
  EXPECT_EQ(screen(), before);
}

TEST_F(PicturesTest, NameFromAStringVariable) {
  select_mode(6);
  write_file("PAGE1.PIC", plain_file(Bytes(16384, 0x01)));
  rt.set_statement("20,PICNAM");
  runtime::dclstr(rt, 100, 2000);
  const std::string name = "PAGE1.PIC";
  std::copy(name.begin(), name.end(), rt.string_space(rt.find_variable("PICNAM")).begin());
  run("GETPIC", "PICNAM,X,F");
  EXPECT_EQ(screen()[0], 0x01);
}

TEST_F(PicturesTest, RunLengthDecoding) {
  select_mode(6);
  rt.state().picture_buffer.bytes.fill(0x33);
  write_file("PACKED.PIC",
             {0xFF, 0x10, 0x00, 0x05, 0x77, 0x80, 0x77, 0x00, 0x77, 0xFF, 0x12, 0x02});
  run("GETPIC", R"("PACKED.PIC",C,F)");
  const Bytes shown = screen();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], 0xFF) << i;
  for (int i = 16; i < 21; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], 0x00) << i;
  EXPECT_EQ(shown[21], 0x12);
  EXPECT_EQ(shown[22], 0x12);
  EXPECT_EQ(shown[23], 0x33) << "the rest of the buffer is shown as it was";
  EXPECT_EQ(shown[16383], 0x33);
}

TEST_F(PicturesTest, RunLengthPairsAcrossBlocksAndPastTheBuffer) {
  select_mode(6);
  // 300 pairs (600 bytes: a block of 512 and one of 88), then an odd trailing byte, then
  // far more than the buffer holds.
  Bytes packed;
  for (int i = 0; i < 300; ++i) packed.insert(packed.end(), {static_cast<std::uint8_t>(i), 1});
  packed.push_back(0xEE);
  write_file("ODD.PIC", packed);
  run("GETPIC", R"("ODD.PIC",C,F)");
  for (int i = 0; i < 300; ++i) ASSERT_EQ(screen()[static_cast<std::size_t>(i)], i & 0xFF) << i;
  Bytes huge;
  for (int i = 0; i < 200; ++i) huge.insert(huge.end(), {static_cast<std::uint8_t>(i), 127});
  write_file("HUGE.PIC", huge);
  run("GETPIC", R"("HUGE.PIC",C,F)");
  EXPECT_EQ(screen()[16383], 16383 / 127);
}

TEST_F(PicturesTest, RunLengthMerge) {
  select_mode(6);
  video().memory()[0] = 0x01;
  video().memory()[8000] = 0x01;
  write_file("PACKED.PIC", {0xF0, 0x7F, 0xF0, 0x7F});
  rt.state().picture_buffer.bytes.fill(0);
  run("GETPIC", R"("PACKED.PIC",C)");
  EXPECT_EQ(screen()[0], 0xF1);
  EXPECT_EQ(screen()[253], 0xF0);
  EXPECT_EQ(screen()[254], 0x00);
}

TEST_F(PicturesTest, EnhancedDisplayKinds) {
  select_mode(6);
  const Bytes raw = pattern(28000, 9);
  write_file("ENH.PIC", raw);
  run("GETPIC", R"("ENH.PIC",E)");
  const auto& enhanced = video().enhanced_memory();
  EXPECT_TRUE(std::equal(raw.begin(), raw.end(), enhanced.begin()));
  EXPECT_TRUE(std::all_of(screen().begin(), screen().end(), [](std::uint8_t b) { return b == 0; }));

  const Bytes image = pattern(16384, 1);
  write_file("ROWS.PIC", plain_file(image));
  run("GETPIC", R"("ROWS.PIC",e)");
  for (std::size_t k = 0; k < 100; ++k) {
    for (std::size_t i = 0; i < 80; ++i) {
      ASSERT_EQ(enhanced[160 * k + i], image[80 * k + i]);
      ASSERT_EQ(enhanced[160 * k + 80 + i], image[8192 + 80 * k + i]);
    }
  }
  EXPECT_EQ(enhanced[80], image[8192]);
}

TEST_F(PicturesTest, ShortEnhancedFileShowsTheFirstPartAgainInTheSecond) {
  // The second part is read into the buffer's start over the first part's bytes; what the file
  // no longer delivers is the first part's, and all 11616 buffer bytes are shown.
  const Bytes raw = pattern(16384 + 100, 5);
  write_file("ENH.PIC", raw);
  run("GETPIC", R"("ENH.PIC",E)");
  const auto& enhanced = video().enhanced_memory();
  for (std::size_t i = 0; i < 11616; ++i) {
    ASSERT_EQ(enhanced[16384 + i], i < 100 ? raw[16384 + i] : raw[i]) << i;
  }
  EXPECT_EQ(enhanced[28000], 0);
}

TEST_F(PicturesTest, MemoryLoadAtAnOffset) {
  write_file("DATA.BIN", {1, 2, 3, 4});
  run("GETPIC", R"("DATA.BIN",M,100)");
  EXPECT_EQ(rt.state().picture_buffer.bytes[99], 0);
  EXPECT_EQ(rt.state().picture_buffer.bytes[100], 1);
  EXPECT_EQ(rt.state().picture_buffer.bytes[103], 4);
  // Cut at the end of the buffer; an offset outside it loads nothing.
  run("GETPIC", R"("DATA.BIN",M,16382)");
  EXPECT_EQ(rt.state().picture_buffer.bytes[16382], 1);
  EXPECT_EQ(rt.state().picture_buffer.bytes[16383], 2);
  const auto before = rt.state().picture_buffer.bytes;
  run("GETPIC", R"("DATA.BIN",M,16384)");
  run("GETPIC", R"("DATA.BIN",M,-1)");
  EXPECT_EQ(rt.state().picture_buffer.bytes, before);
  EXPECT_TRUE(std::all_of(screen().begin(), screen().end(), [](std::uint8_t b) {
    return b == 0x20 || b == 7;
  })) << "nothing is shown";
}

TEST_F(PicturesTest, WholeFileLoadsTakeTheLengthModulo65536) {
  // The length word of a file 4 bytes longer than 65536 says 4: only 4 bytes come.
  const Bytes file = pattern(65536 + 4, 2);
  write_file("LONG.BIN", file);
  rt.state().picture_buffer.bytes.fill(0xCC);
  run("GETPIC", R"("LONG.BIN",M,10)");
  EXPECT_TRUE(
      std::equal(file.begin(), file.begin() + 4, rt.state().picture_buffer.bytes.begin() + 10));
  EXPECT_EQ(rt.state().picture_buffer.bytes[14], 0xCC);
  select_mode(6);
  rt.state().picture_buffer.bytes.fill(0xCC);
  run("GETPIC", R"("LONG.BIN",W,0,0,0,0)");
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + 4, rt.state().picture_buffer.bytes.begin()));
  EXPECT_EQ(rt.state().picture_buffer.bytes[4], 0xCC);
  // One byte for each of the window's 8 dot rows: rows 0 to 3 from the file, the rest from
  // what the buffer held.
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(video().memory()[pc::Video::row_offset(k)],
              k < 4 ? file[static_cast<std::size_t>(k)] : 0xCC)
        << k;
  }
}

TEST_F(PicturesTest, WindowFileLongerThanTheBufferIsCutThere) {
  select_mode(6);
  const Bytes file = pattern(20000, 4);
  write_file("WIDE.PIC", file);
  run("GETPIC", R"("WIDE.PIC",W,0,0,24,79)");
  EXPECT_TRUE(std::equal(rt.state().picture_buffer.bytes.begin(),
                         rt.state().picture_buffer.bytes.end(),
                         file.begin()));
  // The whole screen is 16000 bytes of window: dot row y is the buffer's row y.
  EXPECT_EQ(video().memory()[pc::Video::row_offset(199) + 79], file[199 * 80 + 79]);
}

TEST_F(PicturesTest, RowOrderedImage) {
  select_mode(6);
  Bytes file(256, 0xEE);
  // Byte i of the rows holds its row number plus its place in the row.
  file.resize(256 + 16384);
  for (std::size_t i = 0; i < 16384; ++i)
    file[256 + i] = static_cast<std::uint8_t>(i / 80 + i % 80);
  write_file("ROWS.PIC", file);
  video().memory()[pc::Video::row_offset(10)] = 0x80;
  run("GETPIC", R"("ROWS.PIC",V)");
  for (int row = 0; row < 200; ++row) {
    for (int i = 0; i < 80; ++i) {
      std::uint8_t expected = static_cast<std::uint8_t>(row + i);
      if (row == 10 && i == 0) expected |= 0x80;
      ASSERT_EQ(video().memory()[pc::Video::row_offset(row) + static_cast<std::size_t>(i)],
                expected)
          << row << "," << i;
    }
  }
  EXPECT_EQ(video().memory()[8000], 200);
  EXPECT_EQ(video().memory()[8192 + 8000], 201);
  EXPECT_EQ(video().memory()[8080], 0) << "row pairs end at 101";
}

TEST_F(PicturesTest, WindowPutInGraphics) {
  select_mode(6);
  // Text rows 1 to 2, byte columns 3 to 4: 2 rows x 8 dot rows x 2 bytes.
  write_file("WIN.PIC", pattern(32, 1));
  run("GETPIC", R"("WIN.PIC",W,1,3,2,4)");
  const Bytes window = pattern(32, 1);
  std::size_t from = 0;
  for (int text_row = 1; text_row <= 2; ++text_row) {
    for (int k = 0; k < 8; ++k) {
      const std::size_t at = pc::Video::row_offset(8 * text_row + k) + 3;
      EXPECT_EQ(video().memory()[at], window[from++]);
      EXPECT_EQ(video().memory()[at + 1], window[from++]);
      EXPECT_EQ(video().memory()[at + 2], 0);
    }
  }
  EXPECT_EQ(video().memory()[pc::Video::row_offset(8) + 2], 0);
}

TEST_F(PicturesTest, WindowPutInTextAndOnTheEnhancedDisplay) {
  video().set_mode(3);
  write_file("WIN.PIC", {'H', 0x1E, 'I', 0x1E});
  run("GETPIC", R"("WIN.PIC",W,2,10,2,11)");
  EXPECT_EQ(video().character_at(2, 10), 'H');
  EXPECT_EQ(video().character_at(2, 11), 'I');
  EXPECT_EQ(video().attribute_at(2, 11), 0x1E);
  // A name in the fields counts as 0.
  run("GETPIC", R"("WIN.PIC",W,TOP,LEFT,0,1)");
  EXPECT_EQ(video().character_at(0, 0), 'H');
  // Mode 1 rows are 80 bytes.
  video().set_mode(1);
  run("GETPIC", R"("WIN.PIC",W,1,0,1,1)");
  EXPECT_EQ(video().memory()[80], 'H');
  rt.state().screen.display_kind = 'E';
  run("GETPIC", R"("WIN.PIC",W,1,2,1,2)");
  EXPECT_EQ(video().enhanced_memory()[640 + 2], 'H');
  EXPECT_EQ(video().enhanced_memory()[640 + 80 + 2], 0x1E);
  EXPECT_EQ(video().enhanced_memory()[640 + 160 + 2], 'I');
}

TEST_F(PicturesTest, WindowsOutsideTheMemoryAreRejected) {
  write_file("WIN.PIC", pattern(16384, 5));
  const char* windows[] = {"3,5,2,6",
                           "0,6,0,5",
                           "-1,0,0,0",
                           "0,-1,0,0",
                           "0,0,200,0",
                           "0,0,0,80000",
                           "60,0,120,0",
                           "0,0,0,2147483647"};
  for (char kind : {'T', 'H', 'E'}) {
    select_mode(kind == 'H' ? 6 : 3);
    rt.state().screen.display_kind = kind;
    video().enhanced_memory().fill(0);
    const Bytes before = screen();
    for (const char* window : windows) {
      run("GETPIC", std::string(R"("WIN.PIC",W,)") + window);
      EXPECT_EQ(screen(), before) << kind << " " << window;
    }
    EXPECT_TRUE(std::all_of(video().enhanced_memory().begin(),
                            video().enhanced_memory().end(),
                            [](std::uint8_t b) { return b == 0; }));
  }
}

}  // namespace
}  // namespace graphics_test
