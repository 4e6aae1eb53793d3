#pragma once
#include <unistd.h>

#include <filesystem>

namespace test_support {

// The user id of someone else, for files and folders that must not be trusted: "nobody".
inline constexpr uid_t kOtherUser = 65534;

// Gives `path` to the other user; false when this process may not (it is not root).
inline bool give_to_other_user(const std::filesystem::path& path) {
  return ::lchown(path.c_str(), kOtherUser, kOtherUser) == 0;
}

}  // namespace test_support
