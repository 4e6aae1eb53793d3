// The end of the keys: a key stream that has ended stays ended, and says so at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include "pc/Keyboard.h"

namespace {

TEST(KeyStream, BytesThenTheEndForGood) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const char bytes[] = {'1', '\r', '\0', 'D'};
  ASSERT_EQ(::write(pipe_ends[1], bytes, sizeof bytes), static_cast<ssize_t>(sizeof bytes));
  ::close(pipe_ends[1]);
  pc::StreamKeys keys(pipe_ends[0]);
  EXPECT_FALSE(keys.waiting()) << "a stream never reports typed-ahead keys";
  EXPECT_TRUE(keys.wait_for_key(100));
  for (const char expected : bytes) EXPECT_EQ(keys.read(), static_cast<std::uint8_t>(expected));
  EXPECT_EQ(keys.read(), std::nullopt);
  EXPECT_EQ(keys.read(), std::nullopt) << "the end stays";
  // A wait after the end returns at once: the reader then finds the end.
  EXPECT_TRUE(keys.wait_for_key(1000000));
  ::close(pipe_ends[0]);
}

TEST(KeyStream, ScriptedKeysEndAfterTheLastKey) {
  pc::ScriptedKeys keys;
  keys.type("A").function_key(10);
  EXPECT_EQ(keys.read(), 'A');
  EXPECT_EQ(keys.read(), 0);
  EXPECT_EQ(keys.read(), 68);
  EXPECT_EQ(keys.read(), std::nullopt);
  EXPECT_EQ(keys.read(), std::nullopt);
}

}  // namespace
