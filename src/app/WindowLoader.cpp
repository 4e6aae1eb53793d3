#include "app/WindowLoader.h"

#include <dlfcn.h>

#include <system_error>

#include "app/ProgramFolder.h"

namespace app {
namespace {

#ifndef BUBBLESHEET_MODULE_DIR
#define BUBBLESHEET_MODULE_DIR "../lib/bubblesheet"
#endif

frontends::WindowOpening no_window(std::string reason) {
  frontends::WindowOpening opening;
  opening.reason = std::move(reason);
  return opening;
}

}  // namespace

std::optional<std::filesystem::path> find_window_module() {
  const auto program = program_folder();
  if (!program) return std::nullopt;
  const std::filesystem::path& folder = *program;
  std::error_code error;
  for (const std::filesystem::path& candidate :
       {folder / BUBBLESHEET_MODULE_DIR / frontends::kWindowModuleName,
        folder / frontends::kWindowModuleName}) {
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal();
  }
  return std::nullopt;
}

frontends::WindowOpening open_window(const frontends::WindowLook& look) {
  const auto module_path = find_window_module();
  if (!module_path) {
    return no_window(std::string("the window module ") + frontends::kWindowModuleName +
                     " is not installed beside the program");
  }
  // The module, with SDL and what SDL brought, stays loaded to the end of the process, even
  // when the window fails: those libraries may leave handlers behind that must not outlive
  // their code.
  void* module = dlopen(module_path->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    return no_window(std::string("the window module cannot be loaded: ") + dlerror());
  }
  const auto open =
      reinterpret_cast<frontends::OpenWindow>(dlsym(module, frontends::kOpenWindowSymbol));
  if (open == nullptr) {
    return no_window(module_path->string() + " is the window module of another build");
  }
  frontends::WindowOpening opening;
  opening.look = look;
  open(opening);
  return opening;
}

}  // namespace app
