// Layout (all numbers little-endian):
//   header: "BSJRNL" format(u16) header-length(u32) fields... checksum(u64 of the fields)
//     fields: program version, course name, course folder (each u16 length + bytes),
//             course checksum (u64), created (i64 Unix seconds)
//   record: kind(u8) value(i64) check(u32: low half of FNV-1a of place, kind and value)
#include "host/journal/JournalFormat.h"

#include <array>
#include <cstring>

namespace host {
namespace {

constexpr std::string_view kMagic = "BSJRNL";
// 2: the course checksum is XXH3 (it was FNV-1a in 1).
constexpr std::uint16_t kFormat = 2;
// Three texts of at most 65535 bytes, each after its 2-byte length, and two 8-byte numbers: 196627
// bytes, the most that encode_header() can produce for the fields.
constexpr std::size_t kMaxHeaderBytes = 3 * (2 + 65535) + 16;

// Lowest byte first, whatever the host's own order: 300 in 2 bytes becomes 0x2c, 0x01. Bits above
// the given bytes are lost.
void put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
// A longer text is cut to 65535 bytes, so that its length fits the two bytes before it.
void put_text(std::string& out, const std::string& text) {
  const std::size_t length = std::min<std::size_t>(text.size(), 65535);
  put(out, length, 2);
  out.append(text, 0, length);
}

// Reads numbers and texts from a span; every read is checked against its end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool take(std::uint64_t& value, std::size_t count) {
    // at_ never passes the end, so the subtraction cannot wrap. A failed read leaves value and at_
    // as they were.
    if (bytes_.size() - at_ < count) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
    at_ += count;
    return true;
  }
  bool take_text(std::string& text) {
    std::uint64_t length = 0;
    if (!take(length, 2) || bytes_.size() - at_ < length) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_),
                static_cast<std::size_t>(length));
    at_ += length;
    return true;
  }
  std::size_t at() const { return at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

std::span<const std::uint8_t> as_bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The place is hashed but not stored; read_journal() supplies it from its own count.
std::uint32_t record_check(RecordKind kind, std::int64_t value, std::uint64_t place) {
  std::string bytes;
  put(bytes, place, 8);
  put(bytes, static_cast<std::uint8_t>(kind), 1);
  put(bytes, static_cast<std::uint64_t>(value), 8);
  return static_cast<std::uint32_t>(fnv1a(as_bytes(bytes)));
}

// Takes the kinds as one unbroken range. A kind added after kBreakStarted must move the upper end,
// or its records are read as damaged.
bool known_kind(std::uint64_t kind) {
  return kind >= static_cast<std::uint8_t>(RecordKind::kKey) &&
         kind <= static_cast<std::uint8_t>(RecordKind::kBreakStarted);
}

}  // namespace

// The order is part of the format: XOR first, then multiply, wrapping at 64 bits. Passing an
// earlier result as `hash` continues it over more bytes.
std::uint64_t fnv1a(std::span<const std::uint8_t> bytes, std::uint64_t hash) {
  for (const std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211u;
  }
  return hash;
}

// 50 percent with breaks packs to 0x32 | 0x100 = 306. A percentage above 255 would lose its higher
// bits.
std::int64_t pack_test_terms(const TestTerms& terms) {
  return (terms.extra_time_percent & 0xff) | (terms.breaks ? 0x100 : 0);
}

TestTerms unpack_test_terms(std::int64_t value) {
  return {static_cast<int>(value & 0xff), (value & 0x100) != 0};
}

// Place 2, 1800 seconds (0x708) and the name "A" (0x41) pack to 0x41070802. The name's five bytes
// fill bits 24 to 63; a longer name is cut.
std::int64_t pack_section_mark(const SectionMark& mark) {
  std::uint64_t value = static_cast<std::uint64_t>(mark.place & 0xff) |
                        static_cast<std::uint64_t>(mark.limit_seconds & 0xffff) << 8;
  for (std::size_t i = 0; i < 5 && i < mark.name.size(); ++i)
    value |= std::uint64_t{static_cast<std::uint8_t>(mark.name[i])} << (24 + 8 * i);
  return static_cast<std::int64_t>(value);
}

SectionMark unpack_section_mark(std::int64_t packed) {
  const auto value = static_cast<std::uint64_t>(packed);
  SectionMark mark;
  mark.place = static_cast<int>(value & 0xff);
  mark.limit_seconds = static_cast<int>((value >> 8) & 0xffff);
  for (int i = 0; i < 5; ++i) {
    const auto c = static_cast<char>((value >> (24 + 8 * i)) & 0xff);
    if (c == '\0') break;
    mark.name.push_back(c);
  }
  return mark;
}

// The fields are built apart because their length and checksum stand around them. JournalPlace
// encodes a header it has read once more to find where the records begin, so the size must depend
// on the header's values alone.
std::string encode_header(const JournalHeader& header) {
  std::string fields;
  put_text(fields, header.program_version);
  put_text(fields, header.course_name);
  put_text(fields, header.course_folder);
  put(fields, header.course_checksum, 8);
  put(fields, static_cast<std::uint64_t>(header.created_unix_seconds), 8);
  std::string out(kMagic);
  put(out, kFormat, 2);
  put(out, fields.size(), 4);
  out += fields;
  put(out, fnv1a(as_bytes(fields)), 8);
  return out;
}

std::string encode_record(const JournalRecord& record, std::uint64_t place) {
  std::string out;
  put(out, static_cast<std::uint8_t>(record.kind), 1);
  put(out, static_cast<std::uint64_t>(record.value), 8);
  put(out, record_check(record.kind, record.value, place), 4);
  return out;
}

std::variant<JournalContents, std::string> read_journal(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kMagic.size() ||
      std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
    return std::string("not a journal of this program");
  }
  Reader reader(bytes.subspan(kMagic.size()));
  std::uint64_t format = 0, length = 0;
  if (!reader.take(format, 2) || !reader.take(length, 4)) return std::string("truncated header");
  // Checked before the length and the fields, since another format may lay them out differently.
  if (format != kFormat) return std::string("written by another version of the program");
  if (length > kMaxHeaderBytes) return std::string("corrupted header");
  const std::size_t fields_at = kMagic.size() + reader.at();
  JournalContents contents;
  JournalHeader& h = contents.header;
  std::uint64_t checksum = 0, created = 0, header_check = 0;
  if (!reader.take_text(h.program_version) || !reader.take_text(h.course_name) ||
      !reader.take_text(h.course_folder) || !reader.take(checksum, 8) || !reader.take(created, 8)) {
    // The reader runs over the whole rest of the file, so a failed read means either that the file
    // ends before the stated length or that a text's own length is wrong.
    return std::string(fields_at + length > bytes.size() ? "truncated header" : "corrupted header");
  }
  // The fields must fill the stated length exactly; a wrong text length can lead the reader past
  // it.
  if (kMagic.size() + reader.at() != fields_at + length) return std::string("corrupted header");
  if (!reader.take(header_check, 8)) return std::string("truncated header");
  if (header_check != fnv1a(bytes.subspan(fields_at, static_cast<std::size_t>(length))))
    return std::string("corrupted header");
  h.course_checksum = checksum;
  h.created_unix_seconds = static_cast<std::int64_t>(created);

  std::size_t at = kMagic.size() + reader.at();
  contents.kept_bytes = at;
  for (std::uint64_t place = 0; at < bytes.size(); ++place) {
    const std::size_t left = bytes.size() - at;
    // Fewer than 13 bytes may be left at the end of the file; a take() then fails and the record
    // is not whole.
    Reader record(bytes.subspan(at, std::min(left, kRecordBytes)));
    std::uint64_t kind = 0, value = 0, check = 0;
    const bool whole = record.take(kind, 1) && record.take(value, 8) && record.take(check, 4);
    const bool sound =
        whole && known_kind(kind) &&
        check ==
            record_check(static_cast<RecordKind>(kind), static_cast<std::int64_t>(value), place);
    // Damage farther from the end cannot come from a torn last write, so the whole journal is
    // refused rather than cut there.
    if (!sound) {
      // Only the last write can be torn: it was being written when the power went.
      if (left <= kMostHeldRecords * kRecordBytes) {
        // Rounded up to count a record cut short: 30 bytes left give 42 / 13 = 3.
        contents.dropped_records = (left + kRecordBytes - 1) / kRecordBytes;
        break;
      }
      return "corrupted at record " + std::to_string(place + 1);
    }
    contents.records.push_back({static_cast<RecordKind>(kind), static_cast<std::int64_t>(value)});
    at += kRecordBytes;
    contents.kept_bytes = at;
  }
  return contents;
}

}  // namespace host
