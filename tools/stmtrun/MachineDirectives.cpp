// Directives for the runner's virtual clock, and for what the speaker and the printer received.
#include <cstdio>
#include <string>

#include "DirectiveRegistry.h"

namespace stmtrun {
namespace {

// YYYY-MM-DD HH:MM:SS.hh
void clock(RunContext& context, std::string_view arguments) {
  const std::string text(arguments);
  int fields[7];
  char end = 0;
  const int read = std::sscanf(text.c_str(),
                               "%d-%d-%d %d:%d:%d.%d%c",
                               &fields[0],
                               &fields[1],
                               &fields[2],
                               &fields[3],
                               &fields[4],
                               &fields[5],
                               &fields[6],
                               &end);
  if (read != 7 || fields[0] < 1980 || fields[0] > 2099 || fields[1] < 1 || fields[1] > 12 ||
      fields[2] < 1 || fields[2] > 31 || fields[3] < 0 || fields[3] > 23 || fields[4] < 0 ||
      fields[4] > 59 || fields[5] < 0 || fields[5] > 59 || fields[6] < 0 || fields[6] > 99) {
    throw ScriptError("wants YYYY-MM-DD HH:MM:SS.hh");
  }
  pc::LocalTime time;
  time.year = static_cast<std::int16_t>(fields[0]);
  time.month = static_cast<std::int16_t>(fields[1]);
  time.day = static_cast<std::int16_t>(fields[2]);
  time.hour = static_cast<std::int16_t>(fields[3]);
  time.minute = static_cast<std::int16_t>(fields[4]);
  time.second = static_cast<std::int16_t>(fields[5]);
  time.hundredths = static_cast<std::int16_t>(fields[6]);
  context.clock.set(time);
}

// N hundredths
void advance(RunContext& context, std::string_view arguments) {
  const auto words = split_words(arguments);
  if (words.size() != 1) throw ScriptError("wants N hundredths");
  const long hundredths = parse_integer(words[0]);
  if (hundredths < 0) throw ScriptError("the clock only moves on");
  context.clock.advance(hundredths);
}

// One line "tone H C" for each tone sounded since the last look.
void speaker(RunContext& context, std::string_view arguments) {
  expect_no_arguments(arguments);
  for (const pc::Tone& tone : context.machine.speaker().take_log()) {
    context.out.write("tone " + std::to_string(tone.half_period_loops) + " " +
                      std::to_string(tone.cycles) + "\n");
  }
}

// What the printer received since the last look, as it came.
void printer(RunContext& context, std::string_view arguments) {
  expect_no_arguments(arguments);
  context.out.write(context.printer.take());
}

}  // namespace

void add_machine_directives(DirectiveRegistry& registry) {
  registry.add(".clock", "YYYY-MM-DD HH:MM:SS.hh  sets the clock", clock);
  registry.add(".advance", "N  moves the clock on N hundredths", advance);
  registry.add(
      ".speaker", " prints and clears the tones sounded, one \"tone H C\" a line", speaker);
  registry.add(".printer", " prints and clears what the printer received", printer);
}

}  // namespace stmtrun
