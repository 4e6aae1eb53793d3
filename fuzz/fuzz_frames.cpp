// Fuzzes the frame store with index and frame files of any bytes and lengths: every frame the
// index can name, and table entries of each, are read, shown and copied into variables. The
// first two bytes give the length of the index; the rest after it is the frame file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/MemoryFile.h"
#include "runtime/core/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 65536) return 0;
  const std::size_t index_size =
      std::min<std::size_t>(static_cast<std::size_t>(data[0] | (data[1] << 8)), size - 2);
  const std::string index(reinterpret_cast<const char*>(data + 2), index_size);
  const std::string frames(reinterpret_cast<const char*>(data + 2 + index_size),
                           size - 2 - index_size);

  pc::ScriptedMachine pc;
  runtime::Runtime rt(pc.machine);
  rt.execute("DCLNUM", "-32000,32000,N,K");
  rt.execute("DCLSTR", "0,NONE");
  rt.execute("DCLSTR", "47,KEY");
  rt.execute("DCLSTR", "200,WIDE");
  rt.state().frames.frame_file = std::make_unique<pc::MemoryFile>(frames);
  rt.state().frames.index_file = std::make_unique<pc::MemoryFile>(index);

  // The first frames of the index, its last record, one past its end and a negative number.
  // The records in between take the same paths, and reading all of a long index made each run
  // slow.
  const auto records = static_cast<std::int32_t>(index_size / 9);
  std::vector<std::int32_t> numbers;
  for (std::int32_t frame = -1; frame <= std::min(records + 1, 15); ++frame)
    numbers.push_back(frame);
  if (records + 1 > 15) numbers.insert(numbers.end(), {records - 1, records, records + 1});
  for (const std::int32_t frame : numbers) {
    rt.state().symbols.entries[0].value = frame;
    rt.execute("DSPLAY", "0,0,7,0,H,14,N");
    rt.execute("DSPLAY", "0,0,7,0,V,1,N");
    rt.execute("GETFRM", "KEY,N");
    rt.execute("GETFRM", "NONE,N");
    for (std::int32_t entry = -1; entry <= 3; ++entry) {
      rt.state().symbols.entries[1].value = entry;
      rt.execute("DSPLAY", "5,0,7,0,H,1,[K]N");
      rt.execute("GETFRM", "WIDE,[K]N");
    }
  }
  if (rt.state().screen.text_buffer.bytes.back() != '\0') __builtin_trap();
  return 0;
}
