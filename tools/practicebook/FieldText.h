#pragma once
#include <string>

#include "content/SourceFile.h"

namespace practicebook {

// A field's text (its argument, then its lines) joined with '\n'; empty for no field.
std::string field_text(const content::Field* field);

}  // namespace practicebook
