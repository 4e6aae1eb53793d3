#pragma once
#include <memory>

#include "pc/DosFiles.h"

namespace runtime {

// A frame file and its index, held open from start-up to shutdown.
struct FrameStore {
  std::unique_ptr<pc::File> frameFile;
  std::unique_ptr<pc::File> indexFile;
  bool open() const { return frameFile != nullptr && indexFile != nullptr; }
  void close() {
    frameFile.reset();
    indexFile.reset();
  }
};

}  // namespace runtime
