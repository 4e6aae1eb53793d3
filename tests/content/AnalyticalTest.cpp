// Checks the analytical sections III and VII of the practice book: every arrangement set is
// solved here by enumerating all arrangements its rules allow, and each question's key (read
// from the source) must be the one and only choice that fits; the explanation frames each item
// needs are all present and fit the blue box they are shown in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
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
// Rules, suppositions and choices all share this type, so lambdas with different captures and the
// results of the helpers below can stand side by side in one vector or array.
template <std::size_t N>
using Predicate = std::function<bool(const Arrangement<N>&)>;

// Every way to give N things the values 0..N-1, one each.
template <std::size_t N>
std::vector<Arrangement<N>> all_permutations() {
  // The ascending start matters: next_permutation only moves forward to the descending order, so
  // any other start would miss the permutations before it. N = 6 gives 720 results and N = 7 gives
  // 5040.
  Arrangement<N> a;
  std::iota(a.begin(), a.end(), 0);
  std::vector<Arrangement<N>> all;
  do {
    // Storing before stepping keeps the starting order 0, 1, 2, ... as well.
    all.push_back(a);
  } while (std::next_permutation(a.begin(), a.end()));
  return all;
}

// Every way to give N things a value from 0..values-1, repeats allowed.
template <std::size_t N>
std::vector<Arrangement<N>> all_assignments(int values) {
  // Counts like an odometer whose fastest wheel is a[0]. With N = 2 and values = 3 the results run
  // 00, 10, 20, 01, 11, 21, 02, 12, 22. The argument values must be at least 1, or no wheel would
  // ever meet its limit.
  std::vector<Arrangement<N>> all;
  Arrangement<N> a{};
  while (true) {
    all.push_back(a);
    // A wheel that reaches values goes back to 0 and carries into the next one. When the carry
    // passes the last wheel, i equals N and a is all zeros again, so returning at that point keeps
    // the first assignment from being listed twice.
    std::size_t i = 0;
    while (i < N && ++a[i] == values) a[i++] = 0;
    if (i == N) return all;
  }
}

// Keeps the candidates that pass every rule, in their given order. An empty rule list keeps them
// all, since all_of is true when there is nothing to test.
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
  could,     // which one could be true: only the key holds in some arrangement
  must,      // which one must be true: only the key holds in every arrangement
  cannot,    // each could be true EXCEPT: only the key holds in no arrangement
  need_not,  // each must be true EXCEPT: only the key fails in some arrangement
};

// One question as data: fitting_letters narrows the allowed arrangements by supposing, then judges
// the five choices in the way ask says.
template <std::size_t N>
struct Question {
  // The item's number in the section source, by which expect_keys_unique finds the key to compare
  // with.
  int item;
  Ask ask;
  Predicate<N> supposing;  // the question's own "If ..." (always true when it has none)
  // In letter order: index 0 is choice A and index 4 is choice E. Swapping two entries changes the
  // letter that is computed.
  std::array<Predicate<N>, 5> choices;
};

// Joins two conditions into one, for a choice that claims two things at once. It takes exactly
// two, so a claim with three parts nests one call in another, as in item 12 of the book fair.
template <std::size_t N>
Predicate<N> both(Predicate<N> first, Predicate<N> second) {
  return [first, second](const Arrangement<N>& a) { return first(a) && second(a); };
}

// Stands in the place of a supposition when a question has none. An empty std::function there
// would throw as soon as it was called.
template <std::size_t N>
Predicate<N> always() {
  return [](const Arrangement<N>&) { return true; };
}

// The letters whose choices answer the question, given the arrangements the rules allow.
// A thing's number as an index of an arrangement.
constexpr std::size_t index(int thing) { return static_cast<std::size_t>(thing); }

// Thing `thing` has value `value` (a place counted from 0, a team, a day, an office).
template <std::size_t N>
Predicate<N> has(int thing, int value) {
  // Both numbers are captured by value because the predicate is called after this function has
  // returned.
  return [thing, value](const Arrangement<N>& a) { return a[index(thing)] == value; };
}

// Meant for sets where values may repeat, such as teams and days. In a permutation it is false for
// any two different things.
template <std::size_t N>
Predicate<N> same_value(int first, int second) {
  return [first, second](const Arrangement<N>& a) { return a[index(first)] == a[index(second)]; };
}

// True for exactly the arrangements that p rejects: negating room_at(kiln, 7) accepts kiln on
// visits 1 to 6.
template <std::size_t N>
Predicate<N> negated(Predicate<N> p) {
  return [p](const Arrangement<N>& a) { return !p(a); };
}

// Exactly the arrangement that gives value v to by_value[v]: an order listed first to last,
// or offices listed by office.
template <std::size_t N>
Predicate<N> sequence_is(std::array<int, N> by_value) {
  // The list runs by value but an arrangement runs by thing, so each entry is used as an index. In
  // {glass, ivory, loom, kiln, ...} kiln stands at v = 3, which requires a[kiln] == 3.
  return [by_value](const Arrangement<N>& a) {
    for (std::size_t v = 0; v < N; ++v) {
      if (a[index(by_value[v])] != static_cast<int>(v)) return false;
    }
    return true;
  };
}

// Exactly the arrangement in which the members of groups[g] have value g, for every g.
template <std::size_t N>
Predicate<N> groups_are(std::vector<std::vector<int>> groups) {
  return [groups](const Arrangement<N>& a) {
    // Counts the things named, because matching values are not enough. A listing such as {{pia,
    // uma}, {rosa}} names only 3 of 6 swimmers and would otherwise match wherever the other three
    // were; with the count it matches nothing.
    std::size_t listed = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      for (const int thing : groups[g]) {
        if (a[index(thing)] != static_cast<int>(g)) return false;
      }
      listed += groups[g].size();
    }
    return listed == N;
  };
}

// std::count returns a wider signed type; the cast lets rules compare the result with plain ints.
template <std::size_t N>
int count_of(const Arrangement<N>& a, int value) {
  return static_cast<int>(std::count(a.begin(), a.end(), value));
}

// Works out the answer from the rules alone, without looking at the source's key. One letter means
// a sound question; a result such as BD means two answers fit, and an empty string means none
// does.
template <std::size_t N>
std::string fitting_letters(const std::vector<Arrangement<N>>& allowed, const Question<N>& q) {
  std::vector<Arrangement<N>> cases;
  std::copy_if(allowed.begin(), allowed.end(), std::back_inserter(cases), q.supposing);
  // With no cases any_of is false and all_of is true, so must and cannot would accept all five
  // letters. This check reports that cause separately from a wrong key.
  EXPECT_FALSE(cases.empty()) << "item " << q.item << ": its supposition allows no arrangement";
  std::string letters;
  for (std::size_t c = 0; c < 5; ++c) {
    const auto holds = [&](const auto& a) { return q.choices[c](a); };
    // The two flags together decide all four kinds of question. A choice true in 2 of 4 cases has
    // some set and every clear, so it fits could and need_not but neither must nor cannot.
    const bool some = std::any_of(cases.begin(), cases.end(), holds);
    const bool every = std::all_of(cases.begin(), cases.end(), holds);
    const bool fits = (q.ask == Ask::could && some) || (q.ask == Ask::must && every) ||
                      (q.ask == Ask::cannot && !some) || (q.ask == Ask::need_not && !every);
    if (fits) letters += static_cast<char>('A' + c);
  }
  return letters;
}

// Solves one set by brute force and compares each answer with the source. The candidates fix the
// domain: permutations where each value is used once, assignments where values may be shared.
// Comparing whole strings tests correctness and uniqueness together, since a computed CD differs
// from a key C.
template <std::size_t N>
void expect_keys_unique(const std::string& section, const std::vector<Predicate<N>>& rules,
                        const std::vector<Arrangement<N>>& candidates,
                        const std::vector<Question<N>>& questions) {
  const auto items = load_section(section);
  const auto allowed = satisfying(candidates, rules);
  // Rules that contradict each other would leave nothing to judge the questions by, so the set
  // stops here.
  ASSERT_FALSE(allowed.empty());
  for (const auto& q : questions) {
    // Stops before the key of an absent item is looked up. The remaining questions of the set are
    // then not checked.
    ASSERT_TRUE(items.count(q.item)) << section << " item " << q.item << " is missing";
    EXPECT_EQ(fitting_letters(allowed, q), std::string(1, items.at(q.item).key()))
        << section << " item " << q.item;
  }
}

// ---- Section III, set 1: the order of seven rooms on a museum tour. ----
// Each room's place in the tour, 0 (first) to 6 (last).
enum Room { fossil, glass, harp, ivory, jade, kiln, loom };
using Tour = Arrangement<7>;

// Visits count from 1 as in the questions, places from 0: room_at(glass, 3) tests t[glass] == 2.
// The enum value serves directly as the array index, so the rooms must stay numbered 0 to 6
// without gaps.
Predicate<7> room_at(Room room, int visit) { return has<7>(room, visit - 1); }

TEST(AnalyticalTest, SectionThreeMuseumTour) {
  // These rules use places counted from 0: loom at 2 or 5 is the third or sixth visit, and fossil
  // may be neither first nor last. The fifth rule accepts ivory after loom, or kiln at the end, or
  // both.
  const std::vector<Predicate<7>> rules = {
      [](const Tour& t) { return t[glass] < t[kiln]; },
      [](const Tour& t) { return std::abs(t[harp] - t[jade]) == 1; },
      [](const Tour& t) { return t[loom] == 2 || t[loom] == 5; },
      [](const Tour& t) { return t[fossil] != 0 && t[fossil] != 6; },
      [](const Tour& t) { return t[ivory] > t[loom] || t[kiln] == 6; },
      [](const Tour& t) { return std::abs(t[fossil] - t[glass]) != 1; },
  };
  // In item 1 only the third order keeps every rule: loom is at 2, ivory at 4 comes after it, harp
  // and jade are at 5 and 6, and fossil at 3 is well away from glass at 0. In item 2 ivory cannot
  // be third: loom would then be at 5 and kiln at 6, and either way of placing harp and jade side
  // by side leaves fossil next to glass.
  const std::vector<Question<7>> questions = {
      {1,
       Ask::could,
       always<7>(),
       {sequence_is<7>({kiln, glass, loom, fossil, harp, jade, ivory}),
        sequence_is<7>({glass, ivory, loom, harp, fossil, jade, kiln}),
        sequence_is<7>({glass, kiln, loom, fossil, ivory, harp, jade}),
        sequence_is<7>({glass, harp, jade, loom, fossil, ivory, kiln}),
        sequence_is<7>({glass, ivory, loom, kiln, fossil, harp, jade})}},
      {2,
       Ask::cannot,
       always<7>(),
       {room_at(fossil, 3),
        room_at(glass, 3),
        room_at(harp, 3),
        room_at(ivory, 3),
        room_at(jade, 3)}},
      {3,
       Ask::must,
       room_at(glass, 3),
       {room_at(fossil, 5),
        room_at(kiln, 7),
        room_at(harp, 1),
        room_at(loom, 3),
        [](const Tour& t) { return t[ivory] < t[fossil]; }}},
      {4,
       Ask::could,
       room_at(ivory, 7),
       {room_at(fossil, 2),
        room_at(kiln, 3),
        room_at(glass, 5),
        room_at(kiln, 6),
        room_at(glass, 3)}},
      {5,
       Ask::must,
       room_at(fossil, 2),
       {room_at(loom, 3),
        room_at(ivory, 1),
        room_at(glass, 4),
        room_at(harp, 5),
        [](const Tour& t) { return t[kiln] == t[glass] + 1; }}},
      {6,
       Ask::cannot,
       negated<7>(room_at(kiln, 7)),
       {room_at(glass, 2),
        room_at(fossil, 3),
        room_at(kiln, 4),
        room_at(ivory, 5),
        room_at(glass, 4)}},
      {7,
       Ask::must,
       [](const Tour& t) { return t[kiln] < t[harp]; },
       {room_at(fossil, 4),
        room_at(loom, 3),
        room_at(kiln, 2),
        room_at(ivory, 7),
        [](const Tour& t) { return t[jade] > t[harp]; }}},
  };
  // Each room is visited once, so the 5040 permutations are all the possible tours.
  expect_keys_unique<7>("III", rules, all_permutations<7>(), questions);
}

// ---- Section III, set 2: six swimmers on three relay teams of two. ----
enum Swimmer { pia, quinn, rosa, sam, tess, uma };
// The numbers 0 to 2 are also the group positions that groups_are expects, red first, and match
// the 3 passed to all_assignments. A new or moved team has to be carried through to both.
enum Team { red, white, blue };
using Teams = Arrangement<6>;

// Swimmer and team both become plain ints in has, so the parameter types here are what keeps the
// two from being swapped.
Predicate<6> on(Swimmer s, Team team) { return has<6>(s, team); }
Predicate<6> together(Swimmer a, Swimmer b) { return same_value<6>(a, b); }
Predicate<6> apart(Swimmer a, Swimmer b) { return negated<6>(same_value<6>(a, b)); }

TEST(AnalyticalTest, SectionThreeRelayTeams) {
  // Two on red and two on white leave two for blue, so blue needs no count of its own. The fourth
  // rule is an implication, written as a failed condition or its consequence: sam on red requires
  // tess on blue.
  const std::vector<Predicate<6>> rules = {
      [](const Teams& t) { return count_of(t, red) == 2 && count_of(t, white) == 2; },
      apart(pia, quinn),
      [](const Teams& t) { return t[rosa] != white; },
      [](const Teams& t) { return t[sam] != red || t[tess] == blue; },
      [](const Teams& t) { return t[uma] == t[pia] || t[uma] == t[rosa]; },
  };
  // Item 12 shows how the team size does the work. Sam on red puts tess on blue, so uma and her
  // partner need the one team still empty, white. Rosa may not be there, so the partner is pia and
  // pia must be on white. In item 14 pia and rosa are always apart, since uma already fills the
  // second place beside one of them.
  const std::vector<Question<6>> questions = {
      {11,
       Ask::could,
       always<6>(),
       {groups_are<6>({{pia, quinn}, {sam, tess}, {rosa, uma}}),
        groups_are<6>({{pia, uma}, {rosa, tess}, {quinn, sam}}),
        groups_are<6>({{sam, tess}, {pia, uma}, {quinn, rosa}}),
        groups_are<6>({{quinn, tess}, {pia, sam}, {rosa, uma}}),
        groups_are<6>({{pia, tess}, {quinn, uma}, {rosa, sam}})}},
      {12,
       Ask::must,
       on(sam, red),
       {on(quinn, red),
        on(pia, white),
        on(rosa, blue),
        together(tess, quinn),
        together(uma, rosa)}},
      {13,
       Ask::could,
       on(tess, white),
       {both<6>(on(pia, white), on(uma, blue)),
        on(sam, red),
        together(quinn, uma),
        both<6>(on(pia, blue), on(rosa, blue)),
        both<6>(on(sam, white), on(tess, white))}},
      {14,
       Ask::must,
       always<6>(),
       {together(pia, uma),
        together(quinn, sam),
        apart(pia, rosa),
        on(rosa, blue),
        negated<6>(on(uma, white))}},
      {15,
       Ask::cannot,
       on(uma, blue),
       {on(sam, red), on(pia, red), on(rosa, red), on(tess, white), on(quinn, red)}},
      {16,
       Ask::must,
       together(pia, tess),
       {on(pia, red), on(quinn, white), on(sam, white), together(rosa, uma), on(uma, blue)}},
  };
  // Assignments rather than permutations, because teammates share a value. Of the 729 candidates,
  // the count rule alone leaves 90.
  expect_keys_unique<6>("III", rules, all_assignments<6>(3), questions);
}

// ---- Section III, set 3: six employees in six offices on two floors. ----
// Office o: floor o / 3 (0 upper, 1 lower), number o % 3 + 1 (west to east).
enum Employee { kato, lind, mora, nye, ortiz, pratt };
using Offices = Arrangement<6>;
// These values must agree with floor_of, and in_office multiplies by them: upper covers offices 0
// to 2, lower 3 to 5.
constexpr int upper = 0;
constexpr int lower = 1;

int floor_of(int office) { return office / 3; }
int number_of(int office) { return office % 3 + 1; }
// Comparing office indexes alone would be wrong at the end of a floor: 2 and 3 differ by 1, but
// they are upper 3 and lower 1.
bool offices_next_to(int a, int b) {
  return floor_of(a) == floor_of(b) && std::abs(number_of(a) - number_of(b)) == 1;
}
// The inverse of floor_of and number_of: lower 3 becomes 1 * 3 + 3 - 1 = 5, and 5 gives back floor
// 1 and number 3.
Predicate<6> in_office(Employee e, int floor, int number) {
  return has<6>(e, floor * 3 + number - 1);
}
Predicate<6> on_floor(Employee e, int floor) {
  return [e, floor](const Offices& o) { return floor_of(o[e]) == floor; };
}
Predicate<6> same_floor(Employee a, Employee b) {
  return [a, b](const Offices& o) { return floor_of(o[a]) == floor_of(o[b]); };
}
// Adding 3 changes the floor and keeps the number: office 1, upper 2, lies above office 4, lower
// 2.
Predicate<6> directly_above(Employee a, Employee b) {
  return [a, b](const Offices& o) { return floor_of(o[a]) == upper && o[b] == o[a] + 3; };
}
Predicate<6> numbered(Employee e, int number) {
  return [e, number](const Offices& o) { return number_of(o[e]) == number; };
}

TEST(AnalyticalTest, SectionThreeOffices) {
  // The last rule binds only when lind is on the upper floor; with lind below, ortiz may be on
  // either floor. The second rule also fixes the floors of mora and nye, which several questions
  // depend on.
  const std::vector<Predicate<6>> rules = {
      negated<6>(same_floor(kato, lind)),
      directly_above(mora, nye),
      negated<6>(numbered(ortiz, 2)),
      [](const Offices& o) { return !offices_next_to(o[kato], o[pratt]); },
      [](const Offices& o) { return floor_of(o[lind]) != upper || floor_of(o[ortiz]) == lower; },
  };
  // The orders in item 17 list upper 1 to 3 and then lower 1 to 3. Item 20 follows from counting:
  // mora and nye are on different floors, as are kato and lind, so each floor has one place left
  // and ortiz and pratt must be on different floors too.
  const std::vector<Question<6>> questions = {
      {17,
       Ask::could,
       always<6>(),
       {sequence_is<6>({kato, lind, mora, ortiz, pratt, nye}),
        sequence_is<6>({kato, mora, ortiz, nye, lind, pratt}),
        sequence_is<6>({kato, ortiz, mora, lind, pratt, nye}),
        sequence_is<6>({pratt, kato, mora, ortiz, lind, nye}),
        sequence_is<6>({ortiz, kato, mora, pratt, lind, nye})}},
      {18,
       Ask::must,
       in_office(kato, upper, 2),
       {in_office(mora, upper, 1),
        in_office(nye, lower, 3),
        in_office(lind, lower, 2),
        on_floor(pratt, lower),
        in_office(ortiz, upper, 3)}},
      {19,
       Ask::could,
       on_floor(lind, upper),
       {in_office(kato, lower, 3),
        in_office(ortiz, upper, 3),
        in_office(pratt, lower, 1),
        [](const Offices& o) {
          // Being next to both puts lind in number 2, between mora and pratt. With kato in lower
          // 1, nye can only be in lower 3, below mora in upper 3. That leaves lower 2 for ortiz,
          // which the third rule forbids, so no allowed arrangement satisfies this choice.
          return offices_next_to(o[lind], o[mora]) && offices_next_to(o[lind], o[pratt]) &&
                 in_office(kato, lower, 1)(o);
        },
        both<6>(in_office(mora, upper, 1), in_office(kato, lower, 3))}},
      {20,
       Ask::must,
       always<6>(),
       {on_floor(kato, upper),
        in_office(nye, lower, 2),
        negated<6>(same_floor(ortiz, pratt)),
        same_floor(kato, pratt),
        in_office(mora, upper, 2)}},
      {21,
       Ask::must,
       directly_above(pratt, kato),
       {in_office(mora, upper, 2),
        directly_above(lind, ortiz),
        numbered(kato, 2),
        numbered(nye, 3),
        on_floor(lind, lower)}},
      {22,
       Ask::cannot,
       [](const Offices& o) { return offices_next_to(o[ortiz], o[nye]); },
       {in_office(kato, lower, 1),
        in_office(pratt, upper, 3),
        in_office(lind, upper, 1),
        same_floor(lind, ortiz),
        on_floor(pratt, lower)}},
  };
  // One person to an office, so the candidates are the 720 permutations.
  expect_keys_unique<6>("III", rules, all_permutations<6>(), questions);
}

// ---- Section VII, set 1: four walk leaders chosen from seven members. ----
enum Member { fay, gus, hal, ida, jon, kim, lou };
using Choice = Arrangement<7>;  // 1 for a member chosen, 0 for one left out

// The member is the index and the value is a yes or no mark, so 1 here means membership, not a
// place or a day.
Predicate<7> chosen(Member m) { return has<7>(m, 1); }
// Holds when both are chosen as well. Where exactly one is wanted, as for fay and kim, the rule
// adds the two marks and compares the sum with 1.
Predicate<7> either(Member a, Member b) {
  return [a, b](const Choice& c) { return c[a] == 1 || c[b] == 1; };
}
// groups_are needs every member listed, so those left out are gathered as group 0 and the chosen
// ones become group 1. For {gus, ida, kim, lou} group 0 is {fay, hal, jon}. The loop relies on the
// enum running from fay to lou without gaps.
Predicate<7> chosen_are(std::vector<int> members) {
  std::vector<int> left_out;
  for (int m = fay; m <= lou; ++m) {
    if (std::find(members.begin(), members.end(), m) == members.end()) left_out.push_back(m);
  }
  return groups_are<7>({left_out, members});
}

TEST(AnalyticalTest, SectionSevenWalkLeaders) {
  // Only 7 of the 128 candidates pass all six rules: three with gus and four without. The first
  // rule sets the team size; chosen_are itself would accept a list of any length.
  const std::vector<Predicate<7>> rules = {
      [](const Choice& c) { return count_of(c, 1) == 4; },
      [](const Choice& c) { return !(c[fay] == 1 && c[gus] == 1); },
      [](const Choice& c) { return c[hal] == 0 || c[ida] == 1; },
      [](const Choice& c) { return c[fay] + c[kim] == 1; },
      either(lou, jon),
      [](const Choice& c) { return !(c[jon] == 1 && c[hal] == 1); },
  };
  // In item 2, fay shuts out gus and kim, so three must come from hal, ida, jon and lou. Hal and
  // jon cannot both go, which leaves ida, lou and one of that pair; hence lou must be chosen. The
  // same counting without gus makes it impossible to omit lou in item 4.
  const std::vector<Question<7>> questions = {
      {1,
       Ask::could,
       always<7>(),
       {chosen_are({fay, gus, ida, lou}),
        chosen_are({gus, ida, kim, lou}),
        chosen_are({fay, hal, ida, jon}),
        chosen_are({fay, ida, kim, lou}),
        chosen_are({gus, hal, kim, lou})}},
      {2,
       Ask::must,
       chosen(fay),
       {chosen(gus), chosen(hal), chosen(jon), chosen(kim), chosen(lou)}},
      {3,
       Ask::must,
       always<7>(),
       {either(fay, hal), either(gus, jon), either(gus, ida), either(hal, kim), either(jon, kim)}},
      {4,
       Ask::cannot,
       negated<7>(chosen(gus)),
       {both<7>(chosen(fay), chosen(jon)),
        both<7>(chosen(hal), chosen(kim)),
        both<7>(chosen(jon), chosen(kim)),
        negated<7>(chosen(lou)),
        both<7>(chosen(fay), chosen(hal))}},
  };
  // Two values, left out and chosen, give 2 to the power 7 or 128 candidates, including teams of
  // the wrong size that the first rule drops.
  expect_keys_unique<7>("VII", rules, all_assignments<7>(2), questions);
}

// ---- Section VII, set 2: seven volunteers over the three days of a book fair. ----
enum Volunteer { nora, omar, pam, raj, sue, ted, val };
// Kept in calendar order, because the rule for pam and raj compares these numbers to mean an
// earlier day. The groups in item 8 are listed in the same order.
enum Day { thursday, friday, saturday };
using Schedule = Arrangement<7>;

Predicate<7> works(Volunteer v, Day day) { return has<7>(v, day); }
// Counts people on one day and says nothing of who they are; the other days are held only by the
// rules.
Predicate<7> exactly(int volunteers, Day day) {
  return [volunteers, day](const Schedule& s) { return count_of(s, day) == volunteers; };
}

TEST(AnalyticalTest, SectionSevenBookFair) {
  // Saturday needs no rule against being empty: it must have more people than thursday, which has
  // at least one. Ted on thursday requires val on saturday, but val on saturday does not put ted
  // on thursday.
  const std::vector<Predicate<7>> rules = {
      [](const Schedule& s) { return count_of(s, thursday) > 0 && count_of(s, friday) > 0; },
      same_value<7>(nora, omar),
      [](const Schedule& s) { return s[pam] < s[raj]; },
      negated<7>(works(sue, friday)),
      [](const Schedule& s) { return s[ted] != thursday || s[val] == saturday; },
      negated<7>(same_value<7>(ted, val)),
      [](const Schedule& s) { return count_of(s, saturday) > count_of(s, thursday); },
  };
  // Item 10 turns on the total of seven: three on thursday would need at least four on saturday,
  // leaving nobody for friday. Item 11 uses the same limit. Nora brings omar, so thursday is full
  // with two, and sue, who is barred from friday, must work on saturday.
  const std::vector<Question<7>> questions = {
      {8,
       Ask::could,
       always<7>(),
       {groups_are<7>({{nora, omar, pam}, {ted}, {raj, sue, val}}),
        groups_are<7>({{pam}, {nora, raj, ted}, {omar, sue, val}}),
        groups_are<7>({{sue, val}, {pam, ted}, {nora, omar, raj}}),
        groups_are<7>({{pam, ted}, {raj, sue}, {nora, omar, val}}),
        groups_are<7>({{ted}, {nora, omar, pam, val}, {raj, sue}})}},
      {9,
       Ask::must,
       same_value<7>(raj, sue),
       {works(raj, saturday),
        works(pam, thursday),
        works(nora, saturday),
        works(ted, friday),
        exactly(1, thursday)}},
      {10,
       Ask::cannot,
       always<7>(),
       {exactly(1, friday),
        exactly(4, friday),
        exactly(2, thursday),
        exactly(3, thursday),
        exactly(5, saturday)}},
      {11,
       Ask::must,
       works(nora, thursday),
       {works(pam, thursday),
        works(ted, friday),
        works(val, saturday),
        works(raj, friday),
        works(sue, saturday)}},
      {12,
       Ask::could,
       works(sue, thursday),
       {works(nora, thursday),
        works(ted, thursday),
        both<7>(works(pam, thursday), works(val, thursday)),
        both<7>(works(ted, friday), works(val, friday)),
        both<7>(both<7>(works(nora, friday), works(raj, friday)), works(val, thursday))}},
      {13,
       Ask::cannot,
       exactly(1, friday),
       {works(raj, friday),
        works(sue, thursday),
        exactly(4, saturday),
        works(nora, thursday),
        works(ted, thursday)}},
      {14,
       Ask::must,
       exactly(3, friday),
       {works(pam, thursday),
        works(sue, saturday),
        works(ted, saturday),
        works(val, thursday),
        exactly(2, thursday)}},
  };
  // Any number may share a day, so each of the seven has three free values: 2187 candidates before
  // the rules.
  expect_keys_unique<7>("VII", rules, all_assignments<7>(3), questions);
}

// ---- Section VII, set 3: six books in a row on a display shelf. ----
// Each book's position, 0 (leftmost) to 5; Q, R, S are novels, T, U, W biographies.
enum Book { novel_q, novel_r, novel_s, bio_t, bio_u, bio_w };
using Shelf = Arrangement<6>;

// Positions count from 1 in the questions and from 0 in the arrangement, so at(bio_u, 6) tests for
// 5, the right end.
Predicate<6> at(Book book, int position) { return has<6>(book, position - 1); }
Predicate<6> next_to(Book a, Book b) {
  return [a, b](const Shelf& shelf) { return std::abs(shelf[a] - shelf[b]) == 1; };
}
// One choice that names two places. It can be true in every case even though neither place alone
// is: in item 18 bio_w is at 2 in some rows and at 4 in others.
Predicate<6> at_either(Book book, int first, int second) {
  return [book, first, second](const Shelf& shelf) {
    return at(book, first)(shelf) || at(book, second)(shelf);
  };
}

TEST(AnalyticalTest, SectionSevenBookDisplay) {
  // Index 5 is the right end, so the last rule means that a biography stands there. Neither the
  // second nor the next two rules say on which side a neighbour stands.
  const std::vector<Predicate<6>> rules = {
      [](const Shelf& shelf) { return shelf[novel_r] < shelf[bio_t]; },
      next_to(novel_s, bio_u),
      negated<6>(next_to(novel_q, novel_r)),
      negated<6>(next_to(novel_q, novel_s)),
      [](const Shelf& shelf) {
        return shelf[novel_q] != 5 && shelf[novel_r] != 5 && shelf[novel_s] != 5;
      },
  };
  // Asks about a place instead of a book. In item 16 position 4 holds bio_u in some rows and bio_w
  // in others, so only the wider claim is true in all of them.
  const auto biography_at = [](int position) {
    return [position](const Shelf& shelf) {
      return at(bio_t, position)(shelf) || at(bio_u, position)(shelf) || at(bio_w, position)(shelf);
    };
  };
  // In item 15 only the fourth row passes: novel_r comes first, bio_u and novel_s are side by
  // side, novel_q at index 2 is two places from both other novels, and bio_t ends the row. In item
  // 16 bio_t in second place forces novel_r into first, since it must stand to the left.
  const std::vector<Question<6>> questions = {
      {15,
       Ask::could,
       always<6>(),
       {sequence_is<6>({novel_q, novel_r, bio_u, novel_s, bio_w, bio_t}),
        sequence_is<6>({bio_t, novel_r, novel_s, bio_u, novel_q, bio_w}),
        sequence_is<6>({novel_r, novel_s, bio_w, bio_u, novel_q, bio_t}),
        sequence_is<6>({novel_r, bio_w, novel_q, bio_u, novel_s, bio_t}),
        sequence_is<6>({bio_u, novel_s, novel_r, bio_w, bio_t, novel_q})}},
      {16,
       Ask::must,
       at(bio_t, 2),
       {at(novel_q, 3), at(novel_s, 5), at(bio_u, 4), at(bio_w, 6), biography_at(4)}},
      {17,
       Ask::could,
       at(novel_q, 1),
       {at(novel_r, 2),
        at(bio_t, 4),
        at(bio_w, 3),
        at(novel_s, 2),
        both<6>(at(bio_t, 5), at(bio_u, 6))}},
      {18,
       Ask::must,
       at(bio_u, 6),
       {at_either(bio_w, 2, 4),
        at(novel_q, 1),
        at(bio_t, 4),
        at(novel_r, 1),
        next_to(bio_w, bio_t)}},
      {19,
       Ask::could,
       at(novel_s, 1),
       {at(novel_q, 4), at(bio_t, 3), at(bio_w, 3), at(bio_w, 6), at(novel_r, 4)}},
      {20,
       Ask::cannot,
       always<6>(),
       {at(novel_q, 4), at(bio_u, 6), at(bio_w, 3), at(bio_t, 2), at(novel_s, 1)}},
      {21,
       Ask::must,
       [](const Shelf& shelf) { return shelf[novel_s] > shelf[bio_t]; },
       {at(novel_r, 1), at(novel_q, 3), at_either(bio_t, 2, 4), at(bio_w, 6), at(novel_s, 5)}},
      {22,
       Ask::cannot,
       next_to(bio_w, novel_q),
       {at(novel_r, 5), at(bio_t, 2), at(bio_u, 6), at(novel_s, 1), at(novel_r, 4)}},
  };
  // Each book takes one position, so the 720 permutations are all the rows there can be.
  expect_keys_unique<6>("VII", rules, all_permutations<6>(), questions);
}

// ---- The items and their explanation frames. ----

struct SectionShape {
  std::string name;
  std::string title;
  std::set<int> logical;   // logical-reasoning items; all others are analytical reasoning
  std::set<int> dialogue;  // items whose wrong choices each have a frame of their own
};

// Section VII items with fewer choice frames than choices, and how many pages they have.
const std::map<int, int> short_of_room = {{14, 1}, {20, 2}, {21, 2}};

const std::vector<SectionShape>& analytical_sections() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The two sets are independent: in III item 23 is logical without choice frames of its
  // own, while 7 and 16 are analytical and have them.
  static const std::vector<SectionShape> sections = {
      {"III",
       "SECTION III -- ANALYTICAL        (PG. 36-41)",
       {8, 9, 10, 23, 24, 25},
       {7, 8, 9, 10, 16, 24, 25}},
      {"VII",
       "SECTION VII -- ANALYTICAL      (PG. 56-61)",
       {5, 6, 7, 23, 24, 25},
       {5, 6, 7, 10, 15, 23, 24, 25}},
  };
  return sections;
}

// Takes the title of the first section block. A source without one gives "", which then fails the
// comparison with the expected title.
std::string section_title(const std::string& section) {
  for (const content_test::SectionBlock& block : content_test::load_blocks(section)) {
    if (block.kind == "section") return block.field("title");
  }
  return "";
}

// Blank lines inside the text are kept, but a final newline adds no extra line: "a\n\nb\n" gives
// three lines. Empty text gives none, which is how an absent frame is noticed.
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
  // Runs on across lines, so a pair may open on one line and close on a later one.
  int open_braces = 0;
  for (const auto& line : lines) {
    // Bytes can be counted as cells here because anything outside printable ASCII is rejected
    // below.
    EXPECT_LE(line.size(), 75u) << where << ": " << line;
    for (const char c : line) {
      // Tabs and carriage returns fail too, being below the space. Bytes above 127 fail whether
      // char is signed, and so negative, or unsigned, and so above the tilde.
      EXPECT_TRUE(c >= ' ' && c <= '~' && c != '@') << where << " has character " << int(c);
      if (c == '{') ++open_braces;
      if (c == '}') --open_braces;
      // Testing after each character catches what the final total would miss: "}{" ends at 0 but
      // passes through -1, and nested braces reach 2.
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
        // Takes a letter only from a line that begins like "(A)", so the continuation lines of a
        // long choice add nothing. The size test comes first because it guards the look at
        // line[2]. A missing, repeated or misplaced choice makes the result differ from ABCDE.
        if (line.size() > 2 && line[0] == '(' && line[2] == ')') letters += line[1];
      }
      EXPECT_EQ(letters, "ABCDE") << shape.name << " item " << number;
      keys += item.key();
    }
    // Also guards the next check, which looks only for runs of these five letters.
    EXPECT_EQ(keys.find_first_not_of("ABCDE"), std::string::npos) << keys;
    for (const char letter : std::string("ABCDE")) {
      // Searching for four equal letters in a row allows a run of three: BAAAC passes and BAAAAC
      // fails.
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
      // Decides what the loop below demands: four choice frames for a dialogue item, none for the
      // others.
      const bool dialogue = shape.dialogue.count(number) > 0;
      if (dialogue) {
        EXPECT_NE(item.field("explain").find("ENTER"), std::string::npos)
            << where << ": the first frame must say how to go on";
      }
      for (const char letter : std::string("ABCDE")) {
        const std::string name = std::string("why-") + letter;
        const std::string& frame = item.field(name);
        // The key's letter goes to the other branch even in a dialogue item, so a frame written
        // for the right answer is reported as well.
        if (dialogue && letter != item.key()) {
          expect_fits_blue_box(where + " @" + name, frame);
          EXPECT_NE(frame.find(std::string("(") + letter + ")"), std::string::npos)
              << where << " @" << name << " does not speak of its own choice";
        } else {
          EXPECT_TRUE(frame.empty())
              << where << " has a frame @" << name << " that the course never shows";
        }
      }
      // The section name is part of the test because numbers repeat between sections: items 14, 20
      // and 21 of III get no exemption. The exempt items of VII are checked by the next test.
      if (!(shape.name == "VII" && short_of_room.count(number))) {
        EXPECT_TRUE(item.field("why").empty() && item.field("next").empty()) << where;
      }
    }
  }
}

// Section VII items 14, 20 and 21 have fewer frames than choices: item 14 one frame for all its
// wrong choices, items 20 and 21 two pages (@why, then @next) that go through every choice in
// letter order. Any letter shows the first page, so the explanation says to type one, and a
// first page that has a second says how to reach it.
TEST(AnalyticalTest, ItemsShortOfRoomCoverTheirChoicesInFewerFrames) {
  const auto items = load_section("VII");
  for (const auto& [number, pages] : short_of_room) {
    // Leaves the test before the lookup below would be made for an item that is absent.
    ASSERT_TRUE(items.count(number)) << "VII item " << number;
    const SectionItem& item = items.at(number);
    const std::string where = "VII item " + std::to_string(number);
    const std::string& first = item.field("why");
    const std::string& second = item.field("next");
    expect_fits_blue_box(where + " @why", first);
    EXPECT_NE(item.field("explain").find("letter"), std::string::npos) << where;
    EXPECT_NE(item.field("explain").find("ENTER"), std::string::npos) << where;
    // Both the explanation and the first page must name the key that turns the page, or a reader
    // could miss the second half of the choices.
    if (pages == 2) {
      expect_fits_blue_box(where + " @next", second);
      EXPECT_NE(item.field("explain").find("SPACE BAR"), std::string::npos) << where;
      EXPECT_NE(first.find("SPACE BAR"), std::string::npos) << where;
    } else {
      EXPECT_TRUE(second.empty()) << where << " has a second page the course never shows";
    }
    // The pages are joined so that one search can run across the break, wherever the choices are
    // divided between them.
    const std::string text = first + "\n" + second;
    // Each search starts where the last one succeeded, which enforces letter order: with (C)
    // before (B), the search for (C) begins at (B) and finds nothing unless (C) comes again.
    std::size_t from = 0;
    for (const char letter : std::string("ABCDE")) {
      // The single page covers only the wrong choices, so the key's letter is not required there.
      // The items with two pages must go through all five.
      if (pages == 1 && letter == item.key()) continue;
      const auto at = text.find(std::string("(") + letter + ")", from);
      EXPECT_NE(at, std::string::npos)
          << where << " does not explain (" << letter << ") after the choices before it";
      // A letter that was not found leaves the start unchanged, so one gap is reported once and
      // the later letters are still checked.
      if (at != std::string::npos) from = at;
    }
  }
}

}  // namespace
