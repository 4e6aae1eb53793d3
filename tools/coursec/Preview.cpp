/*
 * Draws one frame by running the course's own statements on a scripted machine: start-up, video
 * mode, optional box, the frame, then its diagrams. The frame's placement supplies the arguments
 * of the first three statements. Later statements draw over earlier ones, so their order matters.
 */
#include "coursec/Preview.h"

#include <stdexcept>

#include "runtime/core/Runtime.h"

namespace coursec {

render::Image render_preview(const Course& course, int number, const std::filesystem::path& folder,
                             const std::string& name) {
  const Placement* place = course.placements.find(number);
  if (place == nullptr) {
    throw std::runtime_error("frame " + std::to_string(number) + " is never shown by the course");
  }
  pc::ScriptedMachine pc(folder);
  runtime::Runtime rt(pc.machine);
  try {
    rt.startup(name);
  } catch (const runtime::ExitRequest&) {
    throw std::runtime_error("the course files " + name + " cannot be read in " + folder.string());
  }
  const auto text = [](auto... values) {
    // The comma goes in front of each value but the first, so 5 and 10 become `5,10`.
    std::string joined;
    ((joined += (joined.empty() ? "" : ",") + std::to_string(values)), ...);
    return joined;
  };
  rt.execute("SETMOD", text(place->mode));
  if (place->box) {
    const auto [top, left, bottom, right] = *place->box;
    rt.execute("TXTBOX", text(top, left, bottom, right, place->background));
  }
  rt.execute("DSPLAY",
             text(place->row, place->column, place->foreground, place->background) + ",H," +
                 text(place->highlight, number));
  for (const Diagram* diagram : course.diagrams.of(number)) {
    rt.execute(diagram->mnemonic, diagram->fields);
  }
  return render::render_screen(pc.machine.video());
}

}  // namespace coursec
