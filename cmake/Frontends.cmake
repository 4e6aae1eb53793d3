# The terminal and window front ends, built when their libraries are there, and the host side
# of the program (options, the machine's parts, the choice of front end).
bubblesheet_library(bs_host src/app/host)
bubblesheet_link(bs_host bs_frontend_headless bs_runtime CLI11::CLI11)

if(CURSES_FOUND)
  bubblesheet_library(bs_frontend_terminal src/frontends/terminal)
  bubblesheet_link(bs_frontend_terminal bs_pc ${CURSES_LIBRARIES})
  target_include_directories(bs_frontend_terminal PUBLIC ${CURSES_INCLUDE_DIRS})
  target_compile_definitions(bs_frontend_terminal PUBLIC NCURSES_WIDECHAR=1)
  bubblesheet_link(bs_host bs_frontend_terminal)
  target_compile_definitions(bs_host PUBLIC BUBBLESHEET_HAVE_TERMINAL=1)
endif()

if(SDL2_FOUND)
  bubblesheet_library(bs_frontend_window src/frontends/window)
  bubblesheet_link(bs_frontend_window bs_pc bs_render SDL2::SDL2)
  bubblesheet_link(bs_host bs_frontend_window)
  target_compile_definitions(bs_host PUBLIC BUBBLESHEET_HAVE_WINDOW=1)
endif()

if(TARGET bubblesheet)
  target_link_libraries(bubblesheet PRIVATE bs_host)
endif()
