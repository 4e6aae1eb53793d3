// The diagrams the explanations draw show the figure the book prints for the item: each of its
// points, segments, lines, circles and axes where the figure's own data puts them on the
// screen, nothing else drawn, and its labels in the frame's text beside what they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/Diagnostics.h"
#include "course/BundledCourse.h"
#include "course/CourseFixture.h"
#include "coursec/Diagrams.h"
#include "pc/Machine.h"
#include "practicebook/BookSource.h"
#include "runtime/core/Runtime.h"

namespace course_test {
namespace {

// Where an item's figure stands on the screen of its explanation (graphics mode 4): the dot of
// the figure's origin and the dots a unit across. A unit up is 4/5 of that, as CIRCLE draws a
// round circle on the mode's taller dots.
struct Placement {
  const char* section;
  int item;
  int frame;
  double origin_row;
  double origin_column;
  double dots_per_unit;
};

void PrintTo(const Placement& placement, std::ostream* out) {
  *out << placement.section << " " << placement.item;
}

constexpr Placement kPlacements[] = {
    {"I", 14, 17, 54, 248, 8},
    {"I", 19, 24, 80, 224, 18},
    {"I", 29, 37, 96, 216, 12},
    {"V", 8, 347, 64, 72, 20},
    {"V", 30, 369, 72, 24, 6},
};

constexpr double kUpPerAcross = 0.8;
// How far a drawn dot may lie from where the figure puts it.
constexpr double kDotTolerance = 2.0;
// How far a label's cell may stand from what it names.
constexpr double kLabelReach = 20.0;
// Dots near a vertex with an angle or right-angle mark: the screen marks the angle its own way.
constexpr double kAngleMarkReach = 10.0;

struct Dot {
  double row;
  double column;
};

double distance(Dot a, Dot b) { return std::hypot(a.row - b.row, a.column - b.column); }

// Distance from p to the segment ab (to the whole line through them when `whole_line`).
double distance_to_segment(Dot p, Dot a, Dot b, bool whole_line) {
  const double dr = b.row - a.row, dc = b.column - a.column;
  const double length_squared = dr * dr + dc * dc;
  if (length_squared == 0) return distance(p, a);
  double t = ((p.row - a.row) * dr + (p.column - a.column) * dc) / length_squared;
  if (!whole_line) t = std::clamp(t, 0.0, 1.0);
  return distance(p, {a.row + t * dr, a.column + t * dc});
}

// The figure's shapes in screen dots.
struct Shape {
  enum class Kind { kSegment, kLine, kCircle, kDisc, kAngleMark } kind;
  Dot a{};
  Dot b{};
  double radius = 0;  // across, in dots

  double distance_from(Dot p) const {
    switch (kind) {
      case Kind::kSegment:
        return distance_to_segment(p, a, b, false);
      case Kind::kLine:
        return distance_to_segment(p, a, b, true);
      case Kind::kCircle: {
        // Along the ray from the centre: from p to where the ray meets the circle.
        const double across = std::hypot((p.row - a.row) / kUpPerAcross, p.column - a.column);
        if (across == 0) return radius * kUpPerAcross;
        return distance(p, a) * std::abs(1 - radius / across);
      }
      case Kind::kDisc:
        return std::max(0.0, distance(p, a) - radius);
      case Kind::kAngleMark:
        return std::max(0.0, distance(p, a) - kAngleMarkReach);
    }
    return 0;
  }
  // Points along the shape that must be drawn.
  std::vector<Dot> samples() const {
    std::vector<Dot> points;
    if (kind == Kind::kSegment || kind == Kind::kLine) {
      const int steps = std::max(1, static_cast<int>(distance(a, b) / 3));
      for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        points.push_back({a.row + t * (b.row - a.row), a.column + t * (b.column - a.column)});
      }
    } else if (kind == Kind::kCircle) {
      for (int degrees = 0; degrees < 360; degrees += 10) {
        const double angle = degrees * 3.14159265358979 / 180;
        points.push_back(
            {a.row + kUpPerAcross * radius * std::sin(angle), a.column + radius * std::cos(angle)});
      }
    } else if (kind == Kind::kDisc) {
      points.push_back(a);
    }
    return points;
  }
};

// A label and the dot it belongs beside.
struct Label {
  std::string text;
  Dot near;
};

const practicebook::Book& bundled_book() {
  static const practicebook::Book book = [] {
    content::Diagnostics diagnostics;
    return practicebook::read_book(
        std::filesystem::path(BUBBLESHEET_SOURCE_DIR) / "content", {true}, diagnostics);
  }();
  return book;
}

const practicebook::Figure* figure_of(const std::string& section, int number) {
  for (const practicebook::Section& s : bundled_book().sections) {
    if (s.name != section) continue;
    for (const practicebook::Item* item : s.items()) {
      if (item->number == number && item->figure) return &*item->figure;
    }
  }
  return nullptr;
}

// The label as the screen writes it: its number without a degree sign.
std::string screen_label(std::string label) {
  if (label.ends_with("deg")) label.resize(label.size() - 3);
  return label;
}

struct Expected {
  std::vector<Shape> shapes;
  std::vector<Label> labels;
};

Expected expected_on_screen(const practicebook::Figure& figure, const Placement& placement) {
  const auto at = [&placement](const practicebook::FigurePoint& point) {
    return Dot{placement.origin_row - point.y * placement.dots_per_unit * kUpPerAcross,
               placement.origin_column + point.x * placement.dots_per_unit};
  };
  Expected expected;
  if (figure.axes) {
    const auto place = [&](double x, double y) { return at({"", x, y}); };
    expected.shapes.push_back(
        {Shape::Kind::kSegment, place(figure.x_min, 0), place(figure.x_max, 0)});
    expected.shapes.push_back(
        {Shape::Kind::kSegment, place(0, figure.y_min), place(0, figure.y_max)});
  }
  for (const practicebook::FigurePoint& point : figure.points) {
    if (point.dot) expected.shapes.push_back({Shape::Kind::kDisc, at(point), {}, 3});
    if (point.labeled) expected.labels.push_back({point.name, at(point)});
  }
  for (const practicebook::FigureMark& mark : figure.marks) {
    const auto point = [&](std::size_t i) { return at(*figure.point(mark.points[i])); };
    switch (mark.kind) {
      case practicebook::FigureMarkKind::kSegment: {
        expected.shapes.push_back({Shape::Kind::kSegment, point(0), point(1)});
        const Dot a = point(0), b = point(1);
        if (!mark.label.empty()) {
          expected.labels.push_back(
              {screen_label(mark.label), {(a.row + b.row) / 2, (a.column + b.column) / 2}});
        }
        break;
      }
      case practicebook::FigureMarkKind::kLine:
        expected.shapes.push_back({Shape::Kind::kLine, point(0), point(1)});
        expected.labels.push_back({mark.label, point(1)});
        break;
      case practicebook::FigureMarkKind::kCircle: {
        const Dot c = point(0);
        const double radius = mark.radius * placement.dots_per_unit;
        expected.shapes.push_back({Shape::Kind::kCircle, c, {}, radius});
        // A label names a radius drawn to the right, the label under its middle.
        if (!mark.label.empty()) {
          expected.shapes.push_back({Shape::Kind::kSegment, c, {c.row, c.column + radius}});
          expected.labels.push_back({screen_label(mark.label), {c.row, c.column + radius / 2}});
        }
        break;
      }
      case practicebook::FigureMarkKind::kAngle:
      case practicebook::FigureMarkKind::kRightAngle:
        expected.shapes.push_back({Shape::Kind::kAngleMark, point(1)});
        if (!mark.label.empty()) expected.labels.push_back({screen_label(mark.label), point(1)});
        break;
    }
  }
  return expected;
}

// The bundled course started, its frames ready to show.
struct BundledScreen {
  BundledScreen() : folder(copy_of_bundled_course("figures")), pc(folder), rt(pc.machine) {
    rt.startup("VUR4");
  }
  ~BundledScreen() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  pc::ScriptedMachine pc;
  runtime::Runtime rt;
};

std::string where(Dot dot) {
  std::ostringstream out;
  out << "(" << std::lround(dot.row) << ", " << std::lround(dot.column) << ")";
  return out.str();
}

class DiagramFigures : public ::testing::TestWithParam<Placement> {};

TEST_P(DiagramFigures, ShowTheBooksFigure) {
  if (bundled_course_folder().empty()) GTEST_SKIP() << "the bundled course is not built";
  const Placement& placement = GetParam();
  const practicebook::Figure* figure = figure_of(placement.section, placement.item);
  ASSERT_NE(figure, nullptr);
  const Expected expected = expected_on_screen(*figure, placement);
  content::Diagnostics diagnostics;
  const coursec::Diagrams diagrams = coursec::Diagrams::read(
      std::string(BUBBLESHEET_SOURCE_DIR) + "/content/diagrams.txt", "diagrams.txt", diagnostics);
  ASSERT_FALSE(diagnostics.failed());

  // The drawing alone, on an empty screen.
  BundledScreen drawing;
  drawing.rt.execute("SETMOD", "4");
  for (const coursec::Diagram* statement : diagrams.of(placement.frame)) {
    if (statement->mnemonic == "RADICL") continue;  // part of the text, not of the figure
    drawing.rt.execute(statement->mnemonic, statement->fields);
  }
  const pc::Video& video = drawing.pc.machine.video();
  std::vector<Dot> drawn;
  for (int row = 0; row < 200; ++row) {
    for (int column = 0; column < 320; ++column) {
      if (video.read_dot(row, column) != 0)
        drawn.push_back({static_cast<double>(row), static_cast<double>(column)});
    }
  }
  for (const Shape& shape : expected.shapes) {
    for (const Dot& sample : shape.samples()) {
      const bool near = std::any_of(drawn.begin(), drawn.end(), [&sample](const Dot& dot) {
        return distance(dot, sample) <= kDotTolerance;
      });
      EXPECT_TRUE(near) << "nothing drawn at " << where(sample);
    }
  }
  for (const Dot& dot : drawn) {
    const bool in_figure =
        std::any_of(expected.shapes.begin(), expected.shapes.end(), [&dot](const Shape& shape) {
          return shape.distance_from(dot) <= kDotTolerance;
        });
    EXPECT_TRUE(in_figure) << "a dot at " << where(dot) << " that the figure does not draw";
  }

  // The labels, in the frame's text.
  BundledScreen text;
  text.rt.execute("SETMOD", "4");
  text.rt.execute("DSPLAY", "1,1,3,0,H,2," + std::to_string(placement.frame));
  for (const Label& label : expected.labels) {
    double nearest = 1e9;
    for (int row = 0; row < 25; ++row) {
      const std::string line = CourseRun::row_text(text.pc.machine.video(), row);
      for (std::size_t at = line.find(label.text); at != std::string::npos;
           at = line.find(label.text, at + 1)) {
        // The label alone, not a letter of a word.
        const std::size_t end = at + label.text.size();
        if ((at > 0 && std::isalnum(static_cast<unsigned char>(line[at - 1]))) ||
            (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end])))) {
          continue;
        }
        const double middle = static_cast<double>(at) + static_cast<double>(label.text.size()) / 2;
        const Dot centre{row * 8.0 + 3.5, middle * 8};
        nearest = std::min(nearest, distance(centre, label.near));
      }
    }
    EXPECT_LE(nearest, kLabelReach) << "label " << label.text << " for " << where(label.near);
  }
}

INSTANTIATE_TEST_SUITE_P(Items, DiagramFigures, ::testing::ValuesIn(kPlacements),
                         [](const auto& test) {
                           return std::string(test.param.section) + std::to_string(test.param.item);
                         });

}  // namespace
}  // namespace course_test
