// Fuzzes the input statements with key streams of any bytes: the first byte picks the key
// mode and whether typed-ahead keys are discarded, the rest are the keys. INPRSP, GETKEY and
// WAITKY in their forms run in turn until the keys end, which shuts the run down.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/core/Startup.h"

namespace {

struct InputStatement {
  const char* mnemonic;
  const char* text;
};

constexpr std::array<InputStatement, 12> kStatements = {{
    {"INPRSP", "1,0,2,X,Y,7,0,Y"},
    {"INPRSP", "6,-32000,32000,X,Y,14,1,N"},
    {"INPRSP", "0,1,5,X,N,7,0,Y"},
    {"GETKEY", "S,Y,7,0,U,Y"},
    {"GETKEY", "LONG,Y,3,0,L,N"},
    {"GETKEY", "NONE,N,7,0,N,Y"},
    {"WAITKY", "0,X,Y"},
    {"WAITKY", "3,X,Y,CODE"},
    {"WAITKY", "4,X,N"},
    {"WAITKY", "5,X,N,CODE"},
    {"WAITKY", "6,X,Y,CODE"},
    {"WAITKY", "2,X,Y"},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 4096) return 0;
  pc::ScriptedMachine pc;
  runtime::Runtime rt(pc.machine);
  std::string record = "C      LPT005013027^  059   060218196191179192217N~";
  record[20] = " LD"[data[0] % 3];
  record[49] = (data[0] & 4) != 0 ? 'N' : 'Y';
  rt.state().settings = runtime::decode_settings(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(record.data()),
                                    record.size()),
      "FUZZ");
  runtime::bind_course_hot_keys(rt);
  rt.execute("DCLNUM", "-32000,32000,X,CODE");
  rt.execute("DCLSTR", "0,NONE");
  rt.execute("DCLSTR", "4,S");
  rt.execute("DCLSTR", "200,LONG");
  for (std::size_t i = 1; i < size; ++i) pc.keys.code(data[i]);

  try {
    for (std::size_t turn = 0;; ++turn) {
      const InputStatement& statement = kStatements[turn % kStatements.size()];
      const std::int32_t status = *rt.execute(statement.mnemonic, statement.text);
      if (status > 0) __builtin_trap();
      if (status < 0) rt.state().screen.position_stack.depth = 0;
    }
  } catch (const runtime::ExitRequest& request) {
    if (request.code != runtime::kExitKeysEnded) __builtin_trap();
  }
  return 0;
}
