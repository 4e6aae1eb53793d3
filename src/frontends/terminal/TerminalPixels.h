#pragma once
// Pixels in a terminal: what the terminal says it can show, asked at start-up, and the
// escape sequences that draw a picture in it (the kitty graphics protocol, and sixel when the
// program is built with libsixel).
#include <string>
#include <string_view>

#include "render/Render.h"

namespace frontends {

// What a terminal's answers said.
struct PixelSupport {
  bool sixel = false;  // its device attributes list 4
  bool kitty = false;  // it answered the graphics query with OK
  // The size of one character cell in pixels, 0 when the terminal did not say.
  int cell_width = 0;
  int cell_height = 0;
  bool answered = false;  // the device attributes reply, which ends every answer, came
};

// The questions, in one write: the kitty graphics query (a one-pixel image that is only
// checked, never shown), the cell size in pixels (CSI 16 t) and the primary device attributes
// (CSI c). Every terminal answers the last, so its reply ends the wait.
inline constexpr std::string_view kPixelQuery =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t\x1b[c";

// The answers found in `bytes` read from the terminal, and every other byte (keys the user
// typed meanwhile) in `keys`, in order.
struct QueryReply {
  PixelSupport support;
  std::string keys;
};
QueryReply parse_query_reply(std::string_view bytes);

// Asks the terminal on `input` and `output` (both the terminal's descriptors), waiting at
// most `milliseconds` for its answers; the terminal is put in raw mode meanwhile and restored.
QueryReply ask_terminal(int input, int output, int milliseconds);

// `picture` drawn at the cursor with the kitty graphics protocol, as image `id` (which replaces
// an earlier image of the same id), without moving the cursor.
std::string kitty_picture(const render::Image& picture, int id);
// Removes every image drawn with the kitty graphics protocol.
inline constexpr std::string_view kKittyDeleteAll = "\x1b_Ga=d,d=A,q=2\x1b\\";

// Whether this build can write sixel pictures.
bool sixel_available();
// `picture` as a sixel picture drawn at the cursor; empty when sixel_available() is false.
std::string sixel_picture(const render::Image& picture);

}  // namespace frontends
