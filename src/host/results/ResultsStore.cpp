#include "host/results/ResultsStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/results/IsoTime.h"

namespace host {
namespace {

using json = nlohmann::ordered_json;

constexpr int kFormat = 1;
// More items than any course has in a test or a type of question: counts above it are damage,
// and every sum and bar width of the history stays far from overflowing.
constexpr int kMostItems = 10000;
constexpr int kMostTableNumber = 999999;

// A number of a results file outside what it can hold.
struct OutOfRange {
  std::string why;
};

// The whole number `name` of `object` when it lies in [least, most].
int whole_number(const json& object, const char* name, int least, int most) {
  const json& value = object.at(name);
  // A float is never converted: one too large for an integer has no integer value.
  if (!value.is_number_integer()) throw OutOfRange{std::string(name) + " is not a whole number"};
  const auto number = value.get<std::int64_t>();
  if (number < least || number > most) {
    throw OutOfRange{std::string(name) + " is out of range (" + std::to_string(least) + " to " +
                     std::to_string(most) + ")"};
  }
  return static_cast<int>(number);
}
int count(const json& object, const char* name) {
  return whole_number(object, name, 0, kMostItems);
}

// The seconds of each item of a section; none in a file from before they were kept. No item
// takes longer than the longest section.
std::vector<int> item_seconds(const json& section) {
  std::vector<int> seconds;
  const auto found = section.find("item_seconds");
  if (found == section.end()) return seconds;
  for (const json& value : found->get<std::vector<json>>()) {
    const json item{{"item_seconds", value}};
    seconds.push_back(whole_number(item, "item_seconds", 0, form::section_seconds(100)));
  }
  return seconds;
}

// A table entry that is not a number is kept as its text.
json table_value(const std::string& text) {
  if (const auto number = table_number(text)) return *number;
  return text;
}
std::string table_text(const json& object, const char* name) {
  if (object.at(name).is_number())
    return std::to_string(whole_number(object, name, 0, kMostTableNumber));
  return object.at(name).get<std::string>();
}

}  // namespace

std::optional<int> table_number(const std::string& text) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(text);
}

std::string attempt_json(const Attempt& attempt) {
  const form::TestRecord& r = attempt.record;
  json out;
  out["format"] = kFormat;
  out["course"] = r.course;
  out["form"] = r.form;
  out["extra_time_percent"] = r.extra_time_percent;
  out["started"] = iso_time(attempt.started);
  out["ended"] = iso_time(attempt.ended);
  out["sections"] = json::array();
  for (const auto& s : r.sections) {
    out["sections"].push_back({{"name", s.name},
                               {"title", s.title},
                               {"responses", s.responses},
                               {"key", s.key},
                               {"right", s.right},
                               {"wrong", s.wrong},
                               {"omitted", s.omitted},
                               {"raw_score", s.right},
                               {"item_seconds", s.item_seconds}});
  }
  out["measures"] = json::array();
  for (const auto& m : r.measures) {
    out["measures"].push_back({{"name", m.name},
                               {"raw_score", m.raw},
                               {"scaled_score", table_value(m.scaled)},
                               {"percentile_rank", table_value(m.percentile)}});
  }
  out["analysis"] = json::array();
  for (const auto& t : r.types) {
    out["analysis"].push_back({{"area", t.area},
                               {"type", t.name},
                               {"items", t.items},
                               {"right", t.right},
                               {"wrong", t.wrong},
                               {"omitted", t.omitted},
                               {"percent", t.percent},
                               {"rating", t.rating}});
  }
  // Texts that are not UTF-8 (a course named in another encoding) are written with the
  // replacement character where their bytes are not, as JSON can carry nothing else.
  return out.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::variant<Attempt, std::string> read_attempt_json(std::string_view text) {
  try {
    const json in = json::parse(text);
    if (!in.is_object()) return std::string("not a results file");
    const auto format = in.find("format");
    if (format == in.end() || !format->is_number_integer() ||
        format->get<std::int64_t>() != kFormat)
      return std::string("written by another version");
    Attempt attempt;
    form::TestRecord& r = attempt.record;
    r.course = in.at("course").get<std::string>();
    r.form = in.at("form").get<std::string>();
    // Attempts saved before extended time could be chosen had the standard time.
    r.extra_time_percent =
        in.contains("extra_time_percent") ? whole_number(in, "extra_time_percent", 0, 100) : 0;
    if (!form::is_extra_time(r.extra_time_percent))
      return std::string("extra_time_percent is not 0, 25, 50 or 100");
    const auto started = parse_iso_time(in.at("started").get<std::string>());
    const auto ended = parse_iso_time(in.at("ended").get<std::string>());
    if (!started || !ended) return std::string("a start or end time is not a date and time");
    attempt.started = *started;
    attempt.ended = *ended;
    for (const json& s : in.at("sections")) {
      form::TestRecord::Section section{s.at("name").get<std::string>(),
                                        s.at("title").get<std::string>(),
                                        s.at("responses").get<std::string>(),
                                        s.at("key").get<std::string>(),
                                        count(s, "right"),
                                        count(s, "wrong"),
                                        count(s, "omitted"),
                                        item_seconds(s)};
      if (section.responses.size() != section.key.size())
        return std::string("a section's responses and key differ in length");
      if (!section.item_seconds.empty() && section.item_seconds.size() != section.responses.size())
        return std::string("a section's item_seconds and responses differ in length");
      r.sections.push_back(std::move(section));
    }
    for (const json& m : in.at("measures")) {
      r.measures.push_back({m.at("name").get<std::string>(),
                            count(m, "raw_score"),
                            table_text(m, "scaled_score"),
                            table_text(m, "percentile_rank")});
    }
    for (const json& t : in.at("analysis")) {
      r.types.push_back({t.at("area").get<std::string>(),
                         t.at("type").get<std::string>(),
                         count(t, "items"),
                         count(t, "right"),
                         count(t, "wrong"),
                         count(t, "omitted"),
                         whole_number(t, "percent", 0, 100),
                         t.at("rating").get<std::string>()});
    }
    if (r.sections.empty() || r.measures.empty()) return std::string("an attempt without scores");
    return attempt;
  } catch (const OutOfRange& refused) {
    return "a number out of place: " + refused.why;
  } catch (const json::exception& error) {
    // The library's own words, on one line.
    std::string why = error.what();
    std::replace(why.begin(), why.end(), '\n', ' ');
    return "not a complete results file (" + why + ")";
  }
}

}  // namespace host
