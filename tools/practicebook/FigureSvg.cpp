#include "practicebook/FigureSvg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "practicebook/HtmlText.h"
#include "practicebook/ValueAxis.h"

namespace practicebook {
namespace {

// The drawing's width in SVG units and its margin for labels; the height follows the data.
constexpr double kWidth = 240;
constexpr double kMargin = 30;
constexpr double kMaxHeight = 200;

// A position or a direction, for the most part in SVG units, where y grows downwards.
struct Vec {
  double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
double length(Vec a) { return std::hypot(a.x, a.y); }
// A zero vector has no direction, so it yields straight up (y is negative upwards in SVG). Labels
// thus still get a place when a point coincides with its center.
Vec unit(Vec a) {
  const double l = length(a);
  return l > 0 ? a * (1 / l) : Vec{0, -1};
}

// Rounds to a tenth of a unit before printing: 12.34 becomes 123.4, then 123, then 12.3.
std::string num(double value) { return format_number(std::round(value * 10) / 10); }

// Labels are SVG text whose content is the notation of mathematics, typeset as tspans would
// not be: plain text with the signs of the notation (50deg as 50°, pi as π).
std::string label_text(const std::string& label) { return line_html(label, TextKind::kProse); }

// A label as words read it: 50deg as 50 degrees, sqrt(3) as square root of 3.
std::string spoken(std::string label) {
  for (const auto& [notation, words] :
       {std::pair<std::string, std::string>{"deg", " degrees"}, {"sqrt", "square root of "}}) {
    for (auto at = label.find(notation); at != std::string::npos;
         at = label.find(notation, at + words.size())) {
      label.replace(at, notation.size(), words);
    }
  }
  return label;
}

// The names of a mark's points, or nothing when one of them is a place left unlabeled.
std::string named(const Figure& figure, const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    const FigurePoint* point = figure.point(name);
    if (point == nullptr || !point->labeled) return "";
    text += name;
  }
  return text;
}

// A mark as `kind NAMES`, or `a kind` where its points have no labels.
std::string mark_name(const Figure& figure, const FigureMark& mark, const std::string& kind) {
  const std::string names = named(figure, mark.points);
  if (!names.empty()) return kind + " " + names;
  return (kind.front() == 'a' ? "an " : "a ") + kind;
}

// What the figure shows, in words, for a reader who cannot see it: the plane and its
// points with their coordinates, or the points, and every mark with its label.
std::string figure_description(const Figure& figure) {
  std::vector<std::string> parts;
  if (figure.axes) {
    parts.push_back("the xy-plane, x from " + num(figure.x_min) + " to " + num(figure.x_max) +
                    " and y from " + num(figure.y_min) + " to " + num(figure.y_max));
  }
  std::string points;
  for (const FigurePoint& point : figure.points) {
    if (!point.labeled) continue;
    points += (points.empty() ? "" : ", ") + point.name;
    if (figure.axes) points += " at (" + num(point.x) + ", " + num(point.y) + ")";
  }
  if (!points.empty()) parts.push_back("points " + points);
  for (const FigureMark& mark : figure.marks) {
    const std::string label = mark.label.empty() ? "" : ", labeled " + spoken(mark.label);
    switch (mark.kind) {
      case FigureMarkKind::kSegment:
        parts.push_back(mark_name(figure, mark, "segment") + label);
        break;
      case FigureMarkKind::kLine: {
        const std::string through = named(figure, mark.points);
        parts.push_back(
            (mark.label.empty() ? "a line" : "line " + spoken(mark.label)) +
            (through.empty() ? "" : " through " + mark.points[0] + " and " + mark.points[1]));
        break;
      }
      case FigureMarkKind::kCircle:
        parts.push_back("circle with center " + mark.points[0] + label);
        break;
      case FigureMarkKind::kAngle:
        parts.push_back(mark_name(figure, mark, "angle") + label);
        break;
      case FigureMarkKind::kRightAngle:
        parts.push_back(mark_name(figure, mark, "right angle"));
        break;
    }
  }
  std::string text = "Figure:";
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? " " : "; ") + parts[i];
  return text + (figure.to_scale ? "." : ". Not drawn to scale.");
}

class FigureDrawing {
 public:
  explicit FigureDrawing(const Figure& figure) : figure_(figure) { fit(); }

  std::string svg() {
    std::string out =
        "<svg class=\"figure-svg\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
        num(kWidth) + " " + num(height_) + "\" width=\"" + num(kWidth) + "\" height=\"" +
        num(height_) + "\" role=\"img\" aria-label=\"" + escape_html(figure_description(figure_)) +
        "\">\n";
    if (figure_.axes) out += axes();
    for (const FigureMark& mark : figure_.marks) out += this->mark(mark);
    for (const FigurePoint& point : figure_.points) out += this->point(point);
    return out + "</svg>\n";
  }

 private:
  // Scales the data into the drawing, the same scale both ways, y upwards.
  void fit() {
    // Without axes the bounds start inverted, so the first included point sets all four. With axes
    // they start at the axis ranges and only widen if something lies outside.
    double x0 = figure_.axes ? figure_.x_min : 1e300, x1 = figure_.axes ? figure_.x_max : -1e300;
    double y0 = figure_.axes ? figure_.y_min : 1e300, y1 = figure_.axes ? figure_.y_max : -1e300;
    const auto include = [&](double x, double y, double r) {
      x0 = std::min(x0, x - r);
      x1 = std::max(x1, x + r);
      y0 = std::min(y0, y - r);
      y1 = std::max(y1, y + r);
    };
    for (const FigurePoint& point : figure_.points) include(point.x, point.y, 0);
    for (const FigureMark& mark : figure_.marks) {
      if (mark.kind == FigureMarkKind::kCircle) {
        const FigurePoint* center = figure_.point(mark.points[0]);
        // A circle needs room for its whole extent, not just its center.
        include(center->x, center->y, mark.radius);
      }
    }
    // The bounds are still inverted when there are no axes and no points; they collapse to the
    // origin.
    if (x0 > x1) x0 = x1 = y0 = y1 = 0;
    // The tiny minimum prevents a division by zero when the points lie on one horizontal or
    // vertical line; the other span then decides the scale.
    const double span_x = std::max(x1 - x0, 1e-9), span_y = std::max(y1 - y0, 1e-9);
    // The tighter direction wins. Data 4 wide and 4 high has 180 by 140 units to fill, giving
    // min(45, 35) = 35 and a height of 4 * 35 + 60 = 200.
    scale_ = std::min((kWidth - 2 * kMargin) / span_x, (kMaxHeight - 2 * kMargin) / span_y);
    height_ = span_y * scale_ + 2 * kMargin;
    // Centers the data across the fixed width. In the 4 by 4 case, 180 / 35 - 4 is about 1.14 data
    // units to spare, and half of it, 20 SVG units, goes to the left.
    x0_ = x0 - ((kWidth - 2 * kMargin) / scale_ - span_x) / 2;
    y1_ = y1;
    // Must come last: the centers are computed with at(), which reads the scale and offsets set
    // above.
    find_centers();
  }

  // The center of each point's own shape: the points that marks join to it, directly or not
  // (two triangles side by side each set their labels outside themselves).
  void find_centers() {
    // Each point names a parent in its group, and a point that is its own parent is the group's
    // root. All start alone.
    std::map<std::string, std::string> shape;
    for (const FigurePoint& point : figure_.points) shape[point.name] = point.name;
    const auto root = [&](std::string name) {
      while (shape[name] != name) name = shape[name];
      return name;
    };
    for (const FigureMark& mark : figure_.marks) {
      // Joins the group of each named point to that of the mark's first point. After segments A B
      // and B C, B and C both lead to A, so the three share one center. A circle names only its
      // center and joins nothing.
      for (const std::string& name : mark.points) shape[root(name)] = root(mark.points.front());
    }
    std::map<std::string, std::pair<Vec, double>> sums;
    for (const FigurePoint& point : figure_.points) {
      auto& [sum, count] = sums[root(point.name)];
      sum = sum + at(point);
      count += 1;
    }
    for (const FigurePoint& point : figure_.points) {
      const auto& [sum, count] = sums[root(point.name)];
      // The mean position of the group in SVG units. The count is at least 1, since every point
      // was added to its own group in the loop before.
      centers_[point.name] = sum * (1 / count);
    }
  }

  Vec center_of(const std::string& name) const { return centers_.at(name); }

  // Data to SVG units: `y1_`, the highest data value, lands on the top margin, and lower values
  // land further down.
  Vec at(double x, double y) const {
    return {kMargin + (x - x0_) * scale_, kMargin + (y1_ - y) * scale_};
  }
  Vec at(const FigurePoint& point) const { return at(point.x, point.y); }
  Vec at(const std::string& name) const { return at(*figure_.point(name)); }

  static std::string text(Vec where, const std::string& label, const char* extra = "",
                          const char* anchor = "middle") {
    return "<text class=\"label\" x=\"" + num(where.x) + "\" y=\"" + num(where.y + 4) +
           "\" text-anchor=\"" + anchor + "\"" + extra + ">" + label_text(label) + "</text>\n";
  }
  // A name of one small letter stands for a variable or a line, as x, y and t: in italics, as
  // the text sets it; capitals name points and stand upright.
  static const char* style(const std::string& name) {
    return name.size() == 1 && std::islower(static_cast<unsigned char>(name[0])) != 0
               ? " font-style=\"italic\""
               : "";
  }
  static std::string line(Vec a, Vec b, const char* css) {
    return "<line class=\"" + std::string(css) + "\" x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) +
           "\" x2=\"" + num(b.x) + "\" y2=\"" + num(b.y) + "\"/>\n";
  }

  // A label outside the figure: away from the center of the point's shape.
  static Vec outward(Vec where, Vec center, double distance) {
    return where + unit(where - center) * distance;
  }

  // An unlabeled point draws nothing, yet it has already counted in the fit and in its group's
  // center. A dot has its name up and to the right; other points have theirs 11 units outward.
  std::string point(const FigurePoint& point) const {
    if (!point.labeled) return "";
    const Vec where = at(point);
    std::string out;
    if (point.dot) {
      out += "<circle class=\"dot\" cx=\"" + num(where.x) + "\" cy=\"" + num(where.y) +
             "\" r=\"2.5\"/>\n";
      return out + text(where + Vec{9, -8}, point.name, style(point.name));
    }
    return out + text(outward(where, center_of(point.name), 11), point.name);
  }

  std::string mark(const FigureMark& mark) const {
    switch (mark.kind) {
      case FigureMarkKind::kSegment: {
        const Vec a = at(mark.points[0]), b = at(mark.points[1]);
        std::string out = line(a, b, "stroke");
        if (mark.label.empty()) return out;
        const Vec middle = (a + b) * 0.5;
        // A perpendicular to the segment, turned round if a step along it comes nearer to the
        // group's center. For a segment on its own the center is its middle, so neither side is
        // nearer and the first choice stays: above, when the first point is on the left.
        Vec normal = unit(Vec{b.y - a.y, a.x - b.x});
        const Vec center = center_of(mark.points[0]);
        if (length(middle + normal - center) < length(middle - center)) normal = normal * -1;
        return out + text(middle + normal * 10, mark.label);
      }
      case FigureMarkKind::kLine: {
        const Vec a = at(mark.points[0]), b = at(mark.points[1]);
        // The stroke runs 14 units past both points to show that the line goes on, and the label
        // stands 8 units beyond the end after the second point.
        const Vec along = unit(b - a) * 14;
        return line(a - along, b + along, "stroke") +
               text(b + along + unit(b - a) * 8, mark.label, style(mark.label));
      }
      case FigureMarkKind::kCircle: {
        const Vec c = at(mark.points[0]);
        std::string out = "<circle class=\"stroke\" cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) +
                          "\" r=\"" + num(mark.radius * scale_) + "\" fill=\"none\"/>\n";
        if (mark.label.empty()) return out;
        // A labeled circle also gets a radius drawn to the right, with the label just below its
        // middle; without a label only the outline is drawn.
        const Vec end = c + Vec{mark.radius * scale_, 0};
        return out + line(c, end, "stroke") + text((c + end) * 0.5 + Vec{0, 9}, mark.label);
      }
      case FigureMarkKind::kAngle:
        return angle(mark);
      case FigureMarkKind::kRightAngle: {
        const Vec b = at(mark.points[1]);
        // Steps of 8 units along both arms give the two ends of the corner sign, and their sum
        // gives its outer corner.
        const Vec u = unit(at(mark.points[0]) - b) * 8, v = unit(at(mark.points[2]) - b) * 8;
        const Vec p = b + u, q = b + u + v, r = b + v;
        return "<polyline class=\"stroke\" fill=\"none\" points=\"" + num(p.x) + "," + num(p.y) +
               " " + num(q.x) + "," + num(q.y) + " " + num(r.x) + "," + num(r.y) + "\"/>\n";
      }
    }
    return "";
  }

  // An arc inside the angle at the middle point, its label on the bisector.
  std::string angle(const FigureMark& mark) const {
    const Vec b = at(mark.points[1]);
    const Vec u = unit(at(mark.points[0]) - b), v = unit(at(mark.points[2]) - b);
    constexpr double kArc = 16;
    const Vec start = b + u * kArc, end = b + v * kArc;
    // The sign tells which way to turn from the first arm to the second. With y downwards,
    // positive is clockwise, which is SVG's sweep flag 1. For arms right (1, 0) and up (0, -1) it
    // is -1, so the flag is 0. The large-arc flag stays 0, so the arc is the smaller one and the
    // order of the arms does not change the angle shown.
    const double cross = u.x * v.y - u.y * v.x;
    const std::string path = "<path class=\"stroke\" fill=\"none\" d=\"M" + num(start.x) + "," +
                             num(start.y) + " A" + num(kArc) + "," + num(kArc) + " 0 0," +
                             (cross > 0 ? "1 " : "0 ") + num(end.x) + "," + num(end.y) + "\"/>\n";
    // The sum of two unit vectors lies on the bisector. If the arms are exactly opposite the sum
    // is zero, and unit() sends the label upwards.
    return path + text(b + unit(u + v) * (kArc + 13), mark.label);
  }

  std::string axes() const {
    std::string out;
    const Vec left = at(figure_.x_min, 0), right = at(figure_.x_max, 0);
    const Vec bottom = at(0, figure_.y_min), top = at(0, figure_.y_max);
    out += line(left, right, "axis") + line(bottom, top, "axis");
    out += text(right + Vec{9, 0}, "x", " font-style=\"italic\"");
    out += text(top + Vec{0, -9}, "y", " font-style=\"italic\"");
    out += text(at(0, 0) + Vec{-7, 9}, "O");
    for (double x = std::ceil(figure_.x_min); x <= figure_.x_max; ++x) {
      if (x == 0) continue;
      const Vec t = at(x, 0);
      out += line(t + Vec{0, -3}, t + Vec{0, 3}, "axis");
      if (labeled_tick(x, figure_.x_max - figure_.x_min)) out += text(t + Vec{0, 11}, tick(x));
    }
    for (double y = std::ceil(figure_.y_min); y <= figure_.y_max; ++y) {
      if (y == 0) continue;
      const Vec t = at(0, y);
      out += line(t + Vec{-3, 0}, t + Vec{3, 0}, "axis");
      // Ends clear of the tick, so that a minus sign never runs into the axis.
      if (labeled_tick(y, figure_.y_max - figure_.y_min))
        out += text(t + Vec{-6, 0}, tick(y), "", "end");
    }
    return out;
  }

  // On a long axis only the even ticks carry their numbers, so that the numbers do not touch.
  static bool labeled_tick(double value, double span) {
    return span <= 8 || std::fmod(std::abs(value), 2) == 0;
  }

  // A tick's number, a negative one with a true minus sign.
  static std::string tick(double value) { return value < 0 ? "\u2212" + num(-value) : num(value); }

  // Held by reference, so the figure must outlive the drawing.
  const Figure& figure_;
  // SVG units per data unit, the drawing's height, and the data coordinates that fall on the left
  // and top margins.
  double scale_ = 1, height_ = 0, x0_ = 0, y1_ = 0;
  std::map<std::string, Vec> centers_;
};

}  // namespace

std::string figure_html(const Figure& figure) {
  return "<figure class=\"geometry\">\n" + FigureDrawing(figure).svg() +
         (figure.to_scale ? "" : "<figcaption>Note: Figure not drawn to scale.</figcaption>\n") +
         "</figure>\n";
}

}  // namespace practicebook
