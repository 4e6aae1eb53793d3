#include "runtime/screen/ScreenStatements.h"
#include "support/RuntimeFixture.h"

namespace {

using KeyboardTest = testing_support::RuntimeFixture;

TEST_F(KeyboardTest, HotKeyStatusesAndPushes) {
  struct Case {
    std::vector<std::uint8_t> keys;
    std::int16_t result;
    int pushes;
  };
  const Case cases[] = {
      {{0, 68}, -10, 1},  // F10: QUIT
      {{0, 62}, -4, 1},   // F4: NXTSEC
      {{0, 59}, -12, 0},  // F1: its own slot is unbound; the settings key of -12 names it
      {{0, 60}, -11, 0},  // the settings key of -11 pushes nothing
      {{0, 72}, 72, 0},   // a cursor key no slot names: its scan code
      {{0, 0}, -1, 1},    // scan code 0 matches the unbound slot of F1
      {{'a'}, 'a', 0},
      {{200}, 200, 0},  // upper-half codes come back as themselves
  };
  for (const Case& c : cases) {
    for (const std::uint8_t key : c.keys) pc.keys.code(key);
    rt.state().screen.position_stack.depth = 0;
    const std::uint8_t first = runtime::read_key(rt);
    EXPECT_EQ(runtime::hot_key(rt, first), c.result) << int(c.keys.back());
    EXPECT_EQ(rt.state().screen.position_stack.depth, c.pushes) << int(c.keys.back());
  }
}

// Every scan-code slot bound to its own key: each gives its status, the settings keys alone
// without a push, and the current position becomes the slot's target.
TEST_F(KeyboardTest, EveryScanSlotGivesItsStatus) {
  const std::int16_t statuses[] = {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -73, -81};
  for (std::size_t slot = 0; slot < 14; ++slot) {
    rt.state().screen.hot_keys.scan_slots[slot] = {static_cast<std::int16_t>(100 + slot),
                                                   static_cast<std::int32_t>(1000 + slot)};
  }
  for (std::size_t slot = 0; slot < 14; ++slot) {
    rt.state().screen.position_stack.depth = 0;
    rt.state().screen.current_position = 7;
    pc.keys.extended(static_cast<std::uint8_t>(100 + slot));
    EXPECT_EQ(runtime::hot_key(rt, runtime::read_key(rt)), statuses[slot]) << slot;
    EXPECT_EQ(rt.state().screen.position_stack.depth, slot == 10 || slot == 11 ? 0 : 1) << slot;
    EXPECT_EQ(rt.state().screen.current_position, static_cast<std::int32_t>(1000 + slot)) << slot;
  }
  EXPECT_EQ(rt.state().screen.position_stack.values[0], 7);
}

TEST_F(KeyboardTest, SettingsKeyCannotShadowAFunctionKey) {
  std::string record(testing_support::kSettingsRecord);
  record.replace(28, 3, "062");  // the -11 key on F4
  use_settings(record);
  pc.keys.function_key(4);
  EXPECT_EQ(runtime::hot_key(rt, runtime::read_key(rt)), -4);
}

TEST_F(KeyboardTest, OrdinaryKeySlot) {
  rt.state().screen.hot_keys.ordinary_slot.key = 'q';
  pc.keys.type("q");
  EXPECT_EQ(runtime::hot_key(rt, runtime::read_key(rt)), -27);
  EXPECT_EQ(rt.state().screen.position_stack.depth, 1);
}

TEST_F(KeyboardTest, PositionStackOverflowEmptiesIt) {
  for (int i = 0; i < 10; ++i) runtime::push_position(rt, i);
  EXPECT_EQ(rt.state().screen.position_stack.depth, 10);
  EXPECT_EQ(pc.console.text(), "");
  runtime::push_position(rt, 99);
  EXPECT_EQ(pc.console.take(), "\nERROR, Position Stack Overflow has occurred");
  EXPECT_EQ(rt.state().screen.position_stack.depth, 0);
}

TEST_F(KeyboardTest, KeyModesRecordAndClick) {
  std::string record(testing_support::kSettingsRecord);
  record[20] = 'L';
  use_settings(record);
  pc.keys.function_key(4).type("\n");
  runtime::read_key(rt);
  runtime::read_key(rt);
  runtime::read_key(rt);
  EXPECT_EQ(pc.console.take(), std::string("\0>\r\n", 4));

  record[20] = 'D';
  use_settings(record);
  pc.keys.function_key(4);
  runtime::read_key(rt);
  runtime::read_key(rt);
  EXPECT_EQ(pc.machine.speaker().take_log(), (std::vector<pc::Tone>{{1350, 5}, {1350, 5}}));
  EXPECT_EQ(pc.console.text(), "");
}

TEST_F(KeyboardTest, DiscardingTypeAheadReadsExtendedKeysWhole) {
  pc::VirtualClock clock;
  pc::ScriptedKeys waiting_keys(&clock, true);
  pc::MemoryConsole console;
  pc::MemoryPrinter printer;
  pc::DosFiles files;
  pc::Machine machine({waiting_keys, clock, console, printer, files, nullptr});
  runtime::Runtime runtime(machine);
  runtime.state().settings = rt.state().settings;
  waiting_keys.type("a").function_key(4).type("b");
  runtime.discard_type_ahead();
  EXPECT_EQ(waiting_keys.pending_keys(), 0u);
}

TEST_F(KeyboardTest, BeepAndToneGoToTheSpeaker) {
  const std::int64_t before = pc.clock.hundredths_since_epoch();
  rt.beep();
  EXPECT_EQ(pc.machine.speaker().take_log(), std::vector<pc::Tone>{(pc::Tone{50, 1000})});
  EXPECT_EQ(pc.clock.hundredths_since_epoch() - before, 40);
}

// Tones last 8 microseconds per cycle and loop count; lengths below a hundredth add up.
TEST_F(KeyboardTest, TonesTakeTheirLengthOnTheClock) {
  const std::tuple<pc::Tone, int, std::int64_t> cases[] = {
      {{50, 1000}, 1, 40},  // the beep: 0.4 s
      {{1350, 5}, 1, 5},    // a click: 54 ms
      {{1350, 5}, 10, 54},  // ten clicks: 540 ms
      {{1, 1}, 2000, 1},    // 8 us each
      {{0, 1000}, 3, 0},
  };
  for (const auto& [tone, count, hundredths] : cases) {
    pc::ScriptedMachine fresh;
    runtime::Runtime runtime(fresh.machine);
    const std::int64_t before = fresh.clock.hundredths_since_epoch();
    for (int i = 0; i < count; ++i) runtime::tone(runtime, tone.half_period_loops, tone.cycles);
    EXPECT_EQ(fresh.clock.hundredths_since_epoch() - before, hundredths) << tone.half_period_loops;
  }
}

TEST_F(KeyboardTest, EndedKeysShutDown) {
  try {
    runtime::read_key(rt);
    FAIL() << "no shutdown";
  } catch (const runtime::ExitRequest& request) {
    EXPECT_EQ(request.code, runtime::kExitKeysEnded);
  }
  EXPECT_EQ(pc.machine.video().video_mode(), 3);
}

}  // namespace
