/*
 * Writes the pages from which a student turns raw scores into scaled scores and percentile ranks,
 * as HTML bodies. The first page explains the scoring for all measures together, and one page with
 * a table follows for each measure, in the order given. Scale limits, ratings and the measures'
 * figures are read from the content library, so the text changes with them. The formulas and the
 * chances of a blind guess are written out as plain text, and have to be edited by hand if the
 * model that makes the tables changes.
 */
#include "practicebook/ScorePages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "content/SectionPlan.h"
#include "practicebook/HtmlText.h"

namespace practicebook {
namespace {

// Rows of each of the table's side-by-side columns: the longest table (77 raw scores) in three.
constexpr std::size_t kRowsPerColumn = 26;

// Fixed notation, rounded to the given places: 0.128 with two places gives "0.13". The buffer
// holds 31 characters, and snprintf would cut off anything longer.
std::string decimal(double value, int places) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

std::string lower(std::string_view name) {
  std::string text(name);
  // The parameter is an unsigned char because tolower is undefined for negative values. Letters
  // are changed byte by byte, so a letter of several bytes is not handled as one.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(std::tolower(c));
  });
  return text;
}

// "sections II and VI"
std::string sections_of(char area) {
  std::string names;
  for (const content::SectionPlan& plan : content::section_plans()) {
    // The area is what ties a measure to its sections; their names come in the order of the
    // section plans.
    if (plan.area != area) continue;
    names += (names.empty() ? "" : " and ") + std::string(plan.name);
  }
  return "sections " + names;
}

// A mean or spread in logits as it stands on the 200-800 scale.
int on_scale(double logits, int offset) {
  // A mean is a position on the scale and takes the scale's centre as offset; a spread is a width
  // and takes 0. At 100 points a logit, for example, a mean of 0.25 around a centre of 500 would
  // print as 525, and a spread of 1.1 as 110. lround rounds halves away from zero.
  return offset + static_cast<int>(std::lround(content::kScalePerLogit * logits));
}

// Gives the mean and spread twice, in points of the scale and in logits. The table is indexed by
// raw score from 0, so its size less one is the highest raw score: 77 entries print as "0 to 76".
// The table must not be empty, since the unsigned size would wrap around.
std::string raw_score_line(const content::MeasureTables& measure) {
  return "<li>" + escape_html(std::string(measure.measure.name)) + ": " +
         sections_of(measure.measure.area) + ", raw score 0 to " +
         std::to_string(measure.tables.scaled.size() - 1) + ", chance level " +
         decimal(measure.chance, 1) + "; test takers' mean " +
         std::to_string(on_scale(measure.measure.takers.mean, content::kScaleCentre)) +
         ", spread " + std::to_string(on_scale(measure.measure.takers.spread, 0)) + " (" +
         decimal(measure.measure.takers.mean, 2) + " and " +
         decimal(measure.measure.takers.spread, 2) + " logits).</li>\n";
}

std::string model_page(const std::vector<content::MeasureTables>& measures) {
  const std::string centre = std::to_string(content::kScaleCentre);
  const std::string per_logit = std::to_string(content::kScalePerLogit);
  std::string out =
      "<h2>Your scores</h2>\n"
      "<p>Count the questions you answered correctly in the two sections of a measure: that is "
      "your raw score of the measure. A wrong answer costs no more than a blank. Find the raw "
      "score in the measure's table on the next pages: beside it stand your scaled score, from " +
      std::to_string(content::kLowestScaled) + " to " + std::to_string(content::kHighestScaled) +
      ", and your percentile rank, the percentage of test takers whose scores lie below yours. "
      "The program's score report reads the same tables.</p>\n<ul>\n";
  // The measures' lines fill the list opened above; the text that follows closes it, so the two
  // have to stay together.
  for (const content::MeasureTables& measure : measures) out += raw_score_line(measure);
  out +=
      "</ul>\n<h3>How the tables are made</h3>\n"
      "<p>Every question carries a difficulty rating from " +
      std::to_string(content::kLowestRating) +
      " (as easy as the easiest questions of a real test of this kind) to " +
      std::to_string(content::kHighestRating) +
      " (as hard as its hardest), given by readers who work the questions. The tables follow "
      "from these ratings by a Rasch model with a guessing floor:</p>\n<ul>\n"
      "<li>A rating <i>r</i> stands for the difficulty <i>b</i> = " +
      decimal(content::kLogitsPerRating, 1) + " &times; (<i>r</i> &minus; " +
      std::to_string(content::kMiddleRating) + ") logits.</li>\n" +
      "<li>A test taker of ability <i>&theta;</i> answers a question of difficulty <i>b</i> "
      "correctly with the chance <i>c</i> + (1 &minus; <i>c</i>) / (1 + "
      "e<sup><i>b</i> &minus; <i>&theta;</i></sup>), where <i>c</i> is the chance of a blind "
      "guess: 1/4 on a quantitative comparison (four choices), 1/5 on every other question.</li>\n"
      "<li>A raw score stands for the ability at which the expected number of right answers over "
      "the measure's questions equals the raw score.</li>\n"
      "<li>The scaled score is " +
      centre + " + " + per_logit + " <i>&theta;</i>, rounded to the nearest " +
      std::to_string(content::kScaleStep) + " and held between " +
      std::to_string(content::kLowestScaled) + " and " + std::to_string(content::kHighestScaled) +
      ". At or below the chance level, the number right that blind guessing gives on average, "
      "the scaled score is " +
      std::to_string(content::kLowestScaled) + "; a perfect score gives " +
      std::to_string(content::kHighestScaled) + ".</li>\n" +
      "<li>The percentile rank is the share of test takers whose ability lies below the one the "
      "scaled score stands for, their abilities being normally distributed with the measure's "
      "mean and spread above; it is given in whole percent, from " +
      std::to_string(content::kLowestPercentile) + " to " +
      std::to_string(content::kHighestPercentile) + ".</li>\n</ul>\n" +
      "<p>So the same raw score counts for more on a harder test form than on an easier one.</p>\n";
  return out;
}

// Prints one measure's table. The element's id contains the measure's name in small letters, so
// renaming a measure changes the id as well.
std::string table_page(const content::MeasureTables& measure) {
  const std::string name(measure.measure.name);
  std::string out = "<h2>From raw score to scaled score: " + escape_html(name) + "</h2>\n" +
                    "<p class=\"score-note\">Your " + escape_html(lower(name)) +
                    " raw score is the number of questions you answered correctly in " +
                    sections_of(measure.measure.area) + ".</p>\n" +
                    "<div class=\"score-columns\" id=\"scores-" + escape_html(lower(name)) +
                    "\">\n";
  const std::size_t entries = measure.tables.scaled.size();
  // Each pass prints one table of up to 26 rows, to stand beside the others. 77 entries give rows
  // 0-25, 26-51 and 52-76; up to 78 fit in three tables, and a 79th would open a fourth.
  for (std::size_t first = 0; first < entries; first += kRowsPerColumn) {
    out +=
        "<table class=\"score-table\">\n<tr><th>Raw score</th><th>Scaled score</th>"
        "<th>Percentile rank</th></tr>\n";
    for (std::size_t raw = first; raw < std::min(first + kRowsPerColumn, entries); ++raw) {
      // The row number is the index into both lists, so the percentile list must be at least as
      // long as the scaled one.
      out += "<tr><td class=\"raw\">" + std::to_string(raw) + "</td><td class=\"scaled\">" +
             std::to_string(measure.tables.scaled[raw]) + "</td><td class=\"percentile\">" +
             std::to_string(measure.tables.percentile[raw]) + "</td></tr>\n";
    }
    out += "</table>\n";
  }
  return out + "</div>\n";
}

}  // namespace

std::vector<std::string> score_pages(const std::vector<content::MeasureTables>& measures) {
  // Without tables the page on the model is left out too, as it would explain scores that no table
  // gives.
  if (measures.empty()) return {};
  std::vector<std::string> pages{model_page(measures)};
  for (const content::MeasureTables& measure : measures) pages.push_back(table_page(measure));
  return pages;
}

}  // namespace practicebook
