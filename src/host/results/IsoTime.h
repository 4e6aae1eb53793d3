#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pc/Clock.h"

namespace host {

// A local time as ISO 8601 text to the second (YYYY-MM-DDTHH:MM:SS), as the command line and
// the results files write it.
std::string iso_time(const pc::LocalTime& time);
// The time such a text names; nothing unless it is exactly one, of a real date from 1980 on.
std::optional<pc::LocalTime> parse_iso_time(std::string_view text);

}  // namespace host
