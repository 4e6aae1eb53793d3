#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// The current statement: its text, split in place at the commas outside double quotes.
struct StatementBuffer {
  static constexpr int kTextBytes = 150;  // 149 characters and a terminator
  static constexpr int kFields = 30;
  std::array<char, kTextBytes> statementText{};
  std::array<std::int16_t, kFields> fieldStart{};
};

struct SymbolEntry {
  std::array<char, 7> name{};  // up to 6 characters and a terminator
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;  // strings: the declared length
  char kind = 'N';           // 'N' numeric, 'S' string
  std::int32_t value = 0;    // strings: the position of the space in the pool
  std::int16_t count = 1;    // elements of the array the entry belongs to
};

// The declared variables. Entries are only ever added; an array of n elements is n entries.
struct SymbolTable {
  std::vector<SymbolEntry> entries;
  std::int16_t symbolCount() const { return static_cast<std::int16_t>(entries.size()); }
};

// The string pool: every string variable owns a fixed space of its declared length plus one.
struct StringPool {
  std::vector<std::uint8_t> bytes;  // grows to the largest STRSIZE a declaration passed
  std::int32_t poolUsed = 0;
};

// The settings decoded once from the course's 51-byte record.
struct CourseSettings {
  char colourDisplay = ' ';
  std::array<char, 7> spareText{};
  std::string outputName;
  std::int16_t inputPause = 0;
  std::int16_t continueKey = 0;
  std::int16_t alternateKey = 0;
  char highlightChar = ' ';
  char keyMode = ' ';
  std::int16_t hotKey12Scan = 0;
  std::int16_t hotKey11Scan = 0;
  std::array<std::int16_t, 6> boxChars{};
  char typeAhead = ' ';
  char frameEndChar = ' ';
};

// The operand stack of COMPUT.
struct LongStack {
  static constexpr int kEntries = 10;
  std::array<std::int32_t, kEntries> values{};
  int depth = 0;
};

// How a caller runs a statement whose handler takes fixed integers from the course.
struct StatementOptions {
  std::int16_t form = 0;        // TESTIF
  std::int16_t maxsyms = 100;   // DCLNUM, DCLSTR
  std::int16_t strsize = 2000;  // DCLSTR
};

// Ending the process: thrown by shutdown and by the start-up failures, caught in main (or a
// test), so that nothing deep inside the run time ends the process itself.
struct ExitRequest {
  int code;
  std::string message;  // for standard error; empty for the normal ends
};

// Exit codes besides the course's own 1 (normal end) and 0 (QUIT).
inline constexpr int kExitNoSettings = 2;
inline constexpr int kExitKeysEnded = 3;
inline constexpr int kExitNoFrameFile = 4;
inline constexpr int kExitNoIndex = 5;

}  // namespace runtime
