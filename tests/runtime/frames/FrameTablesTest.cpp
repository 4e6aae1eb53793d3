#include "support/RuntimeFixture.h"

namespace {

// Frame 0: a score table, raw score, separator, converted score, separator, one pair a line.
struct FrameTablesTest : testing_support::RuntimeFixture {
  FrameTablesTest() {
    use_frames({"0@200@\r\n1@ 210 @\r\n2@230@\r\n",
                std::nullopt,
                "Line one of the key,\r\nline two of the key,\r\nline three runs on and on."});
    rt.execute("DCLNUM", "-32000,32000,IDX,FRA");
    rt.execute("DCLSTR", "47,DUM2");
    rt.execute("DCLSTR", "4,SHORT");
  }
};

TEST_F(FrameTablesTest, EntriesByIndex) {
  rt.state().symbols.entries[1].value = 0;  // FRA
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "200"}, {1, " 210 "}, {2, "230"}, {3, ""}, {-1, ""}, {65536 + 1, " 210 "}};
  for (const auto& [index, entry] : cases) {
    rt.state().symbols.entries[0].value = index;
    for (const char* reference : {"[IDX]0", "[IDX]FRA"}) {
      const int start = rt.read_table_entry(reference);
      EXPECT_STREQ(rt.state().screen.text_buffer.bytes.data() + start, entry)
          << reference << " " << index;
    }
  }
  EXPECT_STREQ(rt.state().screen.text_buffer.bytes.data() + rt.read_table_entry("[2]0"), "230");
}

TEST_F(FrameTablesTest, GetfrmCopiesFramesEntriesAndCuts) {
  rt.execute("GETFRM", "DUM2,[1]0");
  EXPECT_EQ(text_of("DUM2"), " 210 ");
  // The table was cut; the next use reads the frame again.
  EXPECT_NE(buffer_text(), "0@200@\r\n1@ 210 @\r\n2@230@\r\n");
  rt.execute("GETFRM", "DUM2,[2]0");
  EXPECT_EQ(text_of("DUM2"), "230");

  rt.execute("GETFRM", "DUM2,2");
  EXPECT_EQ(text_of("DUM2"), "Line one of the key,line two of the key,line th");
  EXPECT_EQ(text_of("DUM2").size(), 47u);
  rt.state().symbols.entries[1].value = 0;
  rt.execute("GETFRM", "SHORT,FRA");
  EXPECT_EQ(text_of("SHORT"), "0@20");
  // The short variable's neighbour in the pool is untouched.
  EXPECT_EQ(text_of("DUM2"), "Line one of the key,line two of the key,line th");
}

TEST_F(FrameTablesTest, MissingFramesAndTheSecondStore) {
  rt.execute("GETFRM", "DUM2,[0]0");
  pc.console.take();
  rt.execute("GETFRM", "DUM2,1");
  EXPECT_EQ(pc.console.take(), "\nERROR, FRAME 1 NOT FOUND");
  // The buffer still holds the table up to the end of the entry cut before.
  EXPECT_EQ(text_of("DUM2"), "0@200");
  rt.state().symbols.entries[1].value = 2;
  rt.execute("GETFRM", "DUM2,lFRA");
  EXPECT_EQ(pc.console.take(), "\nERROR, FRAME 2 NOT FOUND");
  EXPECT_EQ(text_of("DUM2"), "0@200");
  rt.execute("GETFRM", "DUM2,l7");
  EXPECT_EQ(pc.console.take(), "\nERROR, FRAME 7 NOT FOUND");
  rt.execute("GETFRM", "DUM2,[NOPE]0");
  EXPECT_EQ(pc.console.take(), "GETFRM ERROR, NOPE VARIABLE NOT FOUND\n");
}

}  // namespace
