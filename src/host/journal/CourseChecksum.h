#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

namespace host {

// A checksum of a course's files (XXH3, 64 bits), each file's name and bytes in the order
// added; a file that cannot be read counts as empty.
class CourseChecksum {
 public:
  CourseChecksum();
  ~CourseChecksum();
  CourseChecksum(const CourseChecksum&) = delete;
  CourseChecksum& operator=(const CourseChecksum&) = delete;

  void add_file(const std::filesystem::path& file);
  std::uint64_t value() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace host
