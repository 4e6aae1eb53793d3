#pragma once
#include <optional>

#include "content/Diagnostics.h"
#include "content/SourceFile.h"
#include "practicebook/Book.h"

namespace practicebook {

// An item's `@figure` field: its argument `not to scale` (or nothing, for a figure drawn to
// scale), then one statement a line:
//   point NAME X Y     a labeled vertex          dot NAME X Y      a labeled filled dot
//   spot NAME X Y      a place, not drawn        axes XMIN XMAX YMIN YMAX   the xy-plane
//   segment A B [LABEL]   line A B NAME   circle C RADIUS [LABEL]
//   angle A B C LABEL  (the angle at B)          right A B C  (a right angle at B)
// Faults (an unknown statement, a point named twice or never placed, a number that is not
// one) go to `diagnostics` with their line. Nothing when there is no field.
std::optional<Figure> item_figure(const content::SourceFile& file, const content::Field* field,
                                  content::Diagnostics& diagnostics);

}  // namespace practicebook
