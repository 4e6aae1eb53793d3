#include "frontends/terminal/TerminalFrontEnd.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "frontends/terminal/CellPicture.h"
#include "pc/Cp437.h"
#include "pc/ScanCodes.h"
#include "pc/Video.h"
#include "render/ScaledPicture.h"

namespace frontends {
namespace {

// The CGA colour numbers in curses' order: black, blue, green, cyan, red, magenta, brown, grey.
constexpr short kCursesColour[8] = {COLOR_BLACK,
                                    COLOR_BLUE,
                                    COLOR_GREEN,
                                    COLOR_CYAN,
                                    COLOR_RED,
                                    COLOR_MAGENTA,
                                    COLOR_YELLOW,
                                    COLOR_WHITE};

// Set by SIGCONT, after the program was stopped (SIGTSTP) and resumed: the terminal's keypad
// mode and picture are then set up again. A signal can only reach the front end this way.
volatile std::sig_atomic_t g_resumed = 0;

void note_resumed(int) { g_resumed = 1; }

// Consecutive waits on which standard input was ready but gave no key: the input has ended
// (a closed terminal, /dev/null, the end of a pipe).
constexpr int kEmptyReadsAtEnd = 3;

// Waits for standard input; false when the time ran out or a signal came first.
bool input_ready(int milliseconds) {
  pollfd input{0, POLLIN, 0};
  return ::poll(&input, 1, milliseconds) > 0;
}

void restore_terminal_and_reraise(int signal_number) {
  endwin();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void install_signal_handlers() {
  for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    std::signal(s, restore_terminal_and_reraise);
  }
}

void remove_signal_handlers() {
  for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    std::signal(s, SIG_DFL);
  }
}

std::uint8_t pc_code_of(char32_t unicode) {
  if (unicode >= 32 && unicode < 127) return static_cast<std::uint8_t>(unicode);
  const auto& table = pc::cp437_to_unicode();
  for (int code = 128; code < 256; ++code) {
    if (table[static_cast<std::size_t>(code)] == unicode) return static_cast<std::uint8_t>(code);
  }
  return 0;
}

// How long the terminal has to answer whether it shows pixels: a terminal answers at once, a
// remote one within a round trip.
constexpr int kPixelQueryMilliseconds = 300;

void write_to_terminal(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

bool same_picture(const render::Image& a, const render::Image& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

}  // namespace

DosKey dos_key_of(int curses_result, std::uint32_t key) {
  auto extended = [](int scan) { return DosKey{0, static_cast<std::uint8_t>(scan), true}; };
  auto plain = [](int code) { return DosKey{static_cast<std::uint8_t>(code), std::nullopt, true}; };
  if (curses_result == KEY_CODE_YES) {
    if (key >= static_cast<std::uint32_t>(KEY_F(1)) &&
        key <= static_cast<std::uint32_t>(KEY_F(10))) {
      return extended(pc::scan_code::function_key(1 + static_cast<int>(key - KEY_F(1))));
    }
    switch (key) {
      case KEY_F(11):
        return extended(pc::scan_code::kF11);
      case KEY_F(12):
        return extended(pc::scan_code::kF12);
      case KEY_UP:
        return extended(pc::scan_code::kUp);
      case KEY_DOWN:
        return extended(pc::scan_code::kDown);
      case KEY_LEFT:
        return extended(pc::scan_code::kLeft);
      case KEY_RIGHT:
        return extended(pc::scan_code::kRight);
      case KEY_HOME:
        return extended(pc::scan_code::kHome);
      case KEY_END:
        return extended(pc::scan_code::kEnd);
      case KEY_PPAGE:
        return extended(pc::scan_code::kPageUp);
      case KEY_NPAGE:
        return extended(pc::scan_code::kPageDown);
      case KEY_IC:
        return extended(pc::scan_code::kInsert);
      case KEY_DC:
        return extended(pc::scan_code::kDelete);
      case KEY_ENTER:
        return plain(13);
      case KEY_BACKSPACE:
        return plain(8);
      default:
        return {};
    }
  }
  if (key == 3) return extended(pc::scan_code::kF10);  // Ctrl-C quits as F10 does
  if (key == '\n' || key == '\r') return plain(13);
  if (key == 127 || key == 8) return plain(8);
  if (key < 32) return plain(static_cast<int>(key));
  const std::uint8_t code = pc_code_of(static_cast<char32_t>(key));
  return code == 0 ? DosKey{} : plain(code);
}

std::vector<std::string> wrap_words(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string word = text.substr(start, end - start);
    at = end;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

TerminalFrontEnd::TerminalFrontEnd(const render::Colours* colours, bool ask_for_pixels)
    : colours_(colours) {
  std::setlocale(LC_ALL, "");
  // newterm, unlike initscr, gives an unusable terminal back instead of ending the program.
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    failure_ = term == nullptr || *term == '\0'
                   ? std::string("TERM is not set")
                   : "the terminal type TERM=" + std::string(term) + " is not known here";
    return;
  }
  // A terminal that cannot place its cursor (TERM=dumb) would draw every screen on one line.
  const char* cursor_addressing = tigetstr("cup");
  if (cursor_addressing == nullptr || cursor_addressing == reinterpret_cast<const char*>(-1)) {
    const char* term = std::getenv("TERM");
    failure_ = "the terminal type TERM=" + std::string(term == nullptr ? "" : term) +
               " cannot move its cursor";
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    return;
  }
  // Asked only of a terminal that curses can draw on, so that no other sees the question.
  std::string typed_keys;
  if (ask_for_pixels && ::isatty(0) && ::isatty(1)) {
    std::fflush(stdout);
    QueryReply reply = ask_terminal(0, 1, kPixelQueryMilliseconds);
    pixels_ = reply.support;
    typed_keys = std::move(reply.keys);
  }
  install_signal_handlers();
  struct sigaction resumed {};
  resumed.sa_handler = note_resumed;
  sigemptyset(&resumed.sa_mask);
  sigaction(SIGCONT, &resumed, nullptr);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors()) {
    start_color();
    many_colours_ = COLORS >= 16 && COLOR_PAIRS > 256;
    rgb_colours_ = colours_ != nullptr && COLORS >= 256 && COLOR_PAIRS > 256;
  }
  curs_set(0);
  // Keys typed while the terminal answered are read first, as if they had just arrived.
  for (auto key = typed_keys.rbegin(); key != typed_keys.rend(); ++key) {
    ungetch(static_cast<unsigned char>(*key));
  }
}

short nearest_terminal_colour(const render::Rgb& colour) {
  constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  const auto nearest_level = [&](int value) {
    int best = 0;
    for (int i = 1; i < 6; ++i) {
      if (std::abs(kLevels[i] - value) < std::abs(kLevels[best] - value)) best = i;
    }
    return best;
  };
  const auto distance = [&](int red, int green, int blue) {
    return (red - colour.red) * (red - colour.red) +
           (green - colour.green) * (green - colour.green) +
           (blue - colour.blue) * (blue - colour.blue);
  };
  const int r = nearest_level(colour.red), g = nearest_level(colour.green),
            b = nearest_level(colour.blue);
  const int cube = 16 + 36 * r + 6 * g + b;
  // The greys 232 to 255 are 8, 18, ... 238.
  const int grey = std::clamp(((colour.red + colour.green + colour.blue) / 3 - 8 + 5) / 10, 0, 23);
  const int grey_value = 8 + 10 * grey;
  const bool grey_nearer =
      distance(grey_value, grey_value, grey_value) < distance(kLevels[r], kLevels[g], kLevels[b]);
  return static_cast<short>(grey_nearer ? 232 + grey : cube);
}

TerminalFrontEnd::~TerminalFrontEnd() {
  if (screen_ == nullptr) return;
  forget_pixels();
  endwin();
  remove_signal_handlers();
  std::signal(SIGCONT, SIG_DFL);
  delscreen(screen_);
}

int TerminalFrontEnd::pair_for(int foreground, int background) {
  if (!has_colors()) return 0;
  const bool sixteen = rgb_colours_ || many_colours_;
  const int pair =
      sixteen ? background * 16 + foreground + 1 : (background & 7) * 8 + (foreground & 7) + 1;
  // Each pair is made once: the colours do not change while the front end lives.
  if (pairs_made_.test(static_cast<std::size_t>(pair))) return pair;
  pairs_made_.set(static_cast<std::size_t>(pair));
  if (rgb_colours_) {
    init_pair(static_cast<short>(pair),
              nearest_terminal_colour(colours_->foreground[static_cast<std::size_t>(foreground)]),
              nearest_terminal_colour(colours_->background[static_cast<std::size_t>(background)]));
  } else if (many_colours_) {
    auto colour = [](int cga) { return static_cast<short>(kCursesColour[cga & 7] + (cga & 8)); };
    init_pair(static_cast<short>(pair), colour(foreground), colour(background));
  } else {
    init_pair(
        static_cast<short>(pair), kCursesColour[foreground & 7], kCursesColour[background & 7]);
  }
  return pair;
}

void TerminalFrontEnd::draw_too_small() {
  erase();
  char sizes[128];
  std::snprintf(sizes,
                sizeof sizes,
                "bubblesheet needs a terminal of at least 80 x 25; this one is %d x %d. Please "
                "make the window larger.",
                COLS,
                LINES);
  // Broken between words to the terminal's width, so that the sizes are seen however narrow.
  int row = 0;
  for (const std::string& line : wrap_words(sizes, static_cast<std::size_t>(std::max(COLS, 1)))) {
    if (row >= LINES) break;
    mvaddnstr(row++, 0, line.c_str(), COLS);
  }
}

ScreenPlace screen_place(int terminal_columns, int terminal_lines) {
  return {std::max(0, (terminal_lines - pc::Video::kRows) / 2),
          std::max(0, (terminal_columns - 80) / 2)};
}

void TerminalFrontEnd::draw(const pc::Video& video) {
  if (COLS < 80 || LINES < 25) {
    forget_pixels();
    draw_too_small();
    refresh();
    return;
  }
  const int columns = video.text_columns();
  const ScreenPlace place = screen_place(COLS, LINES);
  // A 40-column screen is shown centred, one terminal cell per text cell, with blank margins
  // (so that nothing of an earlier 80-column screen stays beside it).
  const int margin = columns == 40 ? 20 : 0;
  const int left = place.left + margin;
  const bool pixels = video.graphics() && draws_pixels();
  if (!pixels) forget_pixels();
  for (int screen_row = 0; screen_row < pc::Video::kRows; ++screen_row) {
    const int row = place.top + screen_row;
    if (margin > 0) {
      const chtype blank = ' ' | static_cast<chtype>(COLOR_PAIR(pair_for(7, 0)));
      mvhline(row, place.left, blank, margin);
      mvhline(row, left + columns, blank, 80 - margin - columns);
    }
    for (int column = 0; column < columns; ++column) {
      wchar_t text[2] = {L' ', L'\0'};
      attr_t attributes = A_NORMAL;
      int pair = 0;
      if (pixels) {
        pair = pair_for(7, 0);
      } else if (video.graphics()) {
        const CellPicture picture = picture_of_cell(video, screen_row, column);
        text[0] = static_cast<wchar_t>(picture.character);
        const int colour = video.cga_colour_of_dot(picture.colour);
        pair = pair_for(picture.colour == 0 ? 7 : colour, 0);
        if (picture.reverse) attributes |= A_REVERSE;
      } else {
        const std::uint8_t attribute = video.attribute_at(screen_row, column);
        const char32_t unicode = pc::cp437_to_unicode()[video.character_at(screen_row, column)];
        text[0] = static_cast<wchar_t>(unicode == 0 ? U' ' : unicode);
        const int foreground = attribute & 15;
        // Blink is shown as a bright background.
        const int background = ((attribute >> 4) & 7) | ((attribute & 0x80) ? 8 : 0);
        if (!many_colours_ && (foreground & 8)) attributes |= A_BOLD;
        pair = pair_for(foreground, background);
      }
      cchar_t cell;
      setcchar(&cell, text, attributes, static_cast<short>(pair), nullptr);
      mvadd_wch(row, left + column, &cell);
    }
  }
  if (video.cursor_hidden() || video.graphics()) {
    curs_set(0);
  } else {
    curs_set(1);
    move(place.top + video.cursor_row(), left + video.cursor_column());
  }
  refresh();
  if (pixels) draw_pixels(video, place);
}

std::optional<TerminalFrontEnd::CellSize> TerminalFrontEnd::cell_size() const {
  winsize size{};
  if (::ioctl(1, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      size.ws_xpixel >= size.ws_col && size.ws_ypixel >= size.ws_row) {
    return CellSize{size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
  }
  if (pixels_.cell_width > 0 && pixels_.cell_height > 0) {
    return CellSize{pixels_.cell_width, pixels_.cell_height};
  }
  return std::nullopt;
}

bool TerminalFrontEnd::draws_pixels() const {
  return (pixels_.kitty || (pixels_.sixel && sixel_available())) && cell_size().has_value();
}

void TerminalFrontEnd::draw_pixels(const pc::Video& video, const ScreenPlace& place) {
  const CellSize cell = *cell_size();
  // A sixel picture leaves the cursor on the line below it; one that ends on the terminal's
  // last line would scroll the screen, so there it is a line shorter.
  const bool last_line = place.top + pc::Video::kRows >= LINES;
  const int rows = !pixels_.kitty && last_line ? pc::Video::kRows - 1 : pc::Video::kRows;
  // The window's picture, scaled in whole pixels to the largest 4:3 that the screen's cells
  // hold, centred on black.
  render::Image area(80 * cell.width, rows * cell.height);
  const render::View view = render::view_in(area.width, area.height);
  std::vector<std::uint32_t> scaled(static_cast<std::size_t>(view.width * view.height));
  render::scale_nearest(
      colours_ != nullptr ? render::render_screen(video, *colours_) : render::render_screen(video),
      view.width,
      view.height,
      scaled,
      static_cast<std::size_t>(view.width));
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      const std::uint32_t word = scaled[static_cast<std::size_t>(y * view.width + x)];
      area.at(view.x + x, view.y + y) = {static_cast<std::uint8_t>(word >> 16),
                                         static_cast<std::uint8_t>(word >> 8),
                                         static_cast<std::uint8_t>(word)};
    }
  }
  if (pixels_shown_ && same_picture(*pixels_shown_, area)) return;
  const std::string picture = pixels_.kitty ? kitty_picture(area, 1) : sixel_picture(area);
  if (picture.empty()) return;
  int cursor_row = 0;
  int cursor_column = 0;
  getyx(curscr, cursor_row, cursor_column);
  // Drawn at the screen's top-left cell, and the cursor put back where curses left it.
  write_to_terminal("\x1b[" + std::to_string(place.top + 1) + ";" + std::to_string(place.left + 1) +
                    "H" + picture + "\x1b[" + std::to_string(cursor_row + 1) + ";" +
                    std::to_string(cursor_column + 1) + "H");
  pixels_shown_ = std::move(area);
}

void TerminalFrontEnd::forget_pixels() {
  if (!pixels_shown_) return;
  if (pixels_.kitty) write_to_terminal(kKittyDeleteAll);
  pixels_shown_.reset();
  // Every cell is written again, over what the picture covered.
  clearok(curscr, TRUE);
}

void TerminalFrontEnd::redraw_shown() {
  if (!shown_) return;
  forget_pixels();
  clear();
  draw(*shown_);
}

void TerminalFrontEnd::present(const pc::Video& video, bool) {
  shown_ = video;
  draw(video);
}

void TerminalFrontEnd::sound(const pc::Tone&) { beep(); }

void TerminalFrontEnd::take_key(int milliseconds) {
  // Keys the library has read already come first; then the wait is on standard input itself,
  // which tells a wait that timed out (or met a signal) from input that has ended.
  timeout(0);
  wint_t key = 0;
  int result = get_wch(&key);
  if (result == ERR) {
    const bool ready = input_ready(milliseconds);
    result = get_wch(&key);
    if (result == ERR && ready && ++empty_reads_ >= kEmptyReadsAtEnd) input_ended_ = true;
  }
  timeout(-1);
  if (g_resumed != 0) {
    // Back from a stop: the keypad mode is sent again and the screen drawn afresh.
    g_resumed = 0;
    keypad(stdscr, TRUE);
    redraw_shown();
  }
  if (result == ERR) return;
  empty_reads_ = 0;
  if (result == KEY_CODE_YES && key == KEY_RESIZE) {
    redraw_shown();
    return;
  }
  const DosKey dos = dos_key_of(result, static_cast<std::uint32_t>(key));
  if (!dos.valid) return;
  codes_.push_back(dos.first);
  if (dos.scan_code) codes_.push_back(*dos.scan_code);
}

std::optional<std::uint8_t> TerminalFrontEnd::read() {
  while (codes_.empty()) {
    if (input_ended_) return std::nullopt;
    take_key(-1);
  }
  const std::uint8_t code = codes_.front();
  codes_.pop_front();
  return code;
}

bool TerminalFrontEnd::waiting() {
  if (codes_.empty() && !input_ended_) take_key(0);
  return !codes_.empty();
}

bool TerminalFrontEnd::wait_for_key(std::int64_t hundredths) {
  // Once the input has ended, a wait returns at once with no key, and the next read ends.
  if (input_ended_) return true;
  if (codes_.empty()) {
    take_key(static_cast<int>(std::clamp<std::int64_t>(hundredths, 0, INT_MAX / 10) * 10));
  }
  return !codes_.empty();
}

}  // namespace frontends
