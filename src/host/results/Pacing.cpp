/*
 * Works out how the time of a test was spent, from the seconds recorded for each question. Within
 * a section it finds the slow questions and draws them into an SVG chart with a sentence below it;
 * over the whole test it finds the type of question with the highest time per question.
 * Comparisons that decide a result multiply instead of dividing, so rounding never changes them. A
 * section without recorded times adds nothing.
 */
#include "host/results/Pacing.h"

#include <algorithm>
#include <numeric>

#include "content/HtmlEscape.h"
#include "form/TestForm.h"

namespace host {
namespace {

int total_seconds(const form::TestRecord::Section& section) {
  return std::accumulate(section.item_seconds.begin(), section.item_seconds.end(), 0);
}

std::string number_list(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

// The seconds of every question, in words, for a reader who cannot see the chart.
std::string pacing_description(const form::TestRecord::Section& section, int even) {
  std::string text = "Seconds per question of " + section.title + ", against an even pace of " +
                     std::to_string(even) + " seconds";
  for (std::size_t i = 0; i < section.item_seconds.size(); ++i) {
    text += (i == 0 ? ": question " : "; question ") + std::to_string(i + 1) + ", " +
            std::to_string(section.item_seconds[i]) + " s";
  }
  return text + ".";
}

}  // namespace

// Exactly twice the mean does not count as slow. Times of 10, 10, 10 and 50 total 80, and 50 x 4 =
// 200 is more than 160, so question 4 is listed; with 10, 10 and 40 the test is 120 > 120 and the
// list stays empty.
std::vector<int> slow_questions(const form::TestRecord::Section& section) {
  std::vector<int> slow;
  const auto items = static_cast<int>(section.item_seconds.size());
  if (items == 0) return slow;
  const int total = total_seconds(section);
  // More than twice the mean: seconds x items > 2 x total, in whole numbers.
  for (int i = 0; i < items; ++i) {
    if (section.item_seconds[static_cast<std::size_t>(i)] * items > 2 * total)
      slow.push_back(i + 1);
  }
  return slow;
}

void pacing_chart(std::ostream& html, const form::TestRecord::Section& section,
                  int section_seconds) {
  const auto items = static_cast<int>(section.item_seconds.size());
  if (items == 0) return;
  constexpr int kWidth = 640, kHeight = 200, kLeft = 50, kRight = 10, kTop = 10, kBottom = 30;
  const int plot_w = kWidth - kLeft - kRight, plot_h = kHeight - kTop - kBottom;
  // Both paces drop their fraction and serve for display; the slow questions are chosen from the
  // undivided total.
  const int even = section_seconds / items;
  const int mean = total_seconds(section) / items;
  const std::vector<int> slow = slow_questions(section);
  // The top of the scale. The 1 keeps y_of from dividing by zero when all times are 0, and twice
  // the even pace keeps the dashed line at half height or lower. With an even pace of 60 and a
  // longest time of 90, the top is 120 and the line lies at y = 10 + 160 - 80 = 90.
  const int most = std::max(
      {1, 2 * even, *std::max_element(section.item_seconds.begin(), section.item_seconds.end())});
  const auto y_of = [&](int seconds) { return kTop + plot_h - seconds * plot_h / most; };
  const int bar = plot_w / items;
  html << "<svg class=\"chart\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
       << "\" role=\"img\" aria-label=\"" << content::escape_html(pacing_description(section, even))
       << "\">\n";
  for (int i = 0; i < items; ++i) {
    const int seconds = section.item_seconds[static_cast<std::size_t>(i)];
    const bool is_slow = std::find(slow.begin(), slow.end(), i + 1) != slow.end();
    const int x = kLeft + i * bar;
    // SVG counts y downwards, so a bar starts at its top and its height reaches back to the
    // baseline at 170. The 1 and 2 leave a gap between neighbouring bars.
    html << "<rect x=\"" << x + 1 << "\" y=\"" << y_of(seconds) << "\" width=\"" << bar - 2
         << "\" height=\"" << kTop + plot_h - y_of(seconds) << "\" fill=\""
         << (is_slow ? "#c0392b" : "#1f5fbf") << "\"/>\n";
    if (is_slow || (i + 1) % 5 == 0 || i == 0) {
      html << "<text x=\"" << x + bar / 2 << "\" y=\"" << kHeight - 14
           << "\" text-anchor=\"middle\"" << (is_slow ? " font-weight=\"bold\"" : "") << ">"
           << i + 1 << "</text>\n";
    }
  }
  html << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << y_of(even)
       << "\" y2=\"" << y_of(even) << "\" stroke=\"#000\" stroke-dasharray=\"6 4\"/>\n<text x=\""
       << kLeft - 6 << "\" y=\"" << y_of(even) + 4 << "\" text-anchor=\"end\">" << even
       << " s</text>\n</svg>\n";
  html << "<p>Time per question: " << mean << " seconds on average, against the even pace of "
       << even << " seconds (" << section_seconds / 60 << " minutes over " << items
       << " questions, the dashed line). ";
  if (slow.empty()) {
    html << "No question took more than twice the mean.";
  } else {
    html << "More than twice the mean, in red: question" << (slow.size() > 1 ? "s " : " ")
         << number_list(slow) << ".";
  }
  html << "</p>\n";
}

std::string slowest_type(const form::TestRecord& record) {
  std::vector<int> seconds(form::kQuestionTypes.size()), counted(form::kQuestionTypes.size());
  for (std::size_t s = 0; s < record.sections.size() && s < form::kSectionCount; ++s) {
    const auto& times = record.sections[s].item_seconds;
    const int section = static_cast<int>(s) + 1;
    // The shorter of the two lengths, so neither the recorded times nor the form's section is read
    // past its end.
    const auto items =
        std::min(times.size(), static_cast<std::size_t>(form::section(section).items));
    for (std::size_t i = 0; i < items; ++i) {
      // The index comes from the address, which holds only while type_of returns a reference into
      // kQuestionTypes itself, not to a copy.
      const auto type = static_cast<std::size_t>(&form::type_of(section, static_cast<int>(i) + 1) -
                                                 form::kQuestionTypes.data());
      seconds[type] += times[i];
      ++counted[type];
    }
  }
  std::string slowest = "-";
  // Compared as seconds per question without dividing: a / b > c / d as a x d > c x b.
  int best_seconds = 0, best_count = 1;
  for (std::size_t t = 0; t < seconds.size(); ++t) {
    // Starting from 0 / 1, a type needs some time to win, so "-" remains when all are 0. After 300
    // s over 5 questions, 260 s over 4 wins, as 260 x 5 = 1300 exceeds 300 x 4 = 1200. A tie keeps
    // the earlier type.
    if (counted[t] > 0 && seconds[t] * best_count > best_seconds * counted[t]) {
      best_seconds = seconds[t];
      best_count = counted[t];
      slowest = std::string(form::kQuestionTypes[t].name);
    }
  }
  return slowest;
}

}  // namespace host
