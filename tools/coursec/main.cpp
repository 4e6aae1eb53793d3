// coursec: compiles the course sources of content/ into the files the program reads.
#include <CLI/CLI.hpp>
#include <iostream>
#include <vector>

#include "BuildFacts.h"
#include "coursec/Course.h"
#include "coursec/Preview.h"

int main(int argc, char** argv) {
  CLI::App app{"Compiles the course sources (settings, placements, frames, sections)."};
  std::string content = "content";
  std::string out = "course";
  std::string name = build_facts::kCourseName;
  std::string listing;
  coursec::CompileOptions options;
  app.add_option("--content", content, "folder of the course sources")->capture_default_str();
  app.add_option("--out", out, "folder that receives NAME.CFG, NAME.FRM and NAME.IND")
      ->capture_default_str();
  app.add_option("--name", name, "course name")->capture_default_str();
  app.add_option("--listing", listing, "also write the frame listing to this file");
  app.add_flag("--strict", options.strict, "a section source that is missing is an error");
  int preview_frame = -1;
  std::string preview_file;
  app.add_option("--preview",
                 preview_frame,
                 "after writing the course, render frame N as the course shows it")
      ->check(CLI::NonNegativeNumber);
  app.add_option("preview_png", preview_file, "the PNG file of --preview");
  CLI11_PARSE(app, argc, argv);

  content::Diagnostics diagnostics;
  const coursec::Course course = coursec::compile_course(content, options, diagnostics);
  for (const std::string& note : diagnostics.notes()) std::cout << "note: " << note << "\n";
  for (const std::string& error : diagnostics.errors()) std::cerr << error << "\n";
  if (diagnostics.failed()) {
    std::cerr << "coursec: " << diagnostics.errors().size()
              << " fault(s); the course was not written\n";
    return 1;
  }
  try {
    coursec::write_course_files(course, out, name);
    if (!listing.empty()) coursec::write_listing(course, listing);
    if (preview_frame >= 0) {
      if (preview_file.empty()) throw std::runtime_error("--preview N needs a FILE.png");
      const render::Image image = coursec::render_preview(course, preview_frame, out, name);
      if (!render::write_png(preview_file, image)) {
        throw std::runtime_error("cannot write " + preview_file);
      }
    }
  } catch (const std::exception& failure) {
    std::cerr << "coursec: " << failure.what() << "\n";
    return 1;
  }
  std::cout << "coursec: " << course.frames.size() << " frames written to " << out << "/" << name
            << ".FRM\n";
  return 0;
}
