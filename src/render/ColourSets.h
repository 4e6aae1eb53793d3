#pragma once
#include <array>
#include <span>
#include <string_view>

#include "render/Render.h"

namespace render {

// A set of colours a student can choose with --colors: the PC's own, or one made to be read
// more easily. Every set but the PC's own keeps every colour at `least_contrast` or more
// against every background (the WCAG ratio, 1 to 21), which a test checks over the course's
// screens; the PC's own are kept as they were.
struct ColourSet {
  std::string_view name;
  std::string_view description;
  Colours colours;
  double least_contrast;
};

// Every set, the standard one first.
std::span<const ColourSet> colour_sets();
// The set of that name, or nothing.
const ColourSet* find_colour_set(std::string_view name);

// The WCAG contrast ratio of two colours (1 to 21).
double contrast_ratio(const Rgb& first, const Rgb& second);

}  // namespace render
