#pragma once

#include "course/Context.h"
#include "form/TestRecord.h"

namespace course {

// The results of a finished timed test, read from RESPAR, the key frames and the conversion
// tables without running a statement.
form::TestRecord test_record(Context& course);

}  // namespace course
