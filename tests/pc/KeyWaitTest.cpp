// Key reads with a deadline: the wait ends with a key or when the clock reaches the deadline,
// whichever comes first, decided from clock readings.
#include <gtest/gtest.h>
#include <unistd.h>

#include "pc/Machine.h"

namespace {

using Kind = pc::TimedKey::Kind;

struct KeyWaitTest : ::testing::Test {
  pc::ScriptedMachine pc;
  std::int64_t now() const { return pc.clock.hundredths_since_epoch(); }
};

TEST_F(KeyWaitTest, DeadlineEndsTheWaitExactlyAndKeepsTheRestOfTheScriptedPause) {
  const std::int64_t start = now();
  pc.keys.advance(500).type("A");
  EXPECT_EQ(pc.machine.read_key_until(start + 300).kind, Kind::kDeadlinePassed);
  EXPECT_EQ(now(), start + 300);
  // A key due when the time is up comes after: the deadline wins.
  EXPECT_EQ(pc.machine.read_key_until(start + 500).kind, Kind::kDeadlinePassed);
  EXPECT_EQ(now(), start + 500);
  // The key still comes 500 hundredths after the start, within the next wait.
  const pc::TimedKey key = pc.machine.read_key_until(start + 900);
  EXPECT_EQ(key.kind, Kind::kCode);
  EXPECT_EQ(key.code, 'A');
  EXPECT_EQ(now(), start + 500);
}

TEST_F(KeyWaitTest, KeyBeforeTheDeadlineAndManySmallPauses) {
  const std::int64_t start = now();
  pc.keys.advance(100).advance(150).advance(49).type("B");
  const pc::TimedKey key = pc.machine.read_key_until(start + 300);
  EXPECT_EQ(key.kind, Kind::kCode);
  EXPECT_EQ(key.code, 'B');
  EXPECT_EQ(now(), start + 299);
}

TEST_F(KeyWaitTest, PassedDeadlineWinsOverAKeyTypedAhead) {
  pc.keys.type("C");
  EXPECT_EQ(pc.machine.read_key_until(now()).kind, Kind::kDeadlinePassed);
  EXPECT_EQ(pc.keys.pending_keys(), 1u);
}

TEST_F(KeyWaitTest, EndOfTheKeysIsNotADeadline) {
  const std::int64_t start = now();
  pc.keys.advance(50);
  EXPECT_EQ(pc.machine.read_key_until(start + 100).kind, Kind::kEnded);
  EXPECT_EQ(now(), start + 50);
}

// Standard input answers at once when a byte, or the end of the stream, is there; otherwise
// the wait gives up after its time (here none, so the test does not sleep).
TEST(StreamKeyWaitTest, AnswersFromThePipe) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pc::StreamKeys keys(fds[0]);
  EXPECT_FALSE(keys.wait_for_key(0));
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  EXPECT_TRUE(keys.wait_for_key(0));
  EXPECT_EQ(keys.read(), 'x');
  EXPECT_FALSE(keys.wait_for_key(0));
  close(fds[1]);
  EXPECT_TRUE(keys.wait_for_key(0));
  EXPECT_EQ(keys.read(), std::nullopt);
  EXPECT_TRUE(keys.wait_for_key(0));
  close(fds[0]);
}

}  // namespace
