// sheetpic: draws the pages of the answer sheet: PAGE1.PIC, and page 2 for each length of
// section (PAGE2.PIC, PAGE2-30.PIC, PAGE2-25.PIC).
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>

#include "sheetpic/AnswerSheet.h"
#include "sheetpic/PictureFile.h"

int main(int argc, char** argv) {
  CLI::App app{
      "Draws the answer-sheet pictures PAGE1.PIC, PAGE2.PIC, PAGE2-30.PIC and PAGE2-25.PIC."};
  std::string out = "course";
  app.add_option("--out", out, "folder that receives the pictures")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  try {
    std::filesystem::create_directories(out);
    for (const sheetpic::SheetPicture& picture : sheetpic::kSheetPictures) {
      sheetpic::write_plain_picture(std::filesystem::path(out) / picture.file,
                                    sheetpic::draw_page(picture.page, picture.last_item));
    }
  } catch (const std::exception& failure) {
    std::cerr << "sheetpic: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
