/*
 * Flattens a field into one string, putting a newline between lines but none at the end.
 */
#include "practicebook/FieldText.h"

namespace practicebook {

std::string field_text(const content::Field* field) {
  std::string text;
  if (field == nullptr) return text;
  const std::vector<content::SourceLine> lines = field->text();
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i].text;
  return text;
}

}  // namespace practicebook
