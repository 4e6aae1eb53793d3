#pragma once
// Adapters that turn Runtime handlers into entries of the statement tables.
#include "runtime/core/Runtime.h"

namespace runtime {

// An entry for a handler without arguments and without result.
template <void (Runtime::*handler)()>
std::int32_t run(Runtime& rt, const StatementOptions&) {
  (rt.*handler)();
  return 0;
}

// An entry for an input handler, whose status is the statement's result.
template <std::int16_t (Runtime::*handler)()>
std::int32_t input(Runtime& rt, const StatementOptions&) {
  return (rt.*handler)();
}

}  // namespace runtime
