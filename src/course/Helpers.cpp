// The repeated shapes of the course: running a statement, an input statement with the status
// check, the three uses of a condition, and the computed branch.
#include "course/Course.h"

namespace course {

namespace {

// Where a condition begins: after the label of a labelled test, or at field 0.
constexpr std::int16_t kLabelledJump = 0;
constexpr std::int16_t kLabelledCall = 1;

}  // namespace

void Course::run(std::string_view mnemonic, std::string_view text) { rt_.execute(mnemonic, text); }

void Course::run_all(std::span<const Statement> statements) {
  for (const Statement& statement : statements) run(statement.mnemonic, statement.text);
}

std::int32_t Course::input(std::string_view mnemonic, std::string_view text) {
  const std::int32_t status = rt_.execute(mnemonic, text).value_or(0);
  status_check(status);
  return status;
}

void Course::status_check(std::int32_t status) {
  if (status >= 0) return;
  rt_.screen.positionStack.depth = 0;
  if (status == -10) rt_.shutdown("************");
  if (status == -4) run("SETNUM", "1,JUMP");
}

bool Course::test(std::string_view condition) { return rt_.test_form2(condition) != 0; }

bool Course::jump_if(std::string_view labelled_condition) {
  runtime::StatementOptions options;
  options.form = kLabelledJump;
  return rt_.execute("TESTIF", labelled_condition, options).value_or(0) != 0;
}

bool Course::call_if(std::string_view labelled_condition) {
  runtime::StatementOptions options;
  options.form = kLabelledCall;
  return rt_.execute("TESTIF", labelled_condition, options).value_or(0) != 0;
}

int Course::branch(std::string_view text) {
  rt_.set_statement(text);
  int labels = 0;
  while (labels + 1 < runtime::StatementBuffer::kFields && rt_.field_present(labels + 1)) ++labels;
  const std::int32_t n = rt_.field_value(0);
  return n >= 1 && n <= labels ? static_cast<int>(n) : 0;
}

}  // namespace course
