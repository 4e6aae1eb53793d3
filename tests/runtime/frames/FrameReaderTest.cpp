#include <string>

#include "support/RuntimeFixture.h"

namespace {

using FrameReaderTest = testing_support::RuntimeFixture;

// An index whose file records how far it was read, to see which bytes a frame uses.
class ObservedFile final : public pc::File {
 public:
  explicit ObservedFile(std::string bytes) : file_(bytes) {}
  std::size_t read(std::span<std::uint8_t> buffer) override {
    const std::size_t got = file_.read(buffer);
    const auto end = position_ + static_cast<std::int64_t>(got);
    last_read_ = {position_, end};
    position_ = end;
    return got;
  }
  bool seek(std::int64_t offset) override {
    position_ = offset;
    return file_.seek(offset);
  }
  std::int64_t size() override { return file_.size(); }
  std::size_t write(std::span<const std::uint8_t>) override { return 0; }
  std::pair<std::int64_t, std::int64_t> last_read() const { return last_read_; }

 private:
  pc::MemoryFile file_;
  std::int64_t position_ = 0;
  std::pair<std::int64_t, std::int64_t> last_read_{};
};

TEST_F(FrameReaderTest, FrameNumbersAddressNineByteRecords) {
  // Frame 703's record is bytes 6327 to 6333; every other record says missing.
  std::string index;
  for (int frame = 0; frame < 704; ++frame) index += frame == 703 ? "      4xx" : "     -1\r\n";
  auto observed = std::make_unique<ObservedFile>(index);
  ObservedFile* view = observed.get();
  use_store("menuMAIN MENU~", "");
  rt.state().frames.index_file = std::move(observed);
  rt.read_frame(703);
  EXPECT_EQ(buffer_text(), "MAIN MENU");
  EXPECT_EQ(view->last_read(), std::make_pair(std::int64_t{6327}, std::int64_t{6334}));
  rt.read_frame(0);
  EXPECT_EQ(view->last_read(), std::make_pair(std::int64_t{0}, std::int64_t{7}));
}

TEST_F(FrameReaderTest, OffsetRecordsInEveryLayout) {
  const char* layouts[] = {
      "      5\r\n", "5      \r\n", "\t 5xyzw\r\n", "+5-----\r\n", "0000005ab"};
  for (const char* record : layouts) {
    use_store("skip~hello~", record);
    rt.read_frame(0);
    EXPECT_EQ(buffer_text(), "hello") << record;
  }
}

TEST_F(FrameReaderTest, TextsKeepLineBreaksAndMayBeEmpty) {
  use_frames({"line one\r\nline two", "", "^Hi^ there"});
  rt.read_frame(0);
  EXPECT_EQ(buffer_text(), "line one\r\nline two");
  rt.read_frame(1);
  EXPECT_EQ(buffer_text(), "");
  rt.read_frame(2);
  EXPECT_EQ(buffer_text(), "^Hi^ there");
}

// Missing frames report themselves and leave the previous text in place.
TEST_F(FrameReaderTest, MissingFramesKeepThePreviousText) {
  use_store("first~", "      0\r\n     -1\r\n     -5\r\n     9");
  const std::int32_t missing[] = {
      1, 2, 3, 4, 1000, -1, 238609295 /* 9 x n wraps to 15 */, -2147483647 - 1};
  for (const std::int32_t frame : missing) {
    rt.read_frame(0);
    pc.console.take();
    rt.read_frame(frame);
    EXPECT_EQ(buffer_text(), "first") << frame;
    EXPECT_EQ(pc.console.take(), "\nERROR, FRAME " + std::to_string(frame) + " NOT FOUND");
  }
}

// Records that point at or past the end of the frame file (a frame file shorter than its
// index, or an empty one) are missing frames too.
TEST_F(FrameReaderTest, FramesPastTheEndOfTheFrameFileAreMissing) {
  const struct {
    const char* frames;
    std::int32_t frame;
  } cases[] = {{"", 0}, {"first~", 1}, {"first~", 2}, {"first~", 3}, {"abc~", 3}};
  for (const auto& c : cases) {
    use_store(c.frames, "      0\r\n      6\r\n      7\r\n  90000");
    rt.read_frame(c.frame);
    EXPECT_EQ(pc.console.take(), "\nERROR, FRAME " + std::to_string(c.frame) + " NOT FOUND")
        << c.frames << " frame " << c.frame;
    EXPECT_EQ(buffer_text(), "") << "nothing was read";
  }
}

TEST_F(FrameReaderTest, ClosedStoreCountsAsMissing) {
  rt.read_frame(5);
  EXPECT_EQ(pc.console.take(), "\nERROR, FRAME 5 NOT FOUND");
}

// Texts without their end byte stop at the end of the file or at the buffer's 1920 characters.
TEST_F(FrameReaderTest, UnendedTextsStopAtFileEndAndBufferSize) {
  use_store("no end here", "      0");
  rt.read_frame(0);
  EXPECT_EQ(buffer_text(), "no end here");
  const std::string long_text(3000, 'x');
  use_store(long_text, "      0");
  rt.read_frame(0);
  EXPECT_EQ(buffer_text(), std::string(1920, 'x'));
  use_store(std::string(1920, 'y') + "~", "      0");
  rt.read_frame(0);
  EXPECT_EQ(buffer_text(), std::string(1920, 'y'));
}

}  // namespace
