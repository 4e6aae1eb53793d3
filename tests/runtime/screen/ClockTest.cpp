#include "runtime/screen/ScreenStatements.h"
#include "support/RuntimeFixture.h"

namespace {

struct ClockTest : testing_support::RuntimeFixture {
  ClockTest() {
    rt.execute("DCLNUM", "-2147483647,2147483647,X");
    rt.execute("DCLSTR", "47,STIME,TIME");
  }
  std::string text_at(pc::LocalTime time) {
    pc.clock.set(time);
    runtime::read_clock(rt);
    return rt.state().screen.clock_reading.text.data();
  }
};

TEST_F(ClockTest, DateAndTimeTexts) {
  const std::pair<pc::LocalTime, const char*> cases[] = {
      {{1987, 1, 5, 13, 5, 9, 30}, "Mon 05-Jan-87 - 01:05:09.30pm"},
      {{1987, 1, 5, 0, 5, 0, 0}, "Mon 05-Jan-87 - 12:05:00.00am"},
      {{1987, 1, 5, 12, 30, 0, 0}, "Mon 05-Jan-87 - 12:30:00.00am"},
      {{1980, 1, 1, 23, 59, 59, 99}, "Tue 01-Jan-80 - 11:59:59.99pm"},
      {{2000, 2, 29, 9, 0, 0, 5}, "Tue 29-Feb- 0 - 09:00:00.05am"},
      {{2005, 12, 31, 8, 1, 2, 3}, "Sat 31-Dec- 5 - 08:01:02.03am"},
      {{2024, 3, 1, 14, 0, 0, 0}, "Fri 01-Mar-24 - 02:00:00.00pm"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(text_at(time), text);
}

TEST_F(ClockTest, GettimStoresTheText) {
  rt.execute("GETTIM", "STIME");
  EXPECT_EQ(text_of("STIME"), "Mon 05-Jan-87 - 01:05:09.30pm");
  rt.execute("DCLSTR", "10,TINY,NEXT");
  rt.execute("GETTIM", "TINY");
  EXPECT_EQ(text_of("TINY"), "Mon 05-Jan");
  EXPECT_EQ(text_of("NEXT"), "");
}

TEST_F(ClockTest, DiftimAcrossNoonAndMidnight) {
  const auto text = [](const char* clock) { return std::string("Mon 05-Jan-87 - ") + clock; };
  const std::tuple<const char*, const char*, std::int32_t> cases[] = {
      {"11:50:00.00am", "12:10:00.00am", 120000},
      {"12:50:00.00am", "01:10:00.00pm", 120000},
      {"09:00:00.00am", "09:30:00.00pm", 180000},
      {"10:30:00.00am", "10:20:00.00am", -60000},
      {"01:02:03.04pm", "01:02:03.05pm", 1},
  };
  for (const auto& [start, end, hundredths] : cases) {
    rt.execute("SETSTR", "STIME,\"" + text(start) + "\"");
    rt.execute("SETSTR", "TIME,\"" + text(end) + "\"");
    rt.execute("DIFTIM", "STIME,TIME,X");
    EXPECT_EQ(value_of("X"), hundredths) << start << " " << end;
  }
  // A text that was never set reads as midnight.
  rt.execute("SETSTR", "STIME,\"\"");
  rt.execute("DIFTIM", "STIME,TIME,X");
  EXPECT_EQ(value_of("X"), 1 * 360000 + 2 * 6000 + 3 * 100 + 5);
}

TEST_F(ClockTest, PausesWaitTheirLength) {
  const std::tuple<pc::LocalTime, const char*, std::int64_t> cases[] = {
      {{1987, 1, 5, 13, 5, 9, 30}, "1", 100},
      {{1987, 1, 5, 13, 5, 9, 30}, "2", 200},
      {{1987, 1, 5, 13, 5, 59, 50}, "1", 100},    // across a minute
      {{1987, 1, 5, 23, 59, 59, 0}, "3", 300},    // across midnight
      {{1987, 1, 5, 13, 5, 0, 0}, "300", 30000},  // five minutes: measured across minutes
      {{1987, 1, 5, 13, 5, 0, 0}, "0", 0},
      {{1987, 1, 5, 13, 5, 0, 0}, "-4", 0},
  };
  for (const auto& [start, seconds, hundredths] : cases) {
    pc.clock.set(start);
    const std::int64_t before = pc.clock.hundredths_since_epoch();
    rt.execute("DELAYS", seconds);
    EXPECT_EQ(pc.clock.hundredths_since_epoch() - before, hundredths) << seconds;
  }
}

}  // namespace
