#include "frontends/terminal/TerminalPixels.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace frontends {
namespace {

constexpr char kEscape = '\x1b';

// The numbers of a CSI sequence's parameters ("62;4;22"); a parameter that is not a number
// is -1.
std::vector<int> parameters_of(std::string_view text) {
  std::vector<int> numbers;
  int value = -1;
  for (const char c : text) {
    if (c == ';') {
      numbers.push_back(value);
      value = -1;
    } else if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 1000000) value = 1000000;
    } else {
      value = -1;
    }
  }
  numbers.push_back(value);
  return numbers;
}

// Where the string terminator (ESC \) after `from` ends, or npos.
std::size_t end_of_string(std::string_view bytes, std::size_t from) {
  const std::size_t at = bytes.find("\x1b\\", from);
  return at == std::string_view::npos ? at : at + 2;
}

// Reads a CSI sequence at `at` (ESC [): its final byte and parameter text, and where it ends;
// npos when it is not complete.
struct Csi {
  std::size_t end = std::string_view::npos;
  char final_byte = 0;
  std::string_view parameters;
};
Csi csi_at(std::string_view bytes, std::size_t at) {
  Csi csi;
  for (std::size_t i = at + 2; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x40 && c <= 0x7e) {
      csi.end = i + 1;
      csi.final_byte = static_cast<char>(c);
      csi.parameters = bytes.substr(at + 2, i - at - 2);
      return csi;
    }
    if (c < 0x20 || c > 0x3f) return csi;
  }
  return csi;
}

// Takes the reply at `at` into `support`; returns where it ends, or `at` when the bytes there
// are no reply (a key, such as an arrow's CSI A).
std::size_t take_reply(std::string_view bytes, std::size_t at, PixelSupport& support) {
  if (bytes.compare(at, 3, "\x1b_G") == 0) {
    const std::size_t end = end_of_string(bytes, at);
    if (end == std::string_view::npos) return at;
    const std::string_view body = bytes.substr(at + 3, end - at - 5);
    const std::size_t semicolon = body.find(';');
    if (semicolon != std::string_view::npos && body.substr(semicolon + 1) == "OK") {
      support.kitty = true;
    }
    return end;
  }
  if (bytes.compare(at, 2, "\x1b[") != 0) return at;
  const Csi csi = csi_at(bytes, at);
  if (csi.end == std::string_view::npos) return at;
  if (csi.final_byte == 'c' && csi.parameters.starts_with('?')) {
    for (const int attribute : parameters_of(csi.parameters.substr(1))) {
      if (attribute == 4) support.sixel = true;
    }
    support.answered = true;
    return csi.end;
  }
  if (csi.final_byte == 't') {
    const std::vector<int> numbers = parameters_of(csi.parameters);
    if (numbers.size() == 3 && numbers[0] == 6 && numbers[1] > 0 && numbers[2] > 0) {
      support.cell_height = numbers[1];
      support.cell_width = numbers[2];
      return csi.end;
    }
  }
  return at;
}

}  // namespace

QueryReply parse_query_reply(std::string_view bytes) {
  QueryReply reply;
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes[at] == kEscape) {
      const std::size_t end = take_reply(bytes, at, reply.support);
      if (end != at) {
        at = end;
        continue;
      }
    }
    reply.keys += bytes[at++];
  }
  return reply;
}

QueryReply ask_terminal(int input, int output, int milliseconds) {
  termios saved{};
  if (::tcgetattr(input, &saved) != 0) return {};
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(input, TCSANOW, &raw);
  std::string bytes;
  std::size_t written = 0;
  while (written < kPixelQuery.size()) {
    const ssize_t n = ::write(output, kPixelQuery.data() + written, kPixelQuery.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  QueryReply reply;
  while (written == kPixelQuery.size()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{input, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[256];
    const ssize_t n = ::read(input, chunk, sizeof chunk);
    if (n <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
    reply = parse_query_reply(bytes);
    if (reply.support.answered) break;
  }
  ::tcsetattr(input, TCSANOW, &saved);
  return parse_query_reply(bytes);
}

std::string kitty_picture(const render::Image& picture, int id) {
  static constexpr char kBase64[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string encoded;
  std::uint32_t group = 0;
  int bytes_in_group = 0;
  const auto add = [&](std::uint8_t byte) {
    group = group << 8 | byte;
    if (++bytes_in_group == 3) {
      for (int shift = 18; shift >= 0; shift -= 6) encoded += kBase64[(group >> shift) & 63];
      group = 0;
      bytes_in_group = 0;
    }
  };
  for (const render::Rgb& pixel : picture.pixels) {
    add(pixel.red);
    add(pixel.green);
    add(pixel.blue);
  }
  if (bytes_in_group > 0) {
    group <<= 8 * (3 - bytes_in_group);
    for (int i = 0; i <= bytes_in_group; ++i) encoded += kBase64[(group >> (18 - 6 * i)) & 63];
    encoded.append(static_cast<std::size_t>(3 - bytes_in_group), '=');
  }
  // The data goes in chunks of at most 4096 bytes, each but the last marked m=1.
  constexpr std::size_t kChunk = 4096;
  std::string out;
  for (std::size_t at = 0; at < encoded.size() || at == 0; at += kChunk) {
    const bool last = at + kChunk >= encoded.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=24,q=2,C=1,i=" + std::to_string(id) + ",s=" + std::to_string(picture.width) +
             ",v=" + std::to_string(picture.height) + ",";
    }
    out += last ? "m=0;" : "m=1;";
    out += encoded.substr(at, kChunk);
    out += "\x1b\\";
    if (last) break;
  }
  return out;
}

}  // namespace frontends
