#include "app/Places.h"

#include "app/CourseLocation.h"

namespace app {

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
