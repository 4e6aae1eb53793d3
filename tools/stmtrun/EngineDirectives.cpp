// Directives that show variables of the statement engine.
#include <string>

#include "DirectiveRegistry.h"
#include "runtime/core/Runtime.h"

namespace stmtrun {
namespace {

std::int16_t variable_of(RunContext& context, std::string_view name) {
  const std::int16_t index = context.rt.find_variable(name);
  if (index < 0) throw ScriptError("no variable " + std::string(name));
  return index;
}

// NAME=value for a number, NAME="text" for a string.
void show(RunContext& context, std::string_view arguments) {
  for (const std::string_view name : split_words(arguments)) {
    const std::int16_t index = variable_of(context, name);
    const runtime::SymbolEntry& entry =
        context.rt.state().symbols.entries[static_cast<std::size_t>(index)];
    std::string line(name);
    if (entry.kind == 'S') {
      line += "=\"" + std::string(context.rt.string_text(index)) + "\"\n";
    } else {
      line += "=" + std::to_string(entry.value) + "\n";
    }
    context.out.write(line);
  }
}

// NAME=[...] over the whole space of a string variable, every zero byte written \0.
void pool(RunContext& context, std::string_view arguments) {
  for (const std::string_view name : split_words(arguments)) {
    const std::int16_t index = variable_of(context, name);
    if (context.rt.state().symbols.entries[static_cast<std::size_t>(index)].kind != 'S') {
      throw ScriptError(std::string(name) + " is not a string variable");
    }
    std::string line(name);
    line += "=[";
    for (const std::uint8_t byte : context.rt.string_space(index)) {
      if (byte == 0) {
        line += "\\0";
      } else {
        line += static_cast<char>(byte);
      }
    }
    line += "]\n";
    context.out.write(line);
  }
}

}  // namespace

void add_engine_directives(DirectiveRegistry& registry) {
  registry.add(".show", "NAME...  prints NAME=value or NAME=\"text\" for each variable", show);
  registry.add(".pool", "NAME...  prints a string variable's whole space, zero bytes as \\0", pool);
}

}  // namespace stmtrun
