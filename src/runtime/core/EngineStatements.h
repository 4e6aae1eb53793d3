#pragma once
// The statements of the statement engine, their table, and what its statements share.
#include <cstdint>
#include <span>

#include "runtime/core/Runtime.h"
#include "runtime/core/StatementTable.h"

namespace runtime {

std::span<const StatementEntry> engine_statements();

// ---- Declarations ----
void dclnum(Runtime& rt, std::int16_t maxsyms);
void dclstr(Runtime& rt, std::int16_t maxsyms, std::int16_t strsize);

// ---- Numeric statements ----
void comput(Runtime& rt);
void setnum(Runtime& rt);
void incnum(Runtime& rt);
void decnum(Runtime& rt);
void numstr(Runtime& rt);
void strnum(Runtime& rt);
void long_push(Runtime& rt, std::int32_t value);
std::int32_t long_pop(Runtime& rt);
// A string variable's value is the position of its space in the pool. The numeric statements
// may move it within 0 to its declared length, and only where the whole space (the declared
// length plus one byte) stays inside the pool.
bool string_position_allowed(Runtime& rt, std::int16_t index, std::int32_t position);
// Gives the variable `index` (none when negative) the value a SETNUM, INCNUM or DECNUM
// computed: a numeric variable any value; a string variable an allowed position, else
// "illegal value" is reported with field `field` (the variable as written) and it keeps its
// position.
void assign_number(Runtime& rt, std::int16_t index, std::int32_t value, int field);

// ---- Conditions ----
std::int16_t test_condition(Runtime& rt, std::int16_t form);

// ---- String statements ----
void setstr(Runtime& rt);
void substr(Runtime& rt);
void putstr(Runtime& rt);

}  // namespace runtime
