#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string_view>
#include <utility>

#include "runtime/core/Runtime.h"

namespace graphics_test {

using Dot = std::pair<int, int>;  // (row, column)
using Dots = std::set<Dot>;

// A fresh run time on a scripted machine, with helpers to select a graphics mode the way
// SETMOD records it and to read the set dots back.
struct GraphicsTest : ::testing::Test {
  explicit GraphicsTest(std::filesystem::path folder = std::filesystem::current_path())
      : pc(std::move(folder)) {}

  pc::ScriptedMachine pc;
  runtime::Runtime rt{pc.machine};

  pc::Video& video() { return pc.machine.video(); }

  void select_mode(std::uint8_t mode) {
    video().set_mode(mode);
    rt.state().screen.display_kind = mode == 4 ? 'M' : mode == 6 ? 'H' : 'T';
    if (mode == 4) rt.state().screen.circle_aspect = {4, 5};
    if (mode == 6) rt.state().screen.circle_aspect = {2, 5};
  }

  void run(std::string_view mnemonic, std::string_view text) {
    ASSERT_TRUE(rt.execute(mnemonic, text).has_value()) << mnemonic;
  }

  // Every dot of the screen whose colour is not 0.
  Dots set_dots() {
    Dots dots;
    for (int row = 0; row < pc::Video::kDotRows; ++row) {
      for (int column = 0; column < video().dot_columns(); ++column) {
        if (video().read_dot(row, column) != 0) dots.insert({row, column});
      }
    }
    return dots;
  }

  // The dots at the given offsets from an origin.
  static Dots offset_dots(Dot origin, std::initializer_list<Dot> offsets) {
    Dots dots;
    for (const auto& [row, column] : offsets)
      dots.insert({origin.first + row, origin.second + column});
    return dots;
  }
};

}  // namespace graphics_test
