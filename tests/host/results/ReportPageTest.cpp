// The report page's charts: every series of the attempts' chart can be seen, and every chart
// says its data in words.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/results/History.h"

namespace {

// Takes at most three scores, one for each name below. Apart from the scores every attempt is
// alike, so differences between two of them on the page come from the scores.
host::Attempt attempt(const std::vector<std::string>& scaled) {
  host::Attempt made;
  made.record.course = "VUR4";
  const char* const names[] = {"Verbal", "Quantitative", "Analytical"};
  for (std::size_t m = 0; m < scaled.size(); ++m)
    made.record.measures.push_back({names[m], 40, scaled[m], "50"});
  // The counts agree with each other: 9 items are 5 right, 3 wrong and 1 omitted, the words looked
  // for in the chart's label further down.
  made.record.types.push_back({"Verbal", "Analogies", 9, 5, 3, 1, 55, "about"});
  form::TestRecord::Section section;
  section.name = "I";
  section.title = "Section I - Quantitative";
  section.responses = "AB ";
  section.key = "ABC";
  section.item_seconds = {40, 95, 12};
  made.record.sections.push_back(section);
  return made;
}

// Returns the first capture group of each match, not the whole match, so a pattern needs a group
// around the part to compare.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    found.push_back((*it)[1]);
  return found;
}

// The attempts' chart: the part of the page from its heading to the next section.
std::string scores_chart(const std::string& page) {
  // If the heading is missing, start is npos and substr throws, so the test fails instead of
  // searching some other part of the page.
  const auto start = page.find("<h2>Scaled scores of every attempt</h2>");
  return page.substr(start, page.find("</section>", start) - start);
}

TEST(ReportPage, EqualScoresOfTwoMeasuresStillShowBoth) {
  // In the first case all three measures coincide at both attempts. In the second, the first and
  // third meet at 450, then the first two at 610, so the lines overlap at single points and part
  // again.
  const std::vector<std::vector<std::string>> cases[] = {
      {{"500", "500", "500"}, {"520", "520", "520"}},
      {{"450", "600", "450"}, {"610", "610", "300"}},
  };
  for (const auto& scores : cases) {
    std::vector<host::Attempt> attempts;
    for (const auto& scaled : scores) attempts.push_back(attempt(scaled));
    const std::string chart = scores_chart(host::report_html(attempts, attempts.size() - 1));
    // The group takes cx and cy together, so two strings are equal only when the points sit on the
    // same spot.
    const std::vector<std::string> points =
        matches(chart, std::regex(R"re(<circle (cx="\d+" cy="\d+"))re"));
    // Three measures over two attempts make 6 points. Without this count, a point left out of the
    // chart would pass the uniqueness check below.
    ASSERT_EQ(points.size(), 3 * attempts.size());
    EXPECT_EQ(std::set<std::string>(points.begin(), points.end()).size(), points.size())
        << "two measures' points on one spot";
    // A line drawn without a dash pattern does not match at all, so the count of three also
    // demands that every measure's line has one.
    const std::vector<std::string> dashes =
        matches(chart, std::regex(R"re(<polyline [^>]*stroke-dasharray="([^"]+)")re"));
    ASSERT_EQ(dashes.size(), 3u);
    EXPECT_EQ(std::set<std::string>(dashes.begin(), dashes.end()).size(), 3u)
        << "two measures' lines drawn alike, one over the other";
  }
}

TEST(ReportPage, EveryChartSaysItsDataInWords) {
  const std::vector<host::Attempt> attempts = {attempt({"430", "560", "610"}),
                                               attempt({"480", "590", "640"})};
  // The index counts from 0, so this is the page of the second attempt, while the chart of scores
  // still has to name both.
  const std::string page = host::report_html(attempts, 1);
  const std::vector<std::string> labels =
      matches(page, std::regex(R"re(<svg [^>]*role="img" aria-label="([^"]*)")re"));
  // Guards the indexing below, which looks labels up by their order on the page.
  ASSERT_EQ(labels.size(), 3u);
  // Each entry starts with the chart's place on the page: the scores of all attempts, then the
  // question types, then the seconds per question, which are the 40, 95 and 12 set in attempt().
  const std::pair<std::size_t, std::vector<std::string>> said[] = {
      {0, {"attempt 1, Verbal 430, Quantitative 560, Analytical 610", "attempt 2, Verbal 480"}},
      {1, {"Analogies 5 right, 3 wrong, 1 omitted"}},
      {2, {"question 1, 40 s", "question 2, 95 s", "question 3, 12 s"}},
  };
  for (const auto& [chart, words] : said) {
    for (const std::string& part : words)
      EXPECT_NE(labels[chart].find(part), std::string::npos) << part << " in " << labels[chart];
  }
}

}  // namespace
