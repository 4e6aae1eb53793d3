// sheetpic: draws the two pages of the answer sheet, PAGE1.PIC and PAGE2.PIC.
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>

#include "sheetpic/AnswerSheet.h"
#include "sheetpic/PictureFile.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws the answer-sheet pictures PAGE1.PIC and PAGE2.PIC."};
  std::string out = "course";
  app.add_option("--out", out, "folder that receives the pictures")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  try {
    std::filesystem::create_directories(out);
    for (int page = 1; page <= 2; ++page) {
      sheetpic::write_plain_picture(
          std::filesystem::path(out) / ("PAGE" + std::to_string(page) + ".PIC"),
          sheetpic::draw_page(page));
    }
  } catch (const std::exception& failure) {
    std::cerr << "sheetpic: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
