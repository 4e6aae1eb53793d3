/*
 * Finds a mnemonic in the four subsystem tables and runs its handler on the shared state. Handlers
 * get the run time and the options but not the text, so the statement is made current first.
 */
#include "runtime/core/Runtime.h"

#include <array>

#include "runtime/core/EngineStatements.h"
#include "runtime/frames/FrameStatements.h"
#include "runtime/graphics/GraphicsStatements.h"
#include "runtime/screen/ScreenStatements.h"

namespace runtime {

Runtime::Runtime(pc::Machine& machine) : machine_(machine) {}

std::optional<std::int32_t> Runtime::execute(std::string_view mnemonic, std::string_view text,
                                             const StatementOptions& options) {
  const std::array tables = {
      engine_statements(), screen_statements(), frame_statements(), graphics_statements()};
  for (const auto& table : tables) {
    for (const StatementEntry& entry : table) {
      if (entry.mnemonic != mnemonic) continue;
      // The hook comes before any state changes, so it still sees the previous statement as
      // current.
      if (statement_hook_ != nullptr) statement_hook_->running(mnemonic, text);
      // The mnemonic names the statement in the variable-not-found message.
      state_.current_mnemonic = mnemonic;
      set_statement(text);
      return entry.run(*this, options);
    }
  }
  // An unknown mnemonic leaves the state untouched and the hook untold.
  return std::nullopt;
}

}  // namespace runtime
