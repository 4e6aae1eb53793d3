#pragma once

namespace pc {

class Video;
struct Tone;

// What shows the machine to a person: a terminal, a window, or nothing. The run time owns the
// thread; the machine calls these on it, before it blocks and when the speaker sounds.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Shows the current video memory. Called before every blocking key read (`waiting_for_key`)
  // and every wait.
  virtual void present(const Video& video, bool waiting_for_key) = 0;
  // Whether present() would show this frame to anyone. A front end that shows nothing says
  // false, and so may one that keys already typed would take past this frame at once (a paste:
  // it is drawn when they have been read). The machine presents only frames that are shown;
  // nothing is seen of a frame skipped, not even on a redraw. Does not block.
  virtual bool shows([[maybe_unused]] bool waiting_for_key) { return true; }
  // Plays a tone; the machine itself waits for its length afterwards.
  virtual void sound(const Tone& tone) = 0;
};

}  // namespace pc
