// DCLNUM and DCLSTR: declaring numeric and string variables.
#include <algorithm>
#include <cstring>

#include "runtime/core/Decimal.h"
#include "runtime/core/EngineStatements.h"

namespace runtime {
namespace {

// Cuts an array field at its '[' (in the statement text) and returns the element count.
std::int16_t cut_element_count(StatementBuffer& statement, int field) {
  char* text =
      statement.statementText.data() + statement.fieldStart[static_cast<std::size_t>(field)];
  char* open = std::strchr(text, '[');
  if (open == nullptr) return 1;
  *open = '\0';
  return static_cast<std::int16_t>(decimal_value(open + 1));
}

SymbolEntry make_entry(std::string_view name, char kind, std::int16_t count) {
  SymbolEntry entry;
  // Names longer than six characters keep their first six.
  std::copy_n(name.data(), std::min<std::size_t>(name.size(), 6), entry.name.data());
  entry.kind = kind;
  entry.count = count;
  return entry;
}

}  // namespace

// Entries over MAXSYMS, and string spaces over STRSIZE, are reported and not created: the
// table and the pool never grow beyond the limits the course passes.
void dclnum(Runtime& rt, std::int16_t maxsyms) {
  const std::int32_t minimum = rt.field_value(0);
  const std::int32_t maximum = rt.field_value(1);
  SymbolTable& symbols = rt.state().symbols;
  for (int field = 2; rt.field_present(field); ++field) {
    const std::int16_t count = cut_element_count(rt.state().statement, field);
    for (int element = 0; element < count; ++element) {
      if (symbols.symbolCount() >= maxsyms) {
        rt.diagnostic("DCLNUM ERROR, MAXSYMS=%d\n", maxsyms);
        continue;
      }
      SymbolEntry entry = make_entry(rt.field_text(field), 'N', count);
      entry.minimum = minimum;
      entry.maximum = maximum;
      symbols.entries.push_back(entry);
    }
  }
}

void dclstr(Runtime& rt, std::int16_t maxsyms, std::int16_t strsize) {
  // A negative length is taken as 0: the space is then just the terminator.
  const auto length = static_cast<std::int16_t>(
      std::max<std::int32_t>(static_cast<std::int16_t>(rt.field_value(0)), 0));
  SymbolTable& symbols = rt.state().symbols;
  StringPool& pool = rt.state().pool;
  if (strsize > 0 && pool.bytes.size() < static_cast<std::size_t>(strsize)) {
    pool.bytes.resize(static_cast<std::size_t>(strsize), 0);
  }
  for (int field = 1; rt.field_present(field); ++field) {
    const std::int16_t count = cut_element_count(rt.state().statement, field);
    for (int element = 0; element < count; ++element) {
      const std::int32_t used = pool.poolUsed + length + 1;
      if (used > strsize || symbols.symbolCount() + 1 > maxsyms) {
        rt.diagnostic("DCLSTR ERROR, MAXSYMS=%d STRSIZE=%d\n", maxsyms, strsize);
        continue;
      }
      SymbolEntry entry = make_entry(rt.field_text(field), 'S', count);
      entry.maximum = length;
      entry.value = pool.poolUsed;
      pool.bytes[static_cast<std::size_t>(pool.poolUsed)] = 0;
      pool.poolUsed = used;
      symbols.entries.push_back(entry);
    }
  }
}

}  // namespace runtime
