#pragma once
#include <memory>
#include <string>

#include "pc/DosFiles.h"
#include "runtime/core/Records.h"
#include "runtime/frames/FrameStore.h"
#include "runtime/graphics/GraphicsState.h"
#include "runtime/screen/InputDeadline.h"
#include "runtime/screen/ScreenState.h"

namespace runtime {

// Everything the run time knows between statements, grouped by subsystem: the one state object
// that the statements and the run time's services read and change.
struct RuntimeState {
  StatementBuffer statement;
  SymbolTable symbols;
  StringPool pool;
  CourseSettings settings;
  LongStack long_stack;
  std::string courseName;
  std::unique_ptr<pc::File> outputStream;
  // Name of the statement being executed, for the variable-not-found message.
  std::string current_mnemonic;
  ScreenState screen;
  FrameStore frames;
  PictureBuffer picture_buffer;
  // The deadline of the key waits of INPRSP and GETKEY; the course owns it.
  InputDeadline* input_deadline = nullptr;
};

}  // namespace runtime
