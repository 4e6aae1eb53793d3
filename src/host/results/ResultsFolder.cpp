/*
 * Keeps each attempt in a JSON file of its own and reads the folder back as one sorted list. The
 * file's path is not part of the text: load fills it in from the folder entry. Failures to save
 * come back as a reason in words, which lets the caller offer another try.
 */
#include "host/results/ResultsFolder.h"

#include <unistd.h>

#include <algorithm>

#include "host/folders/UserFolders.h"
#include "host/results/IsoTime.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
// About the size of one attempt's file: room for it is room for the results.
constexpr std::size_t kResultsFileBytes = 16 << 10;

// <course>-YYYYMMDD-HHMMSS: the start time as written in the file, without its separators.
std::string file_stem(const Attempt& attempt) {
  std::string stamp;
  for (const char c : iso_time(attempt.started)) {
    if (c == 'T')
      stamp.push_back('-');
    else if (c != '-' && c != ':')
      stamp.push_back(c);
  }
  return file_name_part(attempt.record.course) + "-" + stamp;
}

}  // namespace

std::variant<fs::path, std::string> ResultsFolder::save(const Attempt& attempt) const {
  if (auto failed = make_private_folder(folder_)) return *failed;
  std::string text;
  try {
    text = attempt_json(attempt);
  } catch (const std::exception& error) {
    return std::string("the results could not be written out: ") + error.what();
  }
  const std::string stem = file_stem(attempt);
  // Tries the plain stem, then "-2" up to "-999", for attempts of one course that began in the
  // same second. A taken name whose file has other text, or cannot be read, is passed over and
  // never overwritten.
  for (int n = 1; n < 1000; ++n) {
    const fs::path file =
        folder_ / (stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".json");
    std::error_code error;
    if (fs::exists(file, error)) {
      if (read_whole_file(file, kMaxFileBytes) == text) return file;
      continue;
    }
    if (auto failed = write_private_file(file, text)) return *failed;
    return file;
  }
  return std::string("too many results files named ") + stem;
}

std::optional<std::string> ResultsFolder::cannot_save() const {
  if (auto failed = make_private_folder(folder_)) return failed;
  // This name has no extension, so load passes over a probe that was left behind. Failing to
  // remove it does not change the answer, since the room has been shown by then.
  const fs::path probe = folder_ / ".room";
  const std::string bytes(kResultsFileBytes, ' ');
  std::string why;
  const int fd = replace_private_file(probe, bytes, false, why);
  if (fd < 0) return why;
  ::close(fd);
  std::error_code error;
  fs::remove(probe, error);
  return std::nullopt;
}

std::vector<Attempt> ResultsFolder::load(std::vector<std::string>& problems) const {
  std::vector<Attempt> attempts;
  std::error_code error;
  // Given an error code, the iterator of a folder that cannot be opened is simply at its end, so a
  // folder not made yet means no attempts.
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (entry.path().extension() != ".json" || !entry.is_regular_file(error)) continue;
    const auto text = read_whole_file(entry.path(), kMaxFileBytes);
    if (!text) {
      // Perhaps whole, only out of reach for now (its mode, a disk error): left where it is.
      problems.push_back(entry.path().string() + ": cannot be read");
      continue;
    }
    std::variant<Attempt, std::string> read = read_attempt_json(*text);
    if (auto* attempt = std::get_if<Attempt>(&read)) {
      attempt->file = entry.path();
      attempts.push_back(std::move(*attempt));
      continue;
    }
    // The reason is reported whether or not the move works; only the note of the new name depends
    // on it.
    const auto moved = move_aside(entry.path());
    problems.push_back(entry.path().string() + ": " + std::get<std::string>(read) +
                       (moved ? "; moved aside to " + moved->filename().string() : ""));
  }
  // Directory order is unspecified, so equal start times are settled by path. That keeps the
  // order, and the attempt numbers counted from it, the same from run to run.
  std::sort(attempts.begin(), attempts.end(), [](const Attempt& a, const Attempt& b) {
    const auto ka = pc::to_hundredths(a.started), kb = pc::to_hundredths(b.started);
    return ka != kb ? ka > kb : a.file > b.file;
  });
  return attempts;
}

}  // namespace host
