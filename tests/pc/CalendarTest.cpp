// Local times and hundredths since 1970: the calendar both ways.
#include <gtest/gtest.h>

#include "pc/Clock.h"

namespace {

bool same(const pc::LocalTime& a, const pc::LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second && a.hundredths == b.hundredths;
}

TEST(Calendar, KnownDatesCountFrom1970) {
  EXPECT_EQ(pc::to_hundredths({1970, 1, 1, 0, 0, 0, 0}), 0);
  EXPECT_EQ(pc::to_hundredths({1970, 1, 2, 0, 0, 0, 1}), 8640001);
  // 5 January 1987, 13:05:09.30 (536850309 seconds after the epoch, taken as local time).
  EXPECT_EQ(pc::to_hundredths({1987, 1, 5, 13, 5, 9, 30}), 53685030930);
  EXPECT_EQ(pc::to_hundredths({1969, 12, 31, 23, 59, 59, 99}), -1);
}

TEST(Calendar, EveryDayOfFourHundredYearsComesBack) {
  // Noon and the last hundredth of each day from 1900 to 2300: leap days, century years
  // (1900 and 2100 not leap, 2000 leap) and the month ends all come back unchanged.
  pc::LocalTime previous{};
  for (std::int64_t day = pc::to_hundredths({1900, 1, 1, 0, 0, 0, 0}) / 8640000;
       day <= pc::to_hundredths({2300, 1, 1, 0, 0, 0, 0}) / 8640000;
       ++day) {
    for (const std::int64_t into_day : {std::int64_t{4320000}, std::int64_t{8639999}}) {
      const std::int64_t hundredths = day * 8640000 + into_day;
      const pc::LocalTime time = pc::from_hundredths(hundredths);
      ASSERT_EQ(pc::to_hundredths(time), hundredths);
      ASSERT_GE(time.day, 1);
      ASSERT_LE(time.day, 31);
      if (into_day == 4320000 && previous.year != 0 && time.day != 1) {
        ASSERT_EQ(time.day, previous.day + 1) << time.year << "-" << time.month;
      }
      if (into_day == 4320000) previous = time;
    }
  }
  EXPECT_TRUE(same(pc::from_hundredths(pc::to_hundredths({2000, 2, 29, 12, 0, 0, 0})),
                   {2000, 2, 29, 12, 0, 0, 0}));
  EXPECT_TRUE(same(pc::from_hundredths(pc::to_hundredths({1900, 2, 28, 23, 59, 59, 99}) + 1),
                   {1900, 3, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(same(pc::from_hundredths(pc::to_hundredths({2100, 2, 28, 23, 59, 59, 99}) + 1),
                   {2100, 3, 1, 0, 0, 0, 0}));
}

}  // namespace
