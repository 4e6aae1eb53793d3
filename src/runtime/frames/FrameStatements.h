#pragma once
// The statement of the frame store and its table.
#include <span>

#include "runtime/core/Runtime.h"
#include "runtime/core/StatementTable.h"

namespace runtime {

std::span<const StatementEntry> frame_statements();

void getfrm(Runtime& rt);

}  // namespace runtime
