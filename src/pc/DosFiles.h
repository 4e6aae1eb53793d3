#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace pc {

class Printer;

// An open DOS file handle: a host file, or one of the devices PRN (the printer) and NUL.
class File {
 public:
  virtual ~File() = default;
  // Reads up to `buffer.size()` bytes; returns how many were read (0 at the end).
  virtual std::size_t read(std::span<std::uint8_t> buffer) = 0;
  // Moves to a byte offset from the start; false when that is not possible.
  virtual bool seek(std::int64_t offset) = 0;
  // Length in bytes (0 for devices).
  virtual std::int64_t size() = 0;
  virtual std::size_t write(std::span<const std::uint8_t> bytes) = 0;
  // Reads until `buffer` is full or the file ends; returns how many bytes came.
  std::size_t read_fully(std::span<std::uint8_t> buffer);
};

// DOS file names on the host: drive letters map to folders (by default every drive is the
// working folder), each name component is looked up without regard to case, and the devices
// PRN, LPT1, NUL and CON are never created as files. A name never reaches outside its
// drive's folder: ".." components and host-absolute paths are refused.
class DosFiles {
 public:
  explicit DosFiles(std::filesystem::path default_folder = std::filesystem::current_path());

  void map_drive(char letter, std::filesystem::path folder);
  // Files created on a drive that is not mapped go to this folder instead of the default
  // one, which is then only read (a course folder that may be installed read-only).
  void set_output_folder(std::filesystem::path folder) { output_folder_ = std::move(folder); }
  // Sets where PRN and LPT1 go; without a printer they behave like NUL.
  void set_printer(Printer* printer) { printer_ = printer; }
  // Called before a file is created, emptied or written to (the journal is flushed there).
  void set_before_write(std::function<void()> before_write) {
    before_write_ = std::move(before_write);
  }

  // The folder drive `letter` stands for.
  const std::filesystem::path& drive_folder(char letter) const;
  // Host path of an existing file named by a DOS name, or nothing.
  std::optional<std::filesystem::path> find(std::string_view dos_name) const;
  // Opens for reading; nothing when the file does not exist or the name is refused.
  std::unique_ptr<File> open_read(std::string_view dos_name) const;
  // Creates or empties a file for writing (or opens a device); nothing when refused.
  std::unique_ptr<File> open_write(std::string_view dos_name) const;
  // Whether a DOS name is one of the devices, with or without a drive, colon or extension.
  static bool is_device(std::string_view dos_name) { return device_of(dos_name) != Device::kNone; }

 private:
  enum class Device { kNone, kPrinter, kNull, kConsole };
  static Device device_of(std::string_view dos_name);
  enum class Access { kRead, kWrite };
  // Folder of the name's drive and the rest of the name; nothing when the name is refused.
  // Reading needs every component to exist; writing, all but the last.
  std::optional<std::filesystem::path> resolve(std::string_view dos_name, Access access) const;

  std::filesystem::path default_folder_;
  std::optional<std::filesystem::path> output_folder_;
  std::array<std::optional<std::filesystem::path>, 26> drives_{};
  Printer* printer_ = nullptr;
  std::function<void()> before_write_;
};

}  // namespace pc
