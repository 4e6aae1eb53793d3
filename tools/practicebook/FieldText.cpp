#include "practicebook/FieldText.h"

namespace practicebook {

std::string field_text(const coursec::Field* field) {
  std::string text;
  if (field == nullptr) return text;
  const std::vector<coursec::SourceLine> lines = field->text();
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i].text;
  return text;
}

}  // namespace practicebook
