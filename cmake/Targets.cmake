# The emulated PC: the one seam between the run time and the host.
bubblesheet_library(bs_pc src/pc)

# The authoring run time: statements, text screen, frame store, graphics.
bubblesheet_library(bs_runtime src/runtime)
bubblesheet_link(bs_runtime bs_pc)

# The practice-test course.
bubblesheet_library(bs_course src/course)
bubblesheet_link(bs_course bs_runtime)

# The course sources as authors write them (content/): read by the course compiler, the book
# generator and the content tests.
bubblesheet_library(bs_content src/content)

# The screen as pixels (the CGA colours, the ROM font in text modes) and PNG files of it.
bubblesheet_library(bs_render src/render)
bubblesheet_link(bs_render bs_pc PNG::PNG)

# Front ends.
bubblesheet_library(bs_frontend_headless src/frontends/headless)
bubblesheet_link(bs_frontend_headless bs_pc bs_render)

file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
if(app_sources)
  add_executable(bubblesheet ${app_sources})
  target_link_libraries(bubblesheet PRIVATE bs_course bs_frontend_headless)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/cmake/Frontends.cmake)
  include(${CMAKE_SOURCE_DIR}/cmake/Frontends.cmake)
endif()

# A tool's core library is tested in the one test binary, which is defined after the tools;
# the tests also need what the tool's build step makes (`step`, a custom target).
function(bubblesheet_link_tool_tests core step)
  if(TARGET bs_tests)
    target_link_libraries(bs_tests PRIVATE ${core})
    add_dependencies(bs_tests ${step})
  endif()
endfunction()

# Each folder under tools/ is one program named after the folder.
file(GLOB tool_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*)
foreach(tool_dir IN LISTS tool_dirs)
  if(IS_DIRECTORY ${tool_dir} AND EXISTS ${tool_dir}/CMakeLists.txt)
    add_subdirectory(${tool_dir})
  endif()
endforeach()
