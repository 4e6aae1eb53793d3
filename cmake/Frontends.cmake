# The terminal and window front ends, built when their libraries are there, and the program's
# own part (options, the machine's parts, the choice of front end), everything in src/app but
# main.cpp.
file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
list(REMOVE_ITEM app_sources ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
add_library(bs_app STATIC ${app_sources})
target_include_directories(bs_app PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(bs_app PUBLIC bs_host bs_frontend_headless bs_frontend_text bs_course bs_content CLI11::CLI11
                      ${CMAKE_DL_LIBS})

if(CURSES_FOUND)
  bubblesheet_library(bs_frontend_terminal src/frontends/terminal)
  target_link_libraries(bs_frontend_terminal PUBLIC bs_pc bs_render ${CURSES_LIBRARIES})
  target_include_directories(bs_frontend_terminal PUBLIC ${CURSES_INCLUDE_DIRS})
  target_compile_definitions(bs_frontend_terminal PUBLIC NCURSES_WIDECHAR=1)
  # Sixel pictures are written with libsixel when it is installed; without it the terminal
  # shows pixels only through the kitty graphics protocol.
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(SIXEL QUIET IMPORTED_TARGET libsixel)
  endif()
  if(SIXEL_FOUND)
    target_link_libraries(bs_frontend_terminal PRIVATE PkgConfig::SIXEL)
    set(unused_sixel_source ${CMAKE_SOURCE_DIR}/src/frontends/terminal/NoSixelPicture.cpp)
  else()
    set(unused_sixel_source ${CMAKE_SOURCE_DIR}/src/frontends/terminal/SixelPicture.cpp)
  endif()
  set_source_files_properties(${unused_sixel_source} PROPERTIES HEADER_FILE_ONLY ON)
  target_link_libraries(bs_app PUBLIC bs_frontend_terminal)
  target_compile_definitions(bs_app PUBLIC BUBBLESHEET_HAVE_TERMINAL=1)
endif()

# The program and its module carry their own copy of the C++ run time: loading the shared one
# and resolving its symbols is most of a start-up's work, and its pages most of a terminal
# run's memory. The module's copy stays inside it (no C++ object or exception crosses between
# the two but those of the module's interface, built from one header by one compiler). The
# sanitizers need the shared run time for their interception of new and delete.
function(bubblesheet_own_cxx_runtime target)
  if(NOT BUBBLESHEET_SANITIZE AND NOT BUBBLESHEET_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

# The window front end is a module of its own, with SDL2, that the program opens with dlopen
# only when a window is asked for: runs in the terminal or without a display load no SDL, X11,
# Wayland or sound library. The libraries it is made of are built position-independent, and
# their symbols stay inside it; it exports its entry point alone.
if(SDL2_FOUND)
  bubblesheet_library(bs_frontend_window src/frontends/window)
  target_link_libraries(bs_frontend_window PUBLIC bs_pc bs_render SDL2::SDL2)
  set_target_properties(bs_pc bs_render bs_frontend_window PROPERTIES POSITION_INDEPENDENT_CODE ON)
  add_library(bubblesheet_window MODULE ${CMAKE_SOURCE_DIR}/src/frontends/window_module/WindowModule.cpp)
  target_link_libraries(bubblesheet_window PRIVATE bs_frontend_window)
  target_link_options(bubblesheet_window PRIVATE -Wl,--exclude-libs,ALL)
  # Every symbol resolved within the module, except under clang's sanitizers, whose run time
  # only the program carries.
  if(NOT BUBBLESHEET_FUZZ)
    target_link_options(bubblesheet_window PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(bubblesheet_window PROPERTIES
    PREFIX "" OUTPUT_NAME bubblesheet-window LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  bubblesheet_own_cxx_runtime(bubblesheet_window)
  target_compile_definitions(bs_app PUBLIC BUBBLESHEET_HAVE_WINDOW=1)
endif()

target_link_libraries(bubblesheet PRIVATE bs_app)
bubblesheet_own_cxx_runtime(bubblesheet)
if(TARGET bubblesheet_window)
  add_dependencies(bubblesheet bubblesheet_window)
endif()
