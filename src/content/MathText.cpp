#include "content/MathText.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "content/HtmlEscape.h"

namespace content {
namespace {

enum class Kind {
  kNumber,    // 12, 0.25, 1,080
  kWord,      // a run of letters
  kSpace,     // a run of blanks
  kChar,      // any other single character
  kSign,      // one of the notation's signs, named by its source spelling
  kGroup,     // ( ... ), parts inside; `closed` unless the line ends first
  kRadical,   // sqrt( ... )
  kPower,     // ^2, ^x, ^-1, ^( ... )
  kFraction,  // two parts, numerator and denominator, each one token
};

struct Token {
  Kind kind = Kind::kChar;
  std::string text;
  std::vector<Token> parts;
  bool closed = true;
};

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool is_lower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }

constexpr std::array<std::string_view, 4> kTwoCharacterSigns = {"<=", ">=", "!=", "+-"};

class Parser {
 public:
  explicit Parser(std::string_view line) : line_(line) {}

  std::vector<Token> parse() { return sequence(false, nullptr); }

 private:
  // Tokens up to the end of the line or, inside parentheses, the closing one (`closed` tells
  // which ended it).
  std::vector<Token> sequence(bool in_parentheses, bool* closed) {
    std::vector<Token> tokens;
    while (at_ < line_.size()) {
      const char c = line_[at_];
      if (in_parentheses && c == ')') {
        ++at_;
        if (closed != nullptr) *closed = true;
        return with_fractions(std::move(tokens));
      }
      tokens.push_back(next(tokens));
    }
    if (closed != nullptr) *closed = false;
    return with_fractions(std::move(tokens));
  }

  Token nested(Kind kind) {
    Token token{kind, "", {}, true};
    token.parts = sequence(true, &token.closed);
    return token;
  }

  Token next(const std::vector<Token>& before) {
    const char c = line_[at_];
    const std::string_view rest = line_.substr(at_);
    if (rest.starts_with("sqrt(") && (at_ == 0 || !is_letter(line_[at_ - 1]))) {
      at_ += 5;
      return nested(Kind::kRadical);
    }
    if (c == '(') {
      ++at_;
      return nested(Kind::kGroup);
    }
    if (c == '^') return power();
    if (is_digit(c)) return {Kind::kNumber, number(), {}, true};
    if (is_letter(c)) {
      std::string word = run(is_letter);
      if (word == "pi") return {Kind::kSign, word, {}, true};
      if (word == "deg" && !before.empty() && before.back().kind == Kind::kNumber)
        return {Kind::kSign, word, {}, true};
      return {Kind::kWord, word, {}, true};
    }
    if (c == ' ') return {Kind::kSpace, run([](char d) { return d == ' '; }), {}, true};
    for (const std::string_view sign : kTwoCharacterSigns) {
      if (rest.starts_with(sign)) {
        at_ += 2;
        return {Kind::kSign, std::string(sign), {}, true};
      }
    }
    ++at_;
    if (c == '*') return {Kind::kSign, "*", {}, true};
    return {Kind::kChar, std::string(1, c), {}, true};
  }

  // ^( ... ), ^2, ^-1 or ^x; a caret before anything else is a plain character.
  Token power() {
    ++at_;
    Token token{Kind::kPower, "", {}, true};
    if (at_ < line_.size() && line_[at_] == '(') {
      ++at_;
      token.parts = sequence(true, &token.closed);
      token.text = "(";
      return token;
    }
    if (at_ + 1 < line_.size() && line_[at_] == '-' && is_digit(line_[at_ + 1])) {
      token.parts.push_back({Kind::kChar, "-", {}, true});
      ++at_;
    }
    if (at_ < line_.size() && is_digit(line_[at_])) {
      token.parts.push_back({Kind::kNumber, number(), {}, true});
    } else if (at_ < line_.size() && is_letter(line_[at_])) {
      token.parts.push_back({Kind::kWord, std::string(1, line_[at_++]), {}, true});
    } else {
      return {Kind::kChar, "^", {}, true};
    }
    return token;
  }

  // Digits, with points or commas inside that a digit follows (0.25, 1,080).
  std::string number() {
    std::string digits;
    while (at_ < line_.size()) {
      const char c = line_[at_];
      if (is_digit(c) || ((c == '.' || c == ',') && !digits.empty() && at_ + 1 < line_.size() &&
                          is_digit(line_[at_ + 1]))) {
        digits += c;
        ++at_;
      } else {
        break;
      }
    }
    return digits;
  }

  template <typename Predicate>
  std::string run(Predicate belongs) {
    const std::size_t from = at_;
    while (at_ < line_.size() && belongs(line_[at_])) ++at_;
    return std::string(line_.substr(from, at_ - from));
  }

  static bool is_atom(const Token& token) {
    return token.kind == Kind::kNumber || token.kind == Kind::kGroup ||
           (token.kind == Kind::kWord && token.text.size() == 1);
  }
  static bool joins(const Token& token) {
    return token.kind == Kind::kNumber || token.kind == Kind::kWord || token.kind == Kind::kPower ||
           token.kind == Kind::kGroup;
  }

  // `A/B` between two atoms (a number, a letter, a parenthesized group) that nothing else is
  // written against becomes a fraction; ` / ` between blanks is the division sign.
  static std::vector<Token> with_fractions(std::vector<Token> tokens) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const bool slash = tokens[i].kind == Kind::kChar && tokens[i].text == "/";
      if (slash && !out.empty() && i + 1 < tokens.size() && is_atom(out.back()) &&
          is_atom(tokens[i + 1]) && (out.size() < 2 || !joins(out[out.size() - 2])) &&
          (i + 2 >= tokens.size() || !joins(tokens[i + 2]))) {
        Token fraction{
            Kind::kFraction, "", {std::move(out.back()), std::move(tokens[i + 1])}, true};
        out.back() = std::move(fraction);
        ++i;
      } else if (slash && !out.empty() && out.back().kind == Kind::kSpace &&
                 i + 1 < tokens.size() && tokens[i + 1].kind == Kind::kSpace) {
        out.push_back({Kind::kSign, "/", {}, true});
      } else {
        out.push_back(std::move(tokens[i]));
      }
    }
    return out;
  }

  std::string_view line_;
  std::size_t at_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The screen

// Codes of the PC character set.
constexpr char pc(std::uint8_t code) { return static_cast<char>(code); }
constexpr char kSuperscriptTwo = pc(0xFD);
constexpr char kRadicalSign = pc(0xFB);

std::string screen_sign(const std::string& sign) {
  if (sign == "<=") return {pc(0xF3)};
  if (sign == ">=") return {pc(0xF2)};
  if (sign == "+-") return {pc(0xF1)};
  if (sign == "/") return {pc(0xF6)};
  if (sign == "pi") return {pc(0xE3)};
  if (sign == "deg") return {pc(0xF8)};
  if (sign == "*") return "x";
  return "<>";  // != : the font has no crossed equals sign
}

bool is_simple(const std::vector<Token>& parts) {
  return parts.size() == 1 &&
         (parts.front().kind == Kind::kNumber || parts.front().kind == Kind::kWord);
}

std::string screen(const std::vector<Token>& tokens);

std::string screen_group(const Token& token) {
  return "(" + screen(token.parts) + (token.closed ? ")" : "");
}

std::string screen(const std::vector<Token>& tokens) {
  std::string out;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case Kind::kSign:
        out += screen_sign(token.text);
        break;
      case Kind::kGroup:
        out += screen_group(token);
        break;
      case Kind::kRadical:
        out += kRadicalSign;
        out += is_simple(token.parts) ? screen(token.parts) : screen_group(token);
        break;
      case Kind::kPower:
        if (token.text.empty() && is_simple(token.parts) && token.parts.front().text == "2") {
          out += kSuperscriptTwo;
        } else {
          out += "^" + (token.text.empty() ? screen(token.parts) : screen_group(token));
        }
        break;
      case Kind::kFraction: {
        const std::string numerator = screen({token.parts[0]});
        const std::string denominator = screen({token.parts[1]});
        if (numerator == "1" && denominator == "2") {
          out += pc(0xAB);
        } else if (numerator == "1" && denominator == "4") {
          out += pc(0xAC);
        } else {
          out += numerator + "/" + denominator;
        }
        break;
      }
      default:
        out += token.text;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// The book

std::string book_sign(const std::string& sign) {
  if (sign == "<=") return "\u2264";
  if (sign == ">=") return "\u2265";
  if (sign == "!=") return "\u2260";
  if (sign == "+-") return "\u00B1";
  if (sign == "/") return "\u00F7";
  if (sign == "pi") return "\u03C0";
  if (sign == "deg") return "\u00B0";
  return "\u00D7";  // *
}

constexpr std::array<std::string_view, 16> kWordsAfterVariableA = {"and",
                                                                   "or",
                                                                   "is",
                                                                   "are",
                                                                   "was",
                                                                   "be",
                                                                   "must",
                                                                   "can",
                                                                   "could",
                                                                   "cannot",
                                                                   "equals",
                                                                   "plus",
                                                                   "minus",
                                                                   "times",
                                                                   "has",
                                                                   "may"};
constexpr std::array<std::string_view, 14> kWordsWithoutVowels = {
    "by", "my", "fly", "try", "dry", "why", "sky", "cm", "mm", "km", "kg", "lb", "ft", "mph"};
// The English words of two letters; any other pair of small letters is a product, as ab.
constexpr std::array<std::string_view, 27> kTwoLetterWords = {
    "am", "an", "as", "at", "be", "by", "do", "go", "he", "if", "in", "is", "it", "me",
    "my", "no", "of", "oh", "ok", "on", "or", "so", "to", "up", "us", "we", "ft"};
constexpr std::array<std::string_view, 4> kOrdinals = {"st", "nd", "rd", "th"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view word) {
  for (const std::string_view entry : list) {
    if (entry == word) return true;
  }
  return false;
}

class BookWriter {
 public:
  explicit BookWriter(bool variables) : variables_(variables) {}

  std::string write(const std::vector<Token>& tokens) {
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const Token* before = i > 0 ? &tokens[i - 1] : nullptr;
      const Token* after = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
      const Token* after_next = i + 2 < tokens.size() ? &tokens[i + 2] : nullptr;
      out += token(tokens[i], before, after, after_next);
    }
    return out;
  }

 private:
  std::string token(const Token& token, const Token* before, const Token* after,
                    const Token* after_next) {
    switch (token.kind) {
      case Kind::kSign:
        return book_sign(token.text);
      case Kind::kGroup:
        return "(" + write(token.parts) + (token.closed ? ")" : "");
      case Kind::kRadical:
        return "<span class=\"radical\">\u221A<span class=\"radicand\">" + write(token.parts) +
               "</span></span>";
      case Kind::kPower:
        return "<sup>" + write(token.parts) + "</sup>";
      case Kind::kFraction:
        return "<span class=\"fraction\"><span class=\"numerator\">" + bare(token.parts[0]) +
               "</span><span class=\"denominator\">" + bare(token.parts[1]) + "</span></span>";
      case Kind::kWord:
        return is_variable(token.text, before, after, after_next) ? "<i>" + token.text + "</i>"
                                                                  : token.text;
      case Kind::kChar:
        if (token.text == "-" && variables_ && is_minus(before, after)) return "\u2212";
        return escape_html(token.text);
      default:
        return escape_html(token.text);
    }
  }

  // A group as a numerator or denominator: the bar of the fraction replaces its parentheses.
  std::string bare(const Token& part) {
    if (part.kind == Kind::kGroup) return write(part.parts);
    return write({part});
  }

  // A hyphen between blanks, or after a blank, an opening or a sign and before an operand.
  static bool is_minus(const Token* before, const Token* after) {
    const bool opens = before == nullptr || before->kind == Kind::kSpace ||
                       before->kind == Kind::kSign ||
                       (before->kind == Kind::kChar &&
                        std::string_view("(=<>,[").find(before->text) != std::string_view::npos);
    if (!opens || after == nullptr) return false;
    return after->kind == Kind::kSpace ? before != nullptr && before->kind == Kind::kSpace
                                       : after->kind != Kind::kChar;
  }

  bool is_variable(const std::string& word, const Token* before, const Token* after,
                   const Token* after_next) const {
    if (!variables_) return false;
    for (const char c : word) {
      if (!is_lower(c)) return false;
    }
    if (before != nullptr && before->kind == Kind::kNumber) return !listed(kOrdinals, word);
    if (before != nullptr && before->kind == Kind::kChar && before->text == "'") return false;
    if (word.size() == 1) {
      if (word != "a") return true;
      // The article: "a" before a word, unless that word goes on about a number named a.
      const bool before_word = after != nullptr && after->kind == Kind::kSpace &&
                               after_next != nullptr && after_next->kind == Kind::kWord;
      return !before_word || listed(kWordsAfterVariableA, after_next->text);
    }
    if (word.size() == 2) return !listed(kTwoLetterWords, word);
    if (word.size() > 3 || listed(kWordsWithoutVowels, word)) return false;
    return word.find_first_of("aeiou") == std::string::npos;
  }

  bool variables_;
};

}  // namespace

std::string math_screen_line(std::string_view line) { return screen(Parser(line).parse()); }

std::string math_html_line(std::string_view line, bool variables) {
  return BookWriter(variables).write(Parser(line).parse());
}

}  // namespace content
