#include "runtime/core/CourseSurface.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Runtime.h"

namespace runtime {

std::int32_t CourseSurface::execute(std::string_view mnemonic, std::string_view text,
                                    const StatementOptions& options) {
  const std::optional<std::int32_t> result = rt_.execute(mnemonic, text, options);
  if (!result)
    throw std::logic_error("the course runs an unknown statement " + std::string(mnemonic));
  return *result;
}

void CourseSurface::beep() { rt_.beep(); }

void CourseSurface::print_screen() { rt_.print_screen(); }

void CourseSurface::shutdown(std::string_view text) { rt_.shutdown(text); }

void CourseSurface::clear_position_stack() { rt_.state().screen.position_stack.depth = 0; }

int CourseSurface::branch_choice(std::string_view text) {
  rt_.set_statement(text);
  int labels = 0;
  while (labels + 1 < StatementBuffer::kFields && rt_.field_present(labels + 1)) ++labels;
  const std::int32_t n = rt_.field_value(0);
  return n >= 1 && n <= labels ? static_cast<int>(n) : 0;
}

std::optional<std::int32_t> CourseSurface::number(std::string_view name) {
  const std::int32_t* value = rt_.numeric_value(rt_.find_variable(name));
  if (value == nullptr) return std::nullopt;
  return *value;
}

std::int64_t CourseSurface::clock_reading_hundredths() const {
  return rt_.clock_reading_hundredths();
}

void CourseSurface::set_input_deadline(InputDeadline* deadline) {
  rt_.set_input_deadline(deadline);
}

void CourseSurface::discard_type_ahead() { rt_.discard_type_ahead(); }

pc::CourseProgress& CourseSurface::progress() { return rt_.machine().progress(); }

const std::string& CourseSurface::course_name() const { return rt_.state().courseName; }

std::string CourseSurface::string_space(std::string_view name) {
  const std::span<std::uint8_t> space = rt_.string_space(rt_.find_variable(name));
  return {space.begin(), space.end()};
}

std::string CourseSurface::copied_by_getfrm(std::string_view text) {
  const std::span<std::uint8_t> space =
      rt_.string_space(rt_.find_variable(text.substr(0, text.find(','))));
  const std::vector<std::uint8_t> saved_space(space.begin(), space.end());
  const TextBuffer saved_text = rt_.state().screen.text_buffer;
  execute("GETFRM", text);
  std::string copied(space.begin(), std::find(space.begin(), space.end(), std::uint8_t{0}));
  std::copy(saved_space.begin(), saved_space.end(), space.begin());
  rt_.state().screen.text_buffer = saved_text;
  return copied;
}

}  // namespace runtime
