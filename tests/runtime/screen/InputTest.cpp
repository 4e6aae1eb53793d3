#include <span>

#include "pc/ScanCodes.h"
#include "support/RuntimeFixture.h"

namespace {

// Keys are given as bytes; "\x00\x3e" is F4, "\x00\x44" F10, "\x00\x48" cursor up.
struct InputCase {
  const char* statement;
  std::string keys;
  std::int32_t status;
  std::int32_t stored;  // the variable afterwards (it starts as -99 or "none")
  int beeps;
};

struct InputTest : testing_support::RuntimeFixture {
  InputTest() {
    rt.execute("DCLNUM", "-32000,32000,X,CODE");
    rt.execute("DCLSTR", "4,S");
  }
  void type(std::string_view keys) { pc.keys.type(keys); }
  std::int32_t run(std::string_view mnemonic, std::string_view statement) {
    return *rt.execute(mnemonic, statement);
  }
  // Runs each case with X set to -99 first: its status, X, the beeps, and every key used.
  void expect_cases(std::string_view mnemonic, std::span<const InputCase> cases) {
    for (const InputCase& c : cases) {
      rt.state().symbols.entries[0].value = -99;
      type(c.keys);
      EXPECT_EQ(run(mnemonic, c.statement), c.status) << c.statement << " " << c.keys;
      EXPECT_EQ(value_of("X"), c.stored) << c.statement << " " << c.keys;
      EXPECT_EQ(beeps(), c.beeps) << c.statement << " " << c.keys;
      EXPECT_EQ(pc.keys.pending_keys(), 0u) << c.statement << " " << c.keys;
    }
  }
};

const std::string kF4{'\0', static_cast<char>(pc::scan_code::kF4)};
const std::string kF10{'\0', static_cast<char>(pc::scan_code::kF10)};
const std::string kCursorUp("\0\x48", 2);

TEST_F(InputTest, InprspAcceptsRejectsAndRestarts) {
  const InputCase cases[] = {
      {"1,0,2,X,Y,7,0,Y", "2\r", 0, 2, 0},
      {"1,0,2,X,Y,7,0,Y", "21\r", 0, 2, 1},             // one digit at most
      {"1,0,2,X,Y,7,0,Y", "a\r1\r", 0, 1, 2},           // a letter, then Enter alone
      {"1,0,2,X,Y,7,0,Y", "3\r1\r", 0, 1, 1},           // out of range: the entry starts again
      {"1,0,2,X,Y,7,0,Y", "\b2\b1\r", 0, 1, 1},         // backspace at the start beeps
      {"1,0,2,X,Y,7,0,Y", kCursorUp + "0\r", 0, 0, 1},  // an extended key that no slot names
      {"1,0,2,X,Y,7,0,N", kCursorUp + "0\r", 0, 0, 1},
      {"1,0,2,X,Y,7,0,Y", "1" + kF10, -10, -99, 0},
      {"1,0,2,X,Y,7,0,Y", kF4, -4, -99, 0},
      {"1,0,2,X,Y,7,0,N", kF4 + "2\r", 0, 2, 1},       // without hot keys F4 is only a key
      {"6,0,32000,X,Y,7,0,Y", "012345", 0, 12345, 0},  // the sixth digit ends it
      {"9,-5,5,X,N,7,0,Y", "00004\r", 0, 4, 0},
      {"0,1,3,X,N,7,0,Y", "0\r92", 0, 2, 3},  // single key: no Enter needed
  };
  expect_cases("INPRSP", cases);
}

TEST_F(InputTest, InprspShowsInvalidResponseUntilTheNextKey) {
  // A hot key ends the entry before the next key blanks the row.
  type("7\r" + kF10);
  EXPECT_EQ(run("INPRSP", "1,0,2,X,Y,4,1,Y"), -10);
  EXPECT_EQ(row_text(23, 0, 80),
            "7" + std::string(43, ' ') + "INVALID RESPONSE" + std::string(20, ' '));
  EXPECT_EQ(attributes(23, 44, 36), std::vector<int>(36, 0x14));
  EXPECT_EQ(beeps(), 1);

  // With echo the next key blanks the row from column 0, message included.
  pc.machine.video().set_mode(3);
  type("5\r1\r");
  EXPECT_EQ(run("INPRSP", "1,0,2,X,Y,4,1,Y"), 0);
  EXPECT_EQ(row_text(23, 0, 80), std::string(80, ' '));
  EXPECT_EQ(attributes(23, 0, 80), std::vector<int>(80, 0x14));
  EXPECT_TRUE(pc.machine.video().cursor_hidden());
}

TEST_F(InputTest, InprspEchoesOnlyWhenAsked) {
  type("12\r");
  EXPECT_EQ(run("INPRSP", "2,0,99,X,N,7,0,Y"), 0);
  EXPECT_EQ(value_of("X"), 12);
  EXPECT_EQ(row_text(23, 0, 3), "   ");
  // With echo the cursor shows while typing and the digits stay until the entry ends.
  type("4" + kF4);
  EXPECT_EQ(run("INPRSP", "2,0,99,X,Y,7,0,Y"), -4);
  EXPECT_EQ(row_text(23, 0, 2), "4 ");
}

TEST_F(InputTest, GetkeyFoldsCaseAndKeepsToTheDeclaredLength) {
  struct TextCase {
    const char* statement;
    std::string keys;
    std::int32_t status;
    const char* stored;
    int beeps;
  };
  const TextCase cases[] = {
      {"S,Y,7,0,U,Y", " ", 0, " ", 0},  // a first blank ends at once
      {"S,Y,7,0,U,Y", "abc\r", 0, "ABC", 0},
      {"S,Y,7,0,U,Y", "abcde\r", 0, "ABCD", 1},  // a fifth character beeps
      {"S,Y,7,0,U,Y", "\r", 0, "", 0},
      {"S,Y,7,0,L,Y", "AbC\r", 0, "abc", 0},
      {"S,Y,7,0,N,Y", "Ab\r", 0, "Ab", 0},
      {"S,Y,7,0,U,Y", "a b\r", 0, "A B", 0},  // a later blank is a character
      {"S,Y,7,0,U,Y",
       "{|}~\x7f\x80\xff\x1f"
       "z\r",
       0,
       "Z",
       8},
      {"S,Y,7,0,U,Y", "ab\b\bc\b\b\r", 0, "", 1},
      {"S,Y,7,0,U,Y", "a" + kF10, -10, "none", 0},
      {"S,Y,7,0,U,Y", kCursorUp + "q\r", 0, "Q", 1},
      {"S,Y,7,0,U,N", kF4 + "q\r", 0, "Q", 1},
  };
  for (const TextCase& c : cases) {
    rt.execute("SETSTR", "S,\"none\"");
    type(c.keys);
    EXPECT_EQ(run("GETKEY", c.statement), c.status) << c.statement << " " << c.keys;
    EXPECT_EQ(text_of("S"), c.stored) << c.statement << " " << c.keys;
    EXPECT_EQ(beeps(), c.beeps) << c.statement << " " << c.keys;
    EXPECT_EQ(pc.keys.pending_keys(), 0u) << c.statement << " " << c.keys;
  }
}

TEST_F(InputTest, GetkeyEchoesInTheInputAttribute) {
  type("ab");
  pc.keys.code('\r');
  EXPECT_EQ(run("GETKEY", "S,Y,3,1,U,Y"), 0);
  // The entry ends with 40 blanks in the input attribute and the cursor hidden.
  EXPECT_EQ(row_text(23, 0, 3), "   ");
  EXPECT_EQ(attributes(23, 0, 41), [] {
    std::vector<int> expected(41, 0x13);
    expected[40] = 7;
    return expected;
  }());
  EXPECT_TRUE(pc.machine.video().cursor_hidden());
  // A hot key leaves the typed characters and the shown cursor.
  type("ab" + kF4);
  EXPECT_EQ(run("GETKEY", "S,Y,3,1,U,Y"), -4);
  EXPECT_EQ(row_text(23, 0, 3), "AB ");
  EXPECT_EQ(attributes(23, 0, 2), (std::vector<int>{0x13, 0x13}));
}

TEST_F(InputTest, WaitkyModes) {
  const InputCase cases[] = {
      {"0,X,Y", "a \r", 0, 0, 2},  // only the continue key (Enter)
      {"0,X,Y", kF10, -10, -99, 0},
      {"0,X,Y", kF4, -4, -99, 0},
      {"1,X,Y", "q", 0, -99, 0},
      {"2,X,N", kF4, 0, -99, 0},
      {"3,X,Y", "x\r", 0, 1, 1},
      {"3,X,Y", " ", 0, 0, 0},
      {"4,X,Y", "\r", 0, 0, 0},
      {"4,X,Y", "a\x1b", 0, 1, 1},
      {"5,X,Y", "\x1b", 0, 1, 0},
      {"5,X,Y", "d\x44", 0, 0, 1},  // the letter D
      {"5,X,N", kF10, 0, 0, 0},     // F10's scan code without hot keys
      {"6,X,Y", "A", 0, 'A', 0},
      {"6,X,Y", "\xc8", 0, -56, 0},  // signed 8 bits
      {"6,X,Y", kCursorUp, 0, 0x48, 0},
      {"6,X,N", kCursorUp, 0, 0x48, 0},
      {"9,X,Y", "z", 0, -99, 0},
  };
  expect_cases("WAITKY", cases);
}

TEST_F(InputTest, WaitkyRecordsTheFirstCodeOfEveryKey) {
  type(std::string("a") + kCursorUp + "\r");
  EXPECT_EQ(run("WAITKY", "0,X,Y,CODE"), 0);
  EXPECT_EQ(value_of("CODE"), '\r');
  type(kCursorUp);
  EXPECT_EQ(run("WAITKY", "6,X,Y,CODE"), 0);
  EXPECT_EQ(value_of("CODE"), 0);
  type("\xf0");
  EXPECT_EQ(run("WAITKY", "1,X,Y,CODE"), 0);
  EXPECT_EQ(value_of("CODE"), -16);
}

TEST_F(InputTest, HotKeysHideTheCursorAndStoreNothing) {
  const std::pair<const char*, const char*> statements[] = {
      {"INPRSP", "1,0,2,X,Y,7,0,Y"}, {"GETKEY", "S,Y,7,0,U,Y"}, {"WAITKY", "0,X,Y"}};
  for (const auto& [mnemonic, statement] : statements) {
    pc.machine.video().set_cursor_shape(7, 7);
    rt.state().screen.position_stack.depth = 0;
    type(kF10);
    EXPECT_EQ(run(mnemonic, statement), -10) << statement;
    EXPECT_TRUE(pc.machine.video().cursor_hidden()) << statement;
    EXPECT_EQ(rt.state().screen.position_stack.depth, 1) << statement;
  }
}

// Demonstration key mode: every statement pauses the input pause first (50 hundredths here);
// INPRSP and GETKEY pause half of it after the entry or the hot key. Each key adds a click.
TEST_F(InputTest, DemonstrationModePauses) {
  std::string record(testing_support::kSettingsRecord);
  record[20] = 'D';
  use_settings(record);
  struct PauseCase {
    const char* mnemonic;
    const char* statement;
    std::string keys;
    std::int64_t hundredths;
  };
  const std::int64_t click = pc::tone_microseconds({1350, 5}) + 2000 * pc::kLoopMicroseconds;
  const PauseCase cases[] = {
      {"INPRSP", "1,0,2,X,N,7,0,Y", "1\r", 75},
      {"INPRSP", "1,0,2,X,N,7,0,Y", kF4, 75},
      {"GETKEY", "S,N,7,0,U,Y", "\r", 75},
      {"WAITKY", "0,X,Y", "\r", 50},
      {"WAITKY", "0,X,Y", kF4, 50},
  };
  for (const PauseCase& c : cases) {
    type(c.keys);
    const std::int64_t before = pc.clock.hundredths_since_epoch();
    run(c.mnemonic, c.statement);
    // Clicks shorter than the clock's hundredth add up: the total is off by less than one.
    const double clicks = static_cast<double>(c.keys.size()) * click / 10000.0;
    EXPECT_NEAR(static_cast<double>(pc.clock.hundredths_since_epoch() - before),
                static_cast<double>(c.hundredths) + clicks,
                1.0)
        << c.mnemonic << " " << c.statement;
  }
}

}  // namespace
