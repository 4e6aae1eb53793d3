#pragma once
#include <memory>

#include "pc/DosFiles.h"

namespace runtime {

// A frame file and its index, held open from start-up to shutdown.
struct FrameStore {
  std::unique_ptr<pc::File> frame_file;
  std::unique_ptr<pc::File> index_file;
  bool open() const { return frame_file != nullptr && index_file != nullptr; }
  void close() {
    frame_file.reset();
    index_file.reset();
  }
};

}  // namespace runtime
