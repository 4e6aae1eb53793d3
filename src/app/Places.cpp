#include "app/Places.h"

#include "app/CourseLocation.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBookFile = "practice-book.html";

// The practice book: installed in the documentation folder, or in book/ of a build tree.
std::string describe_book(const std::optional<fs::path>& program_folder) {
  if (!program_folder) return "(the program cannot tell where it is installed)";
  const fs::path installed =
      (*program_folder / BUBBLESHEET_BOOK_FROM_BIN / kBookFile).lexically_normal();
  const fs::path built = *program_folder / "book" / kBookFile;
  for (const fs::path& book : {installed, built}) {
    if (fs::is_regular_file(book)) return book.string();
  }
  return "(missing: looked for " + installed.string() + " and " + built.string() + ")";
}

}  // namespace

std::string describe_places(const std::optional<std::filesystem::path>& program_folder,
                            const host::UserFolders& folders) {
  std::string bundled = "(the program cannot tell where it is installed)";
  if (program_folder) {
    const auto found = find_bundled_course(*program_folder);
    bundled = found ? found->string()
                    : "(missing: looked in " + installed_course_folder(*program_folder).string() +
                          " and " + build_tree_course_folder(*program_folder).string() + ")";
  }
  return "Places:\n"
         "  bundled course  " +
         bundled +
         "\n"
         "  practice book   " +
         describe_book(program_folder) +
         "\n"
         "  printouts       " +
         (folders.printouts() / "printout-NNNN.txt").string() +
         "\n"
         "                  one file a printout, unless --printer says otherwise; standard\n"
         "                  error tells where each went\n"
         "  output file     " +
         kBundledCourseName +
         ".OUT, the file the course writes, goes to the working folder\n"
         "                  for a course run from there, else to " +
         folders.data().string() +
         "\n"
         "  The course's own files are only read.\n\n";
}

}  // namespace app
