// The repeated shapes of the course: running a statement, an input statement with the status
// check, the three uses of a condition, and the computed branch.
#include "course/Course.h"

namespace course {

namespace {

// The forms of TESTIF: a labelled jump, a labelled call, a condition alone.
constexpr std::int16_t kLabelledJump = 0;
constexpr std::int16_t kLabelledCall = 1;
constexpr std::int16_t kCondition = 2;

}  // namespace

void Course::run(std::string_view mnemonic, std::string_view text) { rt_.execute(mnemonic, text); }

void Course::run_all(std::span<const Statement> statements) {
  for (const Statement& statement : statements) run(statement.mnemonic, statement.text);
}

std::int32_t Course::input(std::string_view mnemonic, std::string_view text) {
  const std::int32_t status = rt_.execute(mnemonic, text);
  status_check(status);
  return status;
}

void Course::status_check(std::int32_t status) {
  if (status >= 0) return;
  rt_.clear_position_stack();
  if (status == -10) rt_.shutdown("************");
  if (status == -4) run("SETNUM", "1,JUMP");
}

bool Course::test(std::string_view condition) { return testif(kCondition, condition); }

bool Course::jump_if(std::string_view labelled_condition) {
  return testif(kLabelledJump, labelled_condition);
}

bool Course::call_if(std::string_view labelled_condition) {
  return testif(kLabelledCall, labelled_condition);
}

bool Course::testif(std::int16_t form, std::string_view text) {
  return rt_.execute("TESTIF", text, {.form = form}) != 0;
}

int Course::branch(std::string_view text) { return rt_.branch_choice(text); }

}  // namespace course
