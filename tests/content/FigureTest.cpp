// The figures of the geometry and coordinate items agree with their questions: every item that
// names a triangle, an angle, parallel lines, a lettered circle or the xy-plane has one; every
// point or line the stem names is labeled in it; stated coordinates, lengths, radii and angles are
// the figure's data (its labels, and its measures where it is drawn to scale); the book prints
// every label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <regex>
#include <set>

#include "practicebook/BookSource.h"
#include "practicebook/FigureSvg.h"

namespace practicebook {
namespace {

// The item is not copied: `item` comes from the book that bundled_book() keeps for the whole run,
// so the pointer stays usable after items() returns.
struct FigureItem {
  std::string section;
  const Item* item;
};

// The book is read once, on the first call, and shared by the tests. A failed read is therefore
// reported inside whichever test asks first; the error text is only fetched when the check fails.
const Book& bundled_book() {
  static const Book book = [] {
    content::Diagnostics diagnostics;
    Book read =
        read_book(std::filesystem::path(BUBBLESHEET_SOURCE_DIR) / "content", {true}, diagnostics);
    EXPECT_FALSE(diagnostics.failed()) << diagnostics.errors().front();
    return read;
  }();
  return book;
}

std::vector<FigureItem> items() {
  std::vector<FigureItem> found;
  for (const Section& section : bundled_book().sections) {
    for (const Item* item : section.items()) found.push_back({section.name, item});
  }
  return found;
}

// Stems are wrapped over several lines. The patterns in these tests spell their gaps as single
// spaces, and "." in a std::regex does not match a line break, so a phrase split by the wrapping
// would be missed without this.
std::string flat(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

double distance(const FigurePoint& a, const FigurePoint& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The angle at b, in degrees.
double degrees(const FigurePoint& a, const FigurePoint& b, const FigurePoint& c) {
  const double u = std::atan2(a.y - b.y, a.x - b.x), v = std::atan2(c.y - b.y, c.x - b.x);
  // The two directions can differ by up to 360 degrees although the angle between them is at most
  // 180. Directions of 170 and -170 degrees differ by 340, which the next line turns into 20.
  double angle = std::abs(u - v) * 180 / std::numbers::pi;
  return angle > 180 ? 360 - angle : angle;
}

// The names a stem gives points, lines and circles: capitals standing alone (the article "A"
// before a word aside), and a line's small letter ("line t", "line, t").
std::set<std::string> stem_names(const std::string& stem) {
  std::set<std::string> names;
  // One to three capitals form a word of their own, so "ABC" yields the names A, B and C. The
  // optional second group catches a following small letter, which is how "A circle" is told from a
  // point A.
  static const std::regex capitals(R"(\b([A-Z]{1,3})\b( [a-z])?)");
  // The word boundary after the letter keeps "line segment" from naming a line s.
  static const std::regex line_letter(R"(line,? ([a-z])\b)");
  for (std::sregex_iterator it(stem.begin(), stem.end(), capitals), end; it != end; ++it) {
    const std::string word = (*it)[1];
    if (word == "A" && (*it)[2].matched) continue;
    for (const char letter : word) names.insert(std::string(1, letter));
  }
  for (std::sregex_iterator it(stem.begin(), stem.end(), line_letter), end; it != end; ++it)
    names.insert((*it)[1]);
  return names;
}

std::set<std::string> figure_labels(const Figure& figure) {
  std::set<std::string> labels;
  for (const FigurePoint& point : figure.points) {
    if (point.labeled) labels.insert(point.name);
  }
  // Only lines add their label here. The labels of segments, circles and angles can be measures,
  // which are compared with the stem in a later test.
  for (const FigureMark& mark : figure.marks) {
    if (mark.kind == FigureMarkKind::kLine) labels.insert(mark.label);
  }
  return labels;
}

TEST(Figures, EveryGeometryOrCoordinateItemHasOne) {
  static const std::regex geometric(
      R"([Tt]riangle|angle [A-Z]\b|[Pp]arallel|xy-plane|[Cc]ircles? [A-Z]\b)");
  std::size_t figures = 0;
  for (const auto& [section, item] : items()) {
    SCOPED_TRACE(section + " item " + std::to_string(item->number));
    const std::string stem = flat(item->stem);
    // A stem that mentions a circle graph counts as having no geometry, even when another part of
    // the pattern matches it.
    const bool names_geometry =
        std::regex_search(stem, geometric) && stem.find("circle graph") == std::string::npos;
    // The check works both ways: a geometric stem without a figure fails, and so does a figure on
    // an item whose stem names no geometry.
    EXPECT_EQ(item->figure.has_value(), names_geometry) << stem;
    figures += item->figure.has_value();
  }
  // Without a lower bound the test would pass on a book with no items or no geometric stems.
  EXPECT_GE(figures, 7u);
}

TEST(Figures, LabelWhatTheStemNames) {
  for (const auto& [section, item] : items()) {
    if (!item->figure) continue;
    SCOPED_TRACE(section + " item " + std::to_string(item->number));
    const std::set<std::string> labels = figure_labels(*item->figure);
    for (const std::string& name : stem_names(flat(item->stem)))
      EXPECT_TRUE(labels.contains(name)) << name << " is named in the stem";
    // The label is searched together with the closing tag and the bracket before it, so it must be
    // a whole text element; a bare "A" could be found in almost any markup.
    const std::string html = figure_html(*item->figure);
    for (const std::string& label : labels)
      EXPECT_NE(html.find(">" + label + "</text>"), std::string::npos) << label;
    // The note must appear when the figure is not to scale and be absent when it is.
    EXPECT_EQ(html.find("not drawn to scale") != std::string::npos, !item->figure->to_scale);
  }
}

TEST(Figures, HoldTheStatedCoordinatesLengthsAndAngles) {
  static const std::regex coordinates(R"(\b([A-Z])\((-?\d+), (-?\d+)\))");
  // Equal lengths may be chained: "AB = BC = 5" gives "AB = BC" as the first group and "5" as the
  // second.
  static const std::regex lengths(R"(\b([A-Z]{2}(?: = [A-Z]{2})*) = (\d+)\b)");
  static const std::regex angles(R"(angle ([A-Z]) measures (\d+)deg)");
  static const std::regex right_angles(R"(angle ([A-Z]) is a right angle)");
  static const std::regex measures(R"(measures (\d+)deg)");
  for (const auto& [section, item] : items()) {
    if (!item->figure) continue;
    const Figure& figure = *item->figure;
    SCOPED_TRACE(section + " item " + std::to_string(item->number));
    const std::string stem = flat(item->stem);
    for (std::sregex_iterator it(stem.begin(), stem.end(), coordinates), end; it != end; ++it) {
      const FigurePoint* point = figure.point((*it)[1]);
      // ASSERT rather than EXPECT, because the next lines read through the pointer.
      ASSERT_NE(point, nullptr) << (*it)[0];
      EXPECT_EQ(point->x, std::stod((*it)[2])) << (*it)[0];
      EXPECT_EQ(point->y, std::stod((*it)[3])) << (*it)[0];
    }
    for (std::sregex_iterator it(stem.begin(), stem.end(), lengths), end; it != end; ++it) {
      const std::string chain = (*it)[1];
      // Each link of the chain takes five characters, two letters and " = ". In "AB = BC" the
      // pairs start at 0 and 5, and the next step, 10, is past the end.
      for (std::size_t at = 0; at < chain.size(); at += 5) {
        const std::string a(1, chain[at]), b(1, chain[at + 1]);
        SCOPED_TRACE(a + b + " = " + (*it)[2].str());
        bool labeled = false;
        // Comparing sets of end points makes their order irrelevant, so a segment stored as B, A
        // answers for AB. A matching segment must carry the stated number even in a figure drawn
        // to scale.
        for (const FigureMark& mark : figure.marks) {
          if (mark.kind == FigureMarkKind::kSegment &&
              std::set<std::string>(mark.points.begin(), mark.points.end()) ==
                  std::set<std::string>{a, b}) {
            EXPECT_EQ(mark.label, (*it)[2].str());
            labeled = !mark.label.empty();
          }
        }
        // To scale, the distance between the points proves the length and a label is optional;
        // otherwise only the label can state it.
        if (figure.to_scale) {
          EXPECT_NEAR(distance(*figure.point(a), *figure.point(b)), std::stod((*it)[2]), 0.01);
        } else {
          EXPECT_TRUE(labeled) << "a figure not to scale labels the stated length";
        }
      }
    }
    // A stated radius is a circle's label, or its radius where the figure is to scale; a circle
    // "through" a point passes through it.
    static const std::regex radius(R"(radius (\d+))");
    // The first group is the center and the second the point on the circle.
    static const std::regex through(R"(center at ([A-Z])\(.*passes through the point ([A-Z]))");
    for (std::sregex_iterator it(stem.begin(), stem.end(), radius), end; it != end; ++it) {
      bool drawn = false;
      for (const FigureMark& mark : figure.marks) {
        // One matching circle is enough, by its label or, to scale, by its radius.
        drawn |= mark.kind == FigureMarkKind::kCircle &&
                 (mark.label == (*it)[1].str() ||
                  (figure.to_scale && std::abs(mark.radius - std::stod((*it)[1])) < 0.01));
      }
      EXPECT_TRUE(drawn) << (*it)[0];
    }
    std::smatch circle;
    if (std::regex_search(stem, circle, through)) {
      bool passes = false;
      for (const FigureMark& mark : figure.marks) {
        // The first point of a circle mark is taken as its center. With center (1, 1) and a point
        // (4, 5) the radius has to be 5.
        passes |= mark.kind == FigureMarkKind::kCircle && mark.points[0] == circle[1] &&
                  std::abs(mark.radius -
                           distance(*figure.point(circle[1]), *figure.point(circle[2]))) < 0.01;
      }
      EXPECT_TRUE(passes) << circle[0];
    }
    std::set<std::string> angle_labels;
    for (const FigureMark& mark : figure.marks) {
      if (mark.kind != FigureMarkKind::kAngle) continue;
      angle_labels.insert(mark.label);
      if (figure.to_scale) {
        // The vertex is the middle one of the three points, as degrees() expects.
        const double drawn = degrees(*figure.point(mark.points[0]),
                                     *figure.point(mark.points[1]),
                                     *figure.point(mark.points[2]));
        // std::stod stops at the first character that is no part of a number, so "40deg" is read
        // as 40.
        EXPECT_NEAR(drawn, std::stod(mark.label), 0.5) << mark.label;
      }
    }
    // This covers angles named in any way, such as by three letters, and asks only for the label.
    // The next loop also ties the label to its vertex when the stem names the angle by one letter.
    for (std::sregex_iterator it(stem.begin(), stem.end(), measures), end; it != end; ++it)
      EXPECT_TRUE(angle_labels.contains((*it)[1].str() + "deg")) << (*it)[0];
    for (std::sregex_iterator it(stem.begin(), stem.end(), angles), end; it != end; ++it) {
      bool marked = false;
      for (const FigureMark& mark : figure.marks) {
        marked |= mark.kind == FigureMarkKind::kAngle && mark.points[1] == (*it)[1] &&
                  mark.label == (*it)[2].str() + "deg";
      }
      EXPECT_TRUE(marked) << (*it)[0];
    }
    for (std::sregex_iterator it(stem.begin(), stem.end(), right_angles), end; it != end; ++it) {
      bool marked = false;
      for (const FigureMark& mark : figure.marks) {
        // Any right-angle mark at the stated vertex will do, but to scale each such mark in the
        // figure is measured, whatever its vertex.
        marked |= mark.kind == FigureMarkKind::kRightAngle && mark.points[1] == (*it)[1];
        if (mark.kind == FigureMarkKind::kRightAngle && figure.to_scale) {
          EXPECT_NEAR(degrees(*figure.point(mark.points[0]),
                              *figure.point(mark.points[1]),
                              *figure.point(mark.points[2])),
                      90,
                      0.5);
        }
      }
      EXPECT_TRUE(marked) << (*it)[0];
    }
  }
}

TEST(Figures, HaveATextAlternativeFromTheirData) {
  // The raw string needs its own delimiter because the pattern itself contains a parenthesis
  // followed by a quote.
  static const std::regex alternative(R"re(<svg [^>]*role="img" aria-label="([^"]+)")re");
  for (const auto& [section, item] : items()) {
    if (!item->figure) continue;
    const Figure& figure = *item->figure;
    SCOPED_TRACE(section + " item " + std::to_string(item->number));
    const std::string html = figure_html(figure);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(html, found, alternative));
    const std::string text = found[1];
    for (const FigurePoint& point : figure.points) {
      if (!point.labeled) continue;
      EXPECT_NE(text.find(point.name), std::string::npos) << point.name << " in " << text;
      // With axes, the text must also place the point, in the form "P at (3, -2)". The casts drop
      // the decimals that std::to_string would print for a double.
      if (figure.axes) {
        const std::string at = "(" + std::to_string(static_cast<int>(point.x)) + ", " +
                               std::to_string(static_cast<int>(point.y)) + ")";
        EXPECT_NE(text.find(point.name + " at " + at), std::string::npos) << at << " in " << text;
      }
    }
    for (const FigureMark& mark : figure.marks) {
      std::string label = mark.label;
      // The text spells the unit out: "40deg" is looked for as "40 degrees". A mark with an empty
      // label passes, since an empty string is found anywhere.
      if (label.ends_with("deg")) label.replace(label.size() - 3, 3, " degrees");
      EXPECT_NE(text.find(label), std::string::npos) << label << " in " << text;
    }
  }
}

// The numbers of the y-axis stand left of their ticks, a minus sign clear of the tick.
TEST(FigureAxes, TickNumbersEndClearOfTheYAxis) {
  Figure plane;
  plane.axes = true;
  plane.x_min = plane.y_min = -4;
  plane.x_max = plane.y_max = 7;
  plane.points.push_back({"P", 1, 1, true, true});
  const std::string svg = figure_html(plane);
  std::smatch axis;
  // The two axis lines must follow each other directly, the line break being part of the pattern.
  // The first gives the height of the x-axis, the second the horizontal place of the y-axis.
  ASSERT_TRUE(std::regex_search(
      svg,
      axis,
      std::regex(R"re(<line class="axis" x1="[-\d.]+" y1="([-\d.]+)" x2="[-\d.]+" y2="[-\d.]+"/>
<line class="axis" x1="([-\d.]+)")re")));
  const double x_axis_y = std::stod(axis[1]), y_axis_x = std::stod(axis[2]);
  constexpr double kFontSize = 11, kTickHalf = 3, kClearance = 2;
  // The minus sign is several bytes long in UTF-8 and std::regex works on bytes, so it is grouped
  // to make the question mark apply to all of it.
  static const std::regex number(
      R"re(<text class="label" x="([-\d.]+)" y="([-\d.]+)" text-anchor="(\w+)">((?:−)?\d+)</text>)re");
  std::size_t checked = 0;
  for (std::sregex_iterator it(svg.begin(), svg.end(), number), end; it != end; ++it) {
    // The numbers of the x-axis stand on one line under it.
    if (std::abs(std::stod((*it)[2]) - (x_axis_y + 15)) < 0.05) continue;
    const std::string text = (*it)[4];
    // The width is an estimate of 0.6 of the font size per character. The minus sign takes three
    // bytes, hence the 2 subtracted: "−4" is four bytes but two characters, about 13.2 wide.
    const double width =
        static_cast<double>(text.starts_with("−") ? text.size() - 2 : text.size()) * 0.6 *
        kFontSize;
    const std::string anchor = (*it)[3];
    // The x attribute is the right edge, the middle or the left edge of the text, depending on its
    // anchor.
    const double right = std::stod((*it)[1]) + (anchor == "end"      ? 0
                                                : anchor == "middle" ? width / 2
                                                                     : width);
    EXPECT_LE(right, y_axis_x - kTickHalf - kClearance) << (*it)[0];
    ++checked;
  }
  EXPECT_EQ(checked, 5u);  // the even ticks of a long axis: -4, -2, 2, 4 and 6
}

}  // namespace
}  // namespace practicebook
