#pragma once
// The statement tables: each subsystem maps its mnemonics to its handlers.
#include <cstdint>
#include <string_view>

#include "runtime/core/Records.h"

namespace runtime {

class Runtime;

// One entry of a statement table.
struct StatementEntry {
  std::string_view mnemonic;
  std::int32_t (*run)(Runtime&, const StatementOptions&);
};

// An entry for a handler without arguments and without result.
template <void (*handler)(Runtime&)>
std::int32_t run(Runtime& rt, const StatementOptions&) {
  handler(rt);
  return 0;
}

// An entry for an input handler, whose status is the statement's result.
template <std::int16_t (*handler)(Runtime&)>
std::int32_t input(Runtime& rt, const StatementOptions&) {
  return handler(rt);
}

}  // namespace runtime
