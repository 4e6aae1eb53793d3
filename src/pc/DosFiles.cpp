#include "pc/DosFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "pc/Printer.h"

namespace pc {
namespace {

// Opens `path` emptied for writing, as the course's own create does, but only a plain file of
// the user's own reached without a symbolic link: a link planted in a folder others can write
// to must not turn the course's output into a writer of someone's other files. A missing file
// is made.
std::FILE* open_own_for_writing(const std::filesystem::path& path) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat info {};
  std::FILE* file = nullptr;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
      ::fcntl(fd, F_SETFL, 0) == 0 && ::ftruncate(fd, 0) == 0) {
    file = ::fdopen(fd, "wb");
  }
  if (file == nullptr) ::close(fd);
  return file;
}

class HostFile final : public File {
 public:
  explicit HostFile(std::FILE* file, std::function<void()> before_write = {})
      : file_(file), before_write_(std::move(before_write)) {}
  ~HostFile() override { std::fclose(file_); }
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  std::size_t read(std::span<std::uint8_t> buffer) override {
    return std::fread(buffer.data(), 1, buffer.size(), file_);
  }
  bool seek(std::int64_t offset) override {
    return offset >= 0 && std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
  }
  std::int64_t size() override {
    const long here = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    const long end = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return end < 0 ? 0 : end;
  }
  std::size_t write(std::span<const std::uint8_t> bytes) override {
    if (before_write_) before_write_();
    return std::fwrite(bytes.data(), 1, bytes.size(), file_);
  }

 private:
  std::FILE* file_;
  std::function<void()> before_write_;
};

// PRN and NUL: reads give nothing; PRN passes what is written to the printer.
class DeviceFile final : public File {
 public:
  explicit DeviceFile(Printer* printer) : printer_(printer) {}
  std::size_t read(std::span<std::uint8_t>) override { return 0; }
  bool seek(std::int64_t) override { return true; }
  std::int64_t size() override { return 0; }
  std::size_t write(std::span<const std::uint8_t> bytes) override {
    if (printer_ != nullptr) {
      printer_->write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    return bytes.size();
  }

 private:
  Printer* printer_;
};

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The entry of `folder` whose name equals `name` without regard to case.
std::optional<std::filesystem::path> find_entry(const std::filesystem::path& folder,
                                                const std::string& name) {
  std::error_code error;
  const std::filesystem::path exact = folder / name;
  if (std::filesystem::exists(exact, error)) return exact;
  const std::string wanted = upper(name);
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (upper(entry.path().filename().string()) == wanted) return entry.path();
  }
  return std::nullopt;
}

}  // namespace

DosFiles::DosFiles(std::filesystem::path default_folder)
    : default_folder_(std::move(default_folder)) {}

void DosFiles::map_drive(char letter, std::filesystem::path folder) {
  const int index = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  if (index >= 0 && index < 26) drives_[static_cast<std::size_t>(index)] = std::move(folder);
}

DosFiles::Device DosFiles::device_of(std::string_view dos_name) {
  // A device name is recognised with or without a drive, a colon or an extension.
  std::string name = upper(dos_name);
  if (name.size() >= 2 && name[1] == ':') name.erase(0, 2);
  if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
  if (!name.empty() && name.back() == ':') name.pop_back();
  if (name == "PRN" || name == "LPT1") return Device::kPrinter;
  if (name == "NUL") return Device::kNull;
  if (name == "CON") return Device::kConsole;
  return Device::kNone;
}

const std::filesystem::path& DosFiles::drive_folder(char letter) const {
  const int index = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  if (index < 0 || index >= 26 || !drives_[static_cast<std::size_t>(index)]) return default_folder_;
  return *drives_[static_cast<std::size_t>(index)];
}

std::optional<std::filesystem::path> DosFiles::resolve(std::string_view dos_name,
                                                       Access access) const {
  const bool must_exist = access == Access::kRead;
  std::filesystem::path folder =
      access == Access::kWrite && output_folder_ ? *output_folder_ : default_folder_;
  std::string_view rest = dos_name;
  if (rest.size() >= 2 && rest[1] == ':') {
    const int index = std::toupper(static_cast<unsigned char>(rest[0])) - 'A';
    if (index < 0 || index >= 26) return std::nullopt;
    if (drives_[static_cast<std::size_t>(index)])
      folder = *drives_[static_cast<std::size_t>(index)];
    rest.remove_prefix(2);
  }
  std::vector<std::string> parts;
  std::string part;
  for (const char c : rest) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else if (c == '\0') {
      return std::nullopt;
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  if (parts.empty()) return std::nullopt;
  std::filesystem::path path = folder;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == "." || parts[i] == "..") return std::nullopt;
    const auto found = find_entry(path, parts[i]);
    if (found) {
      path = *found;
    } else if (must_exist || i + 1 < parts.size()) {
      return std::nullopt;
    } else {
      path /= upper(parts[i]);
    }
  }
  return path;
}

std::optional<std::filesystem::path> DosFiles::find(std::string_view dos_name) const {
  if (device_of(dos_name) != Device::kNone) return std::nullopt;
  auto path = resolve(dos_name, Access::kRead);
  std::error_code error;
  if (path && std::filesystem::is_regular_file(*path, error)) return path;
  return std::nullopt;
}

std::unique_ptr<File> DosFiles::open_read(std::string_view dos_name) const {
  switch (device_of(dos_name)) {
    case Device::kPrinter:
    case Device::kNull:
    case Device::kConsole:
      return std::make_unique<DeviceFile>(nullptr);
    case Device::kNone:
      break;
  }
  const auto path = find(dos_name);
  if (!path) return nullptr;
  std::FILE* file = std::fopen(path->c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::make_unique<HostFile>(file);
}

std::unique_ptr<File> DosFiles::open_write(std::string_view dos_name) const {
  switch (device_of(dos_name)) {
    case Device::kPrinter:
      return std::make_unique<DeviceFile>(printer_);
    case Device::kNull:
    case Device::kConsole:
      return std::make_unique<DeviceFile>(nullptr);
    case Device::kNone:
      break;
  }
  const auto path = resolve(dos_name, Access::kWrite);
  if (!path) return nullptr;
  std::error_code error;
  if (std::filesystem::is_directory(*path, error)) return nullptr;
  if (before_write_) before_write_();
  std::FILE* file = open_own_for_writing(*path);
  if (file == nullptr) return nullptr;
  return std::make_unique<HostFile>(file, before_write_);
}

std::size_t File::read_fully(std::span<std::uint8_t> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const std::size_t got = read(buffer.subspan(filled));
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

}  // namespace pc
