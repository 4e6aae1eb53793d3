// Checks the analytical sections III and VII of the practice book: every arrangement set is
// solved here by enumerating all arrangements its rules allow, and each question's key (read
// from the source) must be the one and only choice that fits; the explanation frames each item
// needs are all present and fit the blue box they are shown in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SectionSource.h"

namespace {

using content_test::load_section;
using content_test::SectionItem;

// An arrangement gives each of N people (or rooms) a value: a position, a team or an office.
template <std::size_t N>
using Arrangement = std::array<int, N>;
template <std::size_t N>
using Predicate = std::function<bool(const Arrangement<N>&)>;

// Every way to give N things the values 0..N-1, one each.
template <std::size_t N>
std::vector<Arrangement<N>> all_permutations() {
  Arrangement<N> a;
  std::iota(a.begin(), a.end(), 0);
  std::vector<Arrangement<N>> all;
  do {
    all.push_back(a);
  } while (std::next_permutation(a.begin(), a.end()));
  return all;
}

// Every way to give N things a value from 0..values-1, repeats allowed.
template <std::size_t N>
std::vector<Arrangement<N>> all_assignments(int values) {
  std::vector<Arrangement<N>> all;
  Arrangement<N> a{};
  while (true) {
    all.push_back(a);
    std::size_t i = 0;
    while (i < N && ++a[i] == values) a[i++] = 0;
    if (i == N) return all;
  }
}

template <std::size_t N>
std::vector<Arrangement<N>> satisfying(const std::vector<Arrangement<N>>& candidates,
                                       const std::vector<Predicate<N>>& rules) {
  std::vector<Arrangement<N>> kept;
  for (const auto& a : candidates) {
    if (std::all_of(rules.begin(), rules.end(), [&](const auto& rule) { return rule(a); }))
      kept.push_back(a);
  }
  return kept;
}

// What a question asks of its choices.
enum class Ask {
  could,       // which one could be true: only the key holds in some arrangement
  must,        // which one must be true: only the key holds in every arrangement
  cannot,      // each could be true EXCEPT: only the key holds in no arrangement
  need_not,    // each must be true EXCEPT: only the key fails in some arrangement
};

template <std::size_t N>
struct Question {
  int item;
  Ask ask;
  Predicate<N> supposing;  // the question's own "If ..." (always true when it has none)
  std::array<Predicate<N>, 5> choices;
};

template <std::size_t N>
Predicate<N> both(Predicate<N> first, Predicate<N> second) {
  return [first, second](const Arrangement<N>& a) { return first(a) && second(a); };
}

template <std::size_t N>
Predicate<N> always() {
  return [](const Arrangement<N>&) { return true; };
}

// The letters whose choices answer the question, given the arrangements the rules allow.
template <std::size_t N>
std::string fitting_letters(const std::vector<Arrangement<N>>& allowed, const Question<N>& q) {
  std::vector<Arrangement<N>> cases;
  std::copy_if(allowed.begin(), allowed.end(), std::back_inserter(cases), q.supposing);
  EXPECT_FALSE(cases.empty()) << "item " << q.item << ": its supposition allows no arrangement";
  std::string letters;
  for (std::size_t c = 0; c < 5; ++c) {
    const auto holds = [&](const auto& a) { return q.choices[c](a); };
    const bool some = std::any_of(cases.begin(), cases.end(), holds);
    const bool every = std::all_of(cases.begin(), cases.end(), holds);
    const bool fits = (q.ask == Ask::could && some) || (q.ask == Ask::must && every) ||
                      (q.ask == Ask::cannot && !some) || (q.ask == Ask::need_not && !every);
    if (fits) letters += static_cast<char>('A' + c);
  }
  return letters;
}

template <std::size_t N>
void expect_keys_unique(const std::string& section, const std::vector<Predicate<N>>& rules,
                        const std::vector<Arrangement<N>>& candidates,
                        const std::vector<Question<N>>& questions) {
  const auto items = load_section(section);
  const auto allowed = satisfying(candidates, rules);
  ASSERT_FALSE(allowed.empty());
  for (const auto& q : questions) {
    ASSERT_TRUE(items.count(q.item)) << section << " item " << q.item << " is missing";
    EXPECT_EQ(fitting_letters(allowed, q), std::string(1, items.at(q.item).key()))
        << section << " item " << q.item;
  }
}

// ---- Section III, set 1: the order of seven rooms on a museum tour. ----
// Each room's place in the tour, 0 (first) to 6 (last).
enum Room { fossil, glass, harp, ivory, jade, kiln, loom };
using Tour = Arrangement<7>;
using TourRule = Predicate<7>;

int room_of_initial(char initial) {
  const std::string initials = "FGHIJKL";
  return static_cast<int>(initials.find(initial));
}

// The tour visiting the rooms in the order of the initials given, e.g. "GKLFIHJ".
TourRule visits(const std::string& order) {
  return [order](const Tour& t) {
    for (std::size_t place = 0; place < order.size(); ++place) {
      if (t[room_of_initial(order[place])] != static_cast<int>(place)) return false;
    }
    return true;
  };
}

TourRule room_at(Room room, int visit) {  // visit counts from 1
  return [room, visit](const Tour& t) { return t[room] == visit - 1; };
}

TEST(AnalyticalTest, SectionThreeMuseumTour) {
  const std::vector<TourRule> rules = {
      [](const Tour& t) { return t[glass] < t[kiln]; },
      [](const Tour& t) { return std::abs(t[harp] - t[jade]) == 1; },
      [](const Tour& t) { return t[loom] == 2 || t[loom] == 5; },
      [](const Tour& t) { return t[fossil] != 0 && t[fossil] != 6; },
      [](const Tour& t) { return t[ivory] > t[loom] || t[kiln] == 6; },
      [](const Tour& t) { return std::abs(t[fossil] - t[glass]) != 1; },
  };
  const std::vector<Question<7>> questions = {
      {1, Ask::could, always<7>(),
       {visits("KGLFHJI"), visits("GILHFJK"), visits("GKLFIHJ"), visits("GHJLFIK"),
        visits("GILKFHJ")}},
      {2, Ask::cannot, always<7>(),
       {room_at(fossil, 3), room_at(glass, 3), room_at(harp, 3), room_at(ivory, 3),
        room_at(jade, 3)}},
      {3, Ask::must, room_at(kiln, 2),
       {room_at(glass, 1), room_at(fossil, 3), room_at(loom, 3), room_at(ivory, 7),
        [](const Tour& t) { return t[jade] > t[fossil]; }}},
      {4, Ask::could, room_at(ivory, 7),
       {room_at(fossil, 2), room_at(kiln, 3), room_at(glass, 5), room_at(kiln, 6),
        room_at(glass, 3)}},
      {5, Ask::must, room_at(fossil, 2),
       {room_at(loom, 3), room_at(ivory, 1), room_at(glass, 4), room_at(harp, 5),
        [](const Tour& t) { return t[kiln] == t[glass] + 1; }}},
      {6, Ask::could, room_at(kiln, 5),
       {room_at(glass, 2), room_at(ivory, 4), room_at(fossil, 6), room_at(harp, 4),
        room_at(jade, 6)}},
      {7, Ask::cannot, always<7>(),
       {room_at(fossil, 2), room_at(ivory, 4), room_at(harp, 7), room_at(kiln, 3),
        room_at(glass, 6)}},
  };
  expect_keys_unique<7>("III", rules, all_permutations<7>(), questions);
}

// ---- Section III, set 2: six swimmers on three relay teams of two. ----
enum Swimmer { pia, quinn, rosa, sam, tess, uma };
enum Team { red, white, blue };
using Teams = Arrangement<6>;
using TeamRule = Predicate<6>;

TeamRule on(Swimmer s, Team team) {
  return [s, team](const Teams& t) { return t[s] == team; };
}
TeamRule together(Swimmer a, Swimmer b) {
  return [a, b](const Teams& t) { return t[a] == t[b]; };
}
TeamRule apart(Swimmer a, Swimmer b) {
  return [a, b](const Teams& t) { return t[a] != t[b]; };
}
// The teams given as the pairs on red, white and blue.
TeamRule teams_are(std::array<std::array<Swimmer, 2>, 3> pairs) {
  return [pairs](const Teams& t) {
    for (int team = red; team <= blue; ++team) {
      for (const Swimmer s : pairs[team]) {
        if (t[s] != team) return false;
      }
    }
    return true;
  };
}

TEST(AnalyticalTest, SectionThreeRelayTeams) {
  const std::vector<TeamRule> rules = {
      [](const Teams& t) {
        return std::count(t.begin(), t.end(), red) == 2 &&
               std::count(t.begin(), t.end(), white) == 2;  // so blue has two as well
      },
      apart(pia, quinn),
      [](const Teams& t) { return t[rosa] != white; },
      [](const Teams& t) { return t[sam] != red || t[tess] == blue; },
      [](const Teams& t) { return t[uma] == t[pia] || t[uma] == t[rosa]; },
  };
  const std::vector<Question<6>> questions = {
      {11, Ask::could, always<6>(),
       {teams_are({{{pia, quinn}, {sam, tess}, {rosa, uma}}}),
        teams_are({{{pia, uma}, {rosa, tess}, {quinn, sam}}}),
        teams_are({{{sam, tess}, {pia, uma}, {quinn, rosa}}}),
        teams_are({{{quinn, tess}, {pia, sam}, {rosa, uma}}}),
        teams_are({{{pia, tess}, {quinn, uma}, {rosa, sam}}})}},
      {12, Ask::must, on(sam, red),
       {on(quinn, red), on(pia, white), on(rosa, blue), together(tess, quinn),
        together(uma, rosa)}},
      {13, Ask::could, on(tess, white),
       {on(uma, white), on(sam, red), together(quinn, uma), both<6>(on(pia, blue), on(rosa, blue)),
        both<6>(on(sam, white), on(tess, white))}},
      {14, Ask::must, always<6>(),
       {together(pia, uma), together(quinn, sam), apart(pia, rosa), on(rosa, blue),
        [](const Teams& t) { return t[uma] != white; }}},
      {15, Ask::must, together(quinn, rosa),
       {together(sam, tess), on(pia, blue), on(uma, white), on(quinn, red), on(tess, white)}},
      {16, Ask::cannot, on(pia, red),
       {on(tess, red), on(sam, red), both<6>(on(quinn, blue), on(rosa, blue)),
        both<6>(on(sam, white), on(tess, white)), on(uma, blue)}},
  };
  expect_keys_unique<6>("III", rules, all_assignments<6>(3), questions);
}

// ---- Section III, set 3: six employees in six offices on two floors. ----
// Office o: floor o / 3 (0 upper, 1 lower), number o % 3 + 1 (west to east).
enum Employee { kato, lind, mora, nye, ortiz, pratt };
using Offices = Arrangement<6>;
using OfficeRule = Predicate<6>;
constexpr int upper = 0;
constexpr int lower = 1;

int floor_of(int office) { return office / 3; }
int number_of(int office) { return office % 3 + 1; }
bool next_to(int a, int b) {
  return floor_of(a) == floor_of(b) && std::abs(number_of(a) - number_of(b)) == 1;
}
OfficeRule in_office(Employee e, int floor, int number) {
  return [e, floor, number](const Offices& o) { return o[e] == floor * 3 + number - 1; };
}
OfficeRule on_floor(Employee e, int floor) {
  return [e, floor](const Offices& o) { return floor_of(o[e]) == floor; };
}
OfficeRule same_floor(Employee a, Employee b) {
  return [a, b](const Offices& o) { return floor_of(o[a]) == floor_of(o[b]); };
}
OfficeRule directly_above(Employee a, Employee b) {
  return [a, b](const Offices& o) { return floor_of(o[a]) == upper && o[b] == o[a] + 3; };
}
OfficeRule numbered(Employee e, int number) {
  return [e, number](const Offices& o) { return number_of(o[e]) == number; };
}
// The offices given as who sits in upper 1-3, then lower 1-3.
OfficeRule offices_are(std::array<Employee, 6> by_office) {
  return [by_office](const Offices& o) {
    for (int office = 0; office < 6; ++office) {
      if (o[by_office[office]] != office) return false;
    }
    return true;
  };
}

TEST(AnalyticalTest, SectionThreeOffices) {
  const std::vector<OfficeRule> rules = {
      [](const Offices& o) { return floor_of(o[kato]) != floor_of(o[lind]); },
      directly_above(mora, nye),
      [](const Offices& o) { return number_of(o[ortiz]) != 2; },
      [](const Offices& o) { return !next_to(o[kato], o[pratt]); },
      [](const Offices& o) { return floor_of(o[lind]) != upper || floor_of(o[ortiz]) == lower; },
  };
  const std::vector<Question<6>> questions = {
      {17, Ask::could, always<6>(),
       {offices_are({kato, lind, mora, ortiz, pratt, nye}),
        offices_are({kato, mora, ortiz, nye, lind, pratt}),
        offices_are({kato, ortiz, mora, lind, pratt, nye}),
        offices_are({pratt, kato, mora, ortiz, lind, nye}),
        offices_are({ortiz, kato, mora, pratt, lind, nye})}},
      {18, Ask::must, in_office(kato, upper, 2),
       {in_office(mora, upper, 1), in_office(nye, lower, 3), in_office(lind, lower, 2),
        on_floor(pratt, lower), in_office(ortiz, upper, 3)}},
      {19, Ask::could, on_floor(lind, upper),
       {in_office(kato, lower, 3), in_office(ortiz, upper, 3), in_office(pratt, lower, 1),
        directly_above(lind, nye),
        both<6>(in_office(mora, upper, 1), in_office(kato, lower, 3))}},
      {20, Ask::must, always<6>(),
       {on_floor(kato, upper), in_office(nye, lower, 2),
        [](const Offices& o) { return !same_floor(ortiz, pratt)(o); }, same_floor(kato, pratt),
        in_office(mora, upper, 2)}},
      {21, Ask::must, in_office(nye, lower, 1),
       {on_floor(ortiz, upper), numbered(kato, 2), on_floor(lind, lower), on_floor(pratt, upper),
        in_office(lind, lower, 2)}},
      {22, Ask::need_not, in_office(kato, lower, 1),
       {in_office(ortiz, lower, 3), in_office(nye, lower, 2), on_floor(pratt, upper),
        in_office(mora, upper, 2), in_office(lind, upper, 1)}},
  };
  expect_keys_unique<6>("III", rules, all_permutations<6>(), questions);
}


// ---- The items and their explanation frames. ----

struct SectionShape {
  std::string name;
  std::string title;
  std::set<int> logical;   // logical-reasoning items; all others are analytical reasoning
  std::set<int> dialogue;  // items whose wrong choices each have a frame of their own
};

const std::vector<SectionShape>& analytical_sections() {
  static const std::vector<SectionShape> sections = {
      {"III", "SECTION III -- ANALYTICAL        (PG. 36-41)", {8, 9, 10, 23, 24, 25},
       {7, 8, 9, 10, 16, 24, 25}},
  };
  return sections;
}

std::string section_title(const std::string& section) {
  std::ifstream in(content_test::section_path(section));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("@title ", 0) == 0) return line.substr(7);
  }
  return "";
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A frame shown in the blue box from row 2, column 3: at most 20 lines of at most 75 cells,
// printable ASCII only, no '@' (it separates frame-table entries), braces only in pairs.
void expect_fits_blue_box(const std::string& where, const std::string& frame) {
  const auto lines = lines_of(frame);
  EXPECT_FALSE(lines.empty()) << where << " is empty";
  EXPECT_LE(lines.size(), 20u) << where;
  int open_braces = 0;
  for (const auto& line : lines) {
    EXPECT_LE(line.size(), 75u) << where << ": " << line;
    for (const char c : line) {
      EXPECT_TRUE(c >= ' ' && c <= '~' && c != '@') << where << " has character " << int(c);
      if (c == '{') ++open_braces;
      if (c == '}') --open_braces;
      EXPECT_TRUE(open_braces == 0 || open_braces == 1) << where << ": " << line;
    }
  }
  EXPECT_EQ(open_braces, 0) << where;
}

TEST(AnalyticalTest, ItemsHaveTheirTypesAndSpreadKeys) {
  for (const auto& shape : analytical_sections()) {
    const auto items = load_section(shape.name);
    EXPECT_EQ(section_title(shape.name), shape.title);
    ASSERT_EQ(items.size(), 25u) << shape.name;
    std::string keys;
    for (const auto& [number, item] : items) {
      const std::string type = shape.logical.count(number) ? "logical" : "analytical";
      EXPECT_EQ(item.field("type"), type) << shape.name << " item " << number;
      EXPECT_FALSE(item.field("stem").empty()) << shape.name << " item " << number;
      const auto choices = lines_of(item.field("choices"));
      std::string letters;
      for (const auto& line : choices) {
        if (line.size() > 2 && line[0] == '(' && line[2] == ')') letters += line[1];
      }
      EXPECT_EQ(letters, "ABCDE") << shape.name << " item " << number;
      keys += item.key();
    }
    EXPECT_EQ(keys.find_first_not_of("ABCDE"), std::string::npos) << keys;
    for (const char letter : std::string("ABCDE")) {
      EXPECT_EQ(keys.find(std::string(4, letter)), std::string::npos)
          << shape.name << " keys " << keys << " run " << letter << " more than 3 times";
    }
  }
}

TEST(AnalyticalTest, DialogueItemsExplainEachWrongChoiceInItsOwnFrame) {
  for (const auto& shape : analytical_sections()) {
    for (const auto& [number, item] : load_section(shape.name)) {
      const std::string where = shape.name + " item " + std::to_string(number);
      expect_fits_blue_box(where + " @explain", item.field("explain"));
      const bool dialogue = shape.dialogue.count(number) > 0;
      if (dialogue) {
        EXPECT_NE(item.field("explain").find("ENTER"), std::string::npos)
            << where << ": the first frame must say how to go on";
      }
      for (const char letter : std::string("ABCDE")) {
        const std::string name = std::string("why-") + letter;
        const std::string& frame = item.field(name);
        if (dialogue && letter != item.key()) {
          expect_fits_blue_box(where + " @" + name, frame);
          EXPECT_NE(frame.find(std::string("(") + letter + ")"), std::string::npos)
              << where << " @" << name << " does not speak of its own choice";
        } else {
          EXPECT_TRUE(frame.empty()) << where << " has a frame @" << name
                                     << " that the course never shows";
        }
      }
    }
  }
}

}  // namespace
