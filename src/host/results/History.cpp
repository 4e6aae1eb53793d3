#include "host/results/History.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "content/HtmlEscape.h"
#include "host/results/IsoTime.h"
#include "host/results/Pacing.h"

namespace host {
namespace {

constexpr const char* kNoAttempts =
    "bubblesheet: no results saved yet: finish a timed test and its results are kept";

std::vector<Attempt> load_oldest_first(const ResultsStore& store, std::ostream& errors) {
  std::vector<std::string> problems;
  std::vector<Attempt> attempts = store.load(problems);
  for (const std::string& problem : problems) errors << "bubblesheet: " << problem << '\n';
  std::reverse(attempts.begin(), attempts.end());
  return attempts;
}

std::string short_time(const pc::LocalTime& t) {
  std::string iso = iso_time(t);
  iso[10] = ' ';
  return iso.substr(0, 16);
}

std::string score_pair(const form::TestRecord& record, std::size_t measure) {
  if (measure >= record.measures.size()) return "-";
  const auto& m = record.measures[measure];
  return m.scaled + " (" + m.percentile + ")";
}

// "standard", or the extended time as "+50%".
std::string time_taken(const form::TestRecord& record) {
  if (record.extra_time_percent == 0) return "standard";
  return "+" + std::to_string(record.extra_time_percent) + "%";
}

// A section's time as minutes and seconds: "37:30".
std::string minutes_and_seconds(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

// A table row without the blanks its last column was padded with.
std::string trimmed_line(const char* line) {
  std::string text(line);
  while (text.size() > 1 && text[text.size() - 2] == ' ') text.erase(text.size() - 2, 1);
  return text;
}

// The scaled scores of every attempt, in words, for a reader who cannot see the chart.
std::string scores_description(const std::vector<Attempt>& attempts) {
  std::string text = "Scaled scores of every attempt";
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    text += (i == 0 ? ": attempt " : "; attempt ") + std::to_string(i + 1);
    for (const auto& measure : attempts[i].record.measures)
      text += ", " + measure.name + " " + measure.scaled;
  }
  return text + ".";
}

// Scaled scores (200 to 800) of each measure over the attempts. Each measure has its own dash
// and its points stand a little apart, so that a measure with the same scores as another is
// not hidden under it.
void line_chart(std::ostringstream& html, const std::vector<Attempt>& attempts, std::size_t shown) {
  constexpr int kWidth = 640, kHeight = 260, kLeft = 50, kRight = 20, kTop = 20, kBottom = 40;
  constexpr const char* kColours[] = {"#1f5fbf", "#c0392b", "#2e8b57"};
  constexpr const char* kDashes[] = {"none", "9 5", "2 4"};
  constexpr int kPointApart = 7;
  const int plot_w = kWidth - kLeft - kRight, plot_h = kHeight - kTop - kBottom;
  const auto x_of = [&](std::size_t i) {
    return kLeft + (attempts.size() < 2
                        ? plot_w / 2
                        : static_cast<int>(i) * plot_w / static_cast<int>(attempts.size() - 1));
  };
  const auto y_of = [&](int scaled) {
    return kTop + (800 - std::clamp(scaled, 200, 800)) * plot_h / 600;
  };
  html << "<svg class=\"chart\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
       << "\" role=\"img\" aria-label=\"" << content::escape_html(scores_description(attempts))
       << "\">\n";
  for (int s = 200; s <= 800; s += 100) {
    html << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << y_of(s)
         << "\" y2=\"" << y_of(s) << "\" stroke=\"#ccc\"/><text x=\"" << kLeft - 8 << "\" y=\""
         << y_of(s) + 4 << "\" text-anchor=\"end\">" << s << "</text>\n";
  }
  // An attempt with extended time is labelled with it and drawn hollow, so that it is never
  // taken for one at the standard time.
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    const form::TestRecord& record = attempts[i].record;
    html << "<text x=\"" << x_of(i) << "\" y=\"" << kHeight - 20 << "\" text-anchor=\"middle\""
         << (i == shown ? " font-weight=\"bold\"" : "") << ">" << i + 1
         << (record.extra_time_percent == 0 ? "" : " " + time_taken(record)) << "</text>\n";
  }
  for (std::size_t m = 0; m < 3; ++m) {
    std::string points;
    const int apart = (static_cast<int>(m) - 1) * kPointApart;
    for (std::size_t i = 0; i < attempts.size(); ++i) {
      const auto& measures = attempts[i].record.measures;
      if (m >= measures.size()) continue;
      const int scaled = table_number(measures[m].scaled).value_or(200);
      const int x = x_of(i) + apart;
      points += std::to_string(x) + "," + std::to_string(y_of(scaled)) + " ";
      const bool extended = attempts[i].record.extra_time_percent != 0;
      html << "<circle cx=\"" << x << "\" cy=\"" << y_of(scaled) << "\" r=\"3.5\" fill=\""
           << (extended ? "#fff" : kColours[m]) << "\" stroke=\"" << kColours[m] << "\"/>\n";
    }
    html << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" << kColours[m]
         << "\" stroke-dasharray=\"" << kDashes[m] << "\" points=\"" << points << "\"/>\n";
    const std::string name = m < attempts[shown].record.measures.size()
                                 ? attempts[shown].record.measures[m].name
                                 : std::string();
    const int legend_x = kLeft + 150 * static_cast<int>(m);
    html << "<line x1=\"" << legend_x << "\" x2=\"" << legend_x + 24 << "\" y1=\"" << kHeight - 7
         << "\" y2=\"" << kHeight - 7 << "\" stroke-width=\"2\" stroke=\"" << kColours[m]
         << "\" stroke-dasharray=\"" << kDashes[m] << "\"/><text x=\"" << legend_x + 30 << "\" y=\""
         << kHeight - 3 << "\">" << content::escape_html(name) << "</text>\n";
  }
  html << "</svg>\n";
  if (std::any_of(attempts.begin(), attempts.end(), [](const Attempt& a) {
        return a.record.extra_time_percent != 0;
      })) {
    html << "<p>Open circles are attempts taken with extended time, labelled with it.</p>\n";
  }
}

// Right, wrong and omitted items of each type of question, as stacked bars.
void bar_chart(std::ostringstream& html, const form::TestRecord& record) {
  constexpr int kWidth = 640, kRow = 26, kLabel = 190, kTop = 10;
  constexpr int kBarWidth = kWidth - kLabel - 20;
  // The parts of each bar, in order, and the legend under them.
  struct Part {
    const char* name;
    const char* colour;
  };
  constexpr Part kParts[] = {{"right", "#2e8b57"}, {"wrong", "#c0392b"}, {"omitted", "#bbbbbb"}};
  const int height = kTop + kRow * static_cast<int>(record.types.size()) + 30;
  int most = 1;
  for (const auto& t : record.types) most = std::max(most, t.items);
  std::string description = "Right, wrong and omitted per type of question";
  for (std::size_t i = 0; i < record.types.size(); ++i) {
    const auto& t = record.types[i];
    description += (i == 0 ? ": " : "; ") + t.name + " " + std::to_string(t.right) + " right, " +
                   std::to_string(t.wrong) + " wrong, " + std::to_string(t.omitted) + " omitted";
  }
  html << "<svg class=\"chart\" viewBox=\"0 0 " << kWidth << ' ' << height
       << "\" role=\"img\" aria-label=\"" << content::escape_html(description + ".") << "\">\n";
  int y = kTop;
  for (const auto& t : record.types) {
    html << "<text x=\"" << kLabel - 8 << "\" y=\"" << y + 15 << "\" text-anchor=\"end\">"
         << content::escape_html(t.name) << "</text>\n";
    int x = kLabel;
    const int counts[] = {t.right, t.wrong, t.omitted};
    for (std::size_t part = 0; part < std::size(kParts); ++part) {
      const int count = counts[part];
      const char* colour = kParts[part].colour;
      const int w = count * kBarWidth / most;
      if (w > 0) {
        html << "<rect x=\"" << x << "\" y=\"" << y + 3 << "\" width=\"" << w
             << "\" height=\"18\" fill=\"" << colour << "\"/>\n";
        if (w > 14) {
          html << "<text x=\"" << x + w / 2 << "\" y=\"" << y + 16
               << "\" text-anchor=\"middle\" fill=\"#fff\">" << count << "</text>\n";
        }
      }
      x += w;
    }
    y += kRow;
  }
  int lx = kLabel;
  for (const auto& [name, colour] : kParts) {
    html << "<rect x=\"" << lx << "\" y=\"" << y + 8 << "\" width=\"10\" height=\"10\" fill=\""
         << colour << "\"/><text x=\"" << lx + 14 << "\" y=\"" << y + 17 << "\">" << name
         << "</text>\n";
    lx += 90;
  }
  html << "</svg>\n";
}

}  // namespace

int print_history(const ResultsStore& store, std::ostream& out, std::ostream& errors) {
  const std::vector<Attempt> attempts = load_oldest_first(store, errors);
  if (attempts.empty()) {
    errors << kNoAttempts << '\n';
    return 1;
  }
  // The number column is as wide as the highest number.
  const int number_width = std::max(4, static_cast<int>(std::to_string(attempts.size()).size()));
  char line[200];
  std::snprintf(line,
                sizeof line,
                "%*s  %-16s  %-8s  %-8s  %-13s %-13s %-13s %s\n",
                number_width,
                "#",
                "Date",
                "Course",
                "Time",
                "Verbal",
                "Quantitative",
                "Analytical",
                "Slowest type");
  out << trimmed_line(line);
  out << std::string(static_cast<std::size_t>(number_width - 4), ' ')
      << "                                              (scaled score and percentile rank)\n";
  for (std::size_t i = attempts.size(); i-- > 0;) {
    const Attempt& a = attempts[i];
    const std::string number = std::to_string(i + 1);
    std::snprintf(line,
                  sizeof line,
                  "%*s  %-16s  %-8s  %-8s  %-13s %-13s %-13s %s\n",
                  number_width,
                  number.c_str(),
                  short_time(a.started).c_str(),
                  a.record.course.substr(0, 8).c_str(),
                  time_taken(a.record).c_str(),
                  score_pair(a.record, 0).c_str(),
                  score_pair(a.record, 1).c_str(),
                  score_pair(a.record, 2).c_str(),
                  slowest_type(a.record).c_str());
    out << trimmed_line(line);
  }
  return 0;
}

std::string report_html(const std::vector<Attempt>& attempts, std::size_t shown) {
  const Attempt& a = attempts[shown];
  const form::TestRecord& r = a.record;
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
       << content::escape_html(r.course) << " attempt " << shown + 1 << ", "
       << short_time(a.started)
       << "</title>\n<style>\n"
          "body{font-family:sans-serif;color:#000;background:#fff;max-width:46em;margin:1.5em "
          "auto;padding:0 1em}\n"
          "h1{font-size:1.5em}h2{font-size:1.2em;border-bottom:1px solid #000;margin-top:1.5em}\n"
          "table{border-collapse:collapse;margin:.5em 0}th,td{border:1px solid "
          "#999;padding:.15em .5em;text-align:left}\n"
          "td.n{text-align:right;white-space:nowrap}td.wrong{color:#c0392b;font-weight:bold}"
          "td.right{color:#2e8b57}td.omitted{color:#777}\n"
          ".items{display:flex;flex-wrap:wrap;align-items:flex-start;gap:0 1.5em}"
          ".items table{font-size:.9em}\n"
          "svg.chart{width:100%;height:auto;font-size:12px}\n"
          "section{break-inside:avoid;page-break-inside:avoid}\n"
          "@media print{body{margin:0;max-width:none}h2{break-after:avoid}}\n"
          "</style>\n</head>\n<body>\n";
  html << "<h1>" << content::escape_html(r.course) << ": timed test, attempt " << shown + 1
       << "</h1>\n";
  html << "<p>Test form " << content::escape_html(r.form) << ". Started "
       << content::escape_html(short_time(a.started)) << ", ended "
       << content::escape_html(short_time(a.ended)) << ". "
       << (r.extra_time_percent == 0 ? std::string("Standard time")
                                     : "Extended time (" + time_taken(r) + ")")
       << ": " << minutes_and_seconds(form::section_seconds(r.extra_time_percent))
       << " a section.</p>\n";
  html << "<section><h2>Scores</h2>\n<table><tr><th>Measure</th><th>Raw score</th><th>Scaled "
          "score</th><th>Percentile rank</th></tr>\n";
  for (const auto& m : r.measures) {
    html << "<tr><td>" << content::escape_html(m.name) << "</td><td class=\"n\">" << m.raw
         << "</td><td class=\"n\">" << content::escape_html(m.scaled) << "</td><td class=\"n\">"
         << content::escape_html(m.percentile) << "</td></tr>\n";
  }
  html << "</table></section>\n<section><h2>Scaled scores of every attempt</h2>\n";
  line_chart(html, attempts, shown);
  html << "</section>\n<section><h2>Analysis of strengths and weaknesses</h2>\n<table><tr>"
          "<th>Type of question</th><th>Right</th><th>Wrong</th><th>Omitted</th><th>Percent "
          "right</th><th>Rating</th></tr>\n";
  for (const auto& t : r.types) {
    html << "<tr><td>" << content::escape_html(t.area) << ": " << content::escape_html(t.name)
         << "</td><td class=\"n\">" << t.right << " of " << t.items << "</td><td class=\"n\">"
         << t.wrong << "</td><td class=\"n\">" << t.omitted << "</td><td class=\"n\">" << t.percent
         << "</td><td>" << content::escape_html(t.rating) << " average</td></tr>\n";
  }
  html << "</table>\n";
  bar_chart(html, r);
  html << "</section>\n";
  for (const auto& s : r.sections) {
    html << "<section><h2>" << content::escape_html(s.title)
         << "</h2>\n<p>Number correct: " << s.right << ". Number incorrect: " << s.wrong
         << ". Number omitted: " << s.omitted << ".</p>\n<div class=\"items\">\n";
    constexpr std::size_t kPerColumn = 13;
    for (std::size_t first = 0; first < s.responses.size(); first += kPerColumn) {
      html << "<table><tr><th>Item</th><th>Yours</th><th>Key</th></tr>\n";
      for (std::size_t i = first; i < std::min(s.responses.size(), first + kPerColumn); ++i) {
        const char response = s.responses[i];
        const char key = i < s.key.size() ? s.key[i] : ' ';
        const char* mark = response == ' ' ? "omitted" : response == key ? "right" : "wrong";
        html << "<tr><td class=\"n\">" << i + 1 << "</td><td class=\"" << mark << "\">"
             << (response == ' ' ? std::string("&ndash;")
                                 : content::escape_html(std::string(1, response)))
             << "</td><td>" << content::escape_html(std::string(1, key)) << "</td></tr>\n";
      }
      html << "</table>\n";
    }
    html << "</div>\n";
    pacing_chart(html, s, form::section_seconds(r.extra_time_percent));
    html << "</section>\n";
  }
  html << "</body>\n</html>\n";
  return html.str();
}

std::optional<ReportPage> report_page(const ResultsStore& store, int attempt,
                                      std::ostream& errors) {
  const std::vector<Attempt> attempts = load_oldest_first(store, errors);
  if (attempts.empty()) {
    errors << kNoAttempts << '\n';
    return std::nullopt;
  }
  if (attempt > static_cast<int>(attempts.size())) {
    errors << "bubblesheet: there is no attempt " << attempt << "; --history lists the "
           << attempts.size() << " saved\n";
    return std::nullopt;
  }
  const std::size_t shown =
      attempt == 0 ? attempts.size() - 1 : static_cast<std::size_t>(attempt - 1);
  return ReportPage{shown + 1, report_html(attempts, shown)};
}

}  // namespace host
