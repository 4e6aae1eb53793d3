#include "content/Diagnostics.h"

namespace content {

void Diagnostics::error(const Place& place, const std::string& message) {
  std::string text = place.file;
  if (place.line > 0) text += ":" + std::to_string(place.line);
  errors_.push_back(text + ": " + message);
}

void Diagnostics::note(const std::string& message) { notes_.push_back(message); }

}  // namespace content
