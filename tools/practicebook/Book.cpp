#include "practicebook/Book.h"

namespace practicebook {

std::vector<const Item*> Section::items() const {
  std::vector<const Item*> found;
  for (const Entry& entry : entries) {
    if (const Item* item = std::get_if<Item>(&entry)) found.push_back(item);
  }
  return found;
}

}  // namespace practicebook
