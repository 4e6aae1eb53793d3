#include "content/ChartLine.h"

#include <cctype>

#include "content/SourceFile.h"

namespace content {

bool is_plain_decimal(std::string_view word) {
  std::size_t at = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
  bool digit = false;
  bool point = false;
  for (; at < word.size(); ++at) {
    if (std::isdigit(static_cast<unsigned char>(word[at])) != 0) {
      digit = true;
    } else if (word[at] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

ChartLine split_chart_line(const std::string& line) {
  const std::vector<std::string> words = split_words(line);
  std::size_t label_words = words.size();
  while (label_words > 1 && is_plain_decimal(words[label_words - 1])) --label_words;
  ChartLine split;
  for (std::size_t i = 0; i < label_words; ++i) split.label += (i == 0 ? "" : " ") + words[i];
  split.values.assign(words.begin() + static_cast<std::ptrdiff_t>(label_words), words.end());
  return split;
}

}  // namespace content
