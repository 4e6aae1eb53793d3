// The repeated shapes of the course: running a statement, an input statement with the status
// check, the three uses of a condition, and the computed branch.
#include "course/Context.h"

#include "course/Statuses.h"

namespace course {

namespace {

// The forms of TESTIF: a labelled jump, a labelled call, a condition alone.
constexpr std::int16_t kLabelledJump = 0;
constexpr std::int16_t kLabelledCall = 1;
constexpr std::int16_t kCondition = 2;

}  // namespace

void Context::run(std::string_view mnemonic, std::string_view text) { rt_.execute(mnemonic, text); }

void Context::run_all(std::span<const Statement> statements) {
  for (const Statement& statement : statements) run(statement.mnemonic, statement.text);
}

std::int32_t Context::input(std::string_view mnemonic, std::string_view text) {
  const std::int32_t status = rt_.execute(mnemonic, text);
  status_check(status);
  return status;
}

void Context::status_check(std::int32_t status) {
  if (status >= 0) return;
  rt_.clear_position_stack();
  if (status == kQuitStatus) rt_.shutdown("************");
  if (status == kNextSectionStatus) run("SETNUM", "1,JUMP");
}

bool Context::test(std::string_view condition) { return testif(kCondition, condition); }

bool Context::jump_if(std::string_view labelled_condition) {
  return testif(kLabelledJump, labelled_condition);
}

bool Context::call_if(std::string_view labelled_condition) {
  return testif(kLabelledCall, labelled_condition);
}

bool Context::testif(std::int16_t form, std::string_view text) {
  return rt_.execute("TESTIF", text, {.form = form}) != 0;
}

int Context::branch(std::string_view text) { return rt_.branch_choice(text); }

}  // namespace course
