#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/Diagnostics.h"
#include "content/SourceFile.h"

namespace coursec {

// A reading item whose keyed choice repeats this many consecutive words of its passage can be
// answered by matching words instead of by reading.
inline constexpr std::size_t kCopiedWords = 6;

// The words of a text as the copy check compares them: lower case, punctuation dropped, an
// apostrophe kept inside its word ("player's" is "players"), every other mark a separator.
std::vector<std::string> comparable_words(std::string_view text);

// The longest run of consecutive words that `choice` shares with `passage` (the first such run
// in the choice when several are as long); empty when they share no word.
std::vector<std::string> longest_shared_run(const std::vector<std::string>& passage,
                                            const std::vector<std::string>& choice);

// Refuses every reading item whose keyed choice repeats kCopiedWords or more consecutive words
// of the passage that covers it (`=== passage` with `@items FIRST-LAST`), naming the item and
// the repeated words.
void check_copied_answers(const content::SourceFile& file, content::Diagnostics& diagnostics);

}  // namespace coursec
