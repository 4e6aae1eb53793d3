# Host libraries. The run time never sees them: only pc/, the front ends and the tools link them.
find_package(PNG REQUIRED)
set(CURSES_NEED_WIDE TRUE)
find_package(Curses)
find_package(SDL2 QUIET)
find_package(CLI11 REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED)
# xxHash is used from its header alone (XXH_INLINE_ALL): there is no library to link.
find_path(XXHASH_INCLUDE_DIR xxhash.h REQUIRED)
