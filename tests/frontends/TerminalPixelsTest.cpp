#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "frontends/terminal/TerminalPixels.h"

namespace {

TEST(TerminalPixels, RepliesAreReadAndKeysKept) {
  struct Case {
    const char* name;
    std::string bytes;
    bool sixel;
    bool kitty;
    int cell_width;
    int cell_height;
    bool answered;
    std::string keys;
  };
  const Case cases[] = {
      {"sixel", "\x1b[?62;4;22c", true, false, 0, 0, true, ""},
      {"no sixel", "\x1b[?62;22c", false, false, 0, 0, true, ""},
      {"44 is not 4", "\x1b[?64;44c", false, false, 0, 0, true, ""},
      {"kitty and cells",
       "\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;22c",
       false,
       true,
       10,
       20,
       true,
       ""},
      {"kitty refuses",
       "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?1;2c",
       false,
       false,
       0,
       0,
       true,
       ""},
      {"no reply", "", false, false, 0, 0, false, ""},
      {"keys around the replies", "a\r\x1b[?62;4c\x1b[Ab", true, false, 0, 0, true, "a\r\x1b[Ab"},
      {"a reply cut short", "x\x1b[?62;4", false, false, 0, 0, false, "x\x1b[?62;4"},
      {"garbage",
       "\x1b_G\x1b[99;?t\x1b[6;0;0t\xff",
       false,
       false,
       0,
       0,
       false,
       "\x1b_G\x1b[99;?t\x1b[6;0;0t\xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const frontends::QueryReply reply = frontends::parse_query_reply(c.bytes);
    EXPECT_EQ(reply.support.sixel, c.sixel);
    EXPECT_EQ(reply.support.kitty, c.kitty);
    EXPECT_EQ(reply.support.cell_width, c.cell_width);
    EXPECT_EQ(reply.support.cell_height, c.cell_height);
    EXPECT_EQ(reply.support.answered, c.answered);
    EXPECT_EQ(reply.keys, c.keys);
  }
}

render::Image tiny_picture() {
  render::Image picture(3, 7);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.at(x, y) = (x + y) % 3 == 0   ? render::Rgb{255, 255, 255}
                         : (x + y) % 3 == 1 ? render::Rgb{0, 170, 170}
                                            : render::Rgb{0, 0, 0};
    }
  }
  return picture;
}

std::string base64_decoded(const std::string& text) {
  static const std::string kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    if (c == '=') break;
    bits = bits << 6 | static_cast<std::uint32_t>(kDigits.find(c));
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 0xff);
    }
  }
  return bytes;
}

TEST(TerminalPixels, KittyPictureDecodesBackToItsPixels) {
  const render::Image picture = tiny_picture();
  const std::string out = frontends::kitty_picture(picture, 7);
  ASSERT_EQ(out.rfind("\x1b_Ga=T,f=24,q=2,C=1,i=7,s=3,v=7,m=0;", 0), 0u) << out;
  ASSERT_TRUE(out.ends_with("\x1b\\"));
  const std::size_t data = out.find(';') + 1;
  const std::string bytes = base64_decoded(out.substr(data, out.size() - 2 - data));
  ASSERT_EQ(bytes.size(), picture.pixels.size() * 3);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const render::Rgb decoded{static_cast<std::uint8_t>(bytes[3 * i]),
                              static_cast<std::uint8_t>(bytes[3 * i + 1]),
                              static_cast<std::uint8_t>(bytes[3 * i + 2])};
    EXPECT_EQ(decoded, picture.pixels[i]) << "pixel " << i;
  }
}

TEST(TerminalPixels, KittyPictureComesInChunks) {
  const render::Image picture(64, 64);  // 12288 bytes: 16384 digits, four chunks
  const std::string out = frontends::kitty_picture(picture, 1);
  std::size_t chunks = 0;
  std::size_t more = 0;
  for (std::size_t at = out.find("\x1b_G"); at != std::string::npos;
       at = out.find("\x1b_G", at + 1)) {
    ++chunks;
    if (out.find("m=1;", at) == out.find(';', at) - 3) ++more;
  }
  EXPECT_EQ(chunks, 4u);
  EXPECT_EQ(more, 3u);
}

// Decodes a sixel picture of palette colours given in RGB percent into its pixels.
render::Image sixel_decoded(const std::string& text, int width, int height) {
  render::Image picture(width, height);
  std::map<int, render::Rgb> palette;
  int colour = 0;
  int x = 0;
  int band = 0;
  std::size_t at = text.find('q');
  const auto number = [&]() {
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
      value = value * 10 + (text[at++] - '0');
    return value;
  };
  const auto percent = [](int value) {
    return static_cast<std::uint8_t>((value * 255 + 50) / 100);
  };
  for (++at; at < text.size() && text[at] != '\x1b';) {
    const char c = text[at];
    if (c == '"') {
      ++at;
      for (int i = 0; i < 4; ++i) {
        number();
        if (text[at] == ';') ++at;
      }
    } else if (c == '#') {
      ++at;
      colour = number();
      if (text[at] == ';') {
        std::array<int, 4> fields{};
        for (int& field : fields) {
          ++at;
          field = number();
        }
        palette[colour] = {percent(fields[1]), percent(fields[2]), percent(fields[3])};
      }
    } else if (c == '$') {
      x = 0;
      ++at;
    } else if (c == '-') {
      x = 0;
      band += 6;
      ++at;
    } else {
      int repeat = 1;
      if (c == '!') {
        ++at;
        repeat = number();
      }
      const int bits = text[at++] - '?';
      for (int i = 0; i < repeat; ++i, ++x) {
        for (int bit = 0; bit < 6; ++bit) {
          if ((bits >> bit & 1) && x < width && band + bit < height)
            picture.at(x, band + bit) = palette[colour];
        }
      }
    }
  }
  return picture;
}

TEST(TerminalPixels, SixelPictureDecodesBackToItsPixels) {
  if (!frontends::sixel_available()) GTEST_SKIP() << "built without libsixel";
  const render::Image picture = tiny_picture();
  const std::string out = frontends::sixel_picture(picture);
  ASSERT_EQ(out.rfind("\x1bP", 0), 0u);
  ASSERT_TRUE(out.ends_with("\x1b\\"));
  const render::Image decoded = sixel_decoded(out, picture.width, picture.height);
  // Sixel colours are whole percents: each channel comes back within half a percent.
  constexpr int kPercentPrecision = 2;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(decoded.pixels[i].red, picture.pixels[i].red, kPercentPrecision);
    EXPECT_NEAR(decoded.pixels[i].green, picture.pixels[i].green, kPercentPrecision);
    EXPECT_NEAR(decoded.pixels[i].blue, picture.pixels[i].blue, kPercentPrecision);
  }
}

}  // namespace
