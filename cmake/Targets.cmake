# The emulated PC: the one seam between the run time and the host.
bubblesheet_library(bs_pc src/pc)

# The test form: its sections, measures and question types, and the record of a finished test.
bubblesheet_library(bs_form src/form)

# The services the host gives the machine behind pc's seams: the journal, the printers, the
# results store and the user folders. The parts every host runs, the web edition too, are a
# library of their own that makes no POSIX call (the test no_posix_calls_in_portable_host);
# bs_host adds the program's files, locks and processes.
set(host_portable_sources journal/Journal.cpp journal/JournalFormat.cpp journal/CrashingOutput.cpp
    results/ResultsStore.cpp results/IsoTime.cpp results/HostProgress.cpp results/History.cpp
    results/Pacing.cpp)
list(TRANSFORM host_portable_sources PREPEND ${CMAKE_SOURCE_DIR}/src/host/)
add_library(bs_host_portable STATIC ${host_portable_sources})
target_include_directories(bs_host_portable PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(bs_host_portable PUBLIC bs_pc bs_form bs_content
                      nlohmann_json::nlohmann_json)
bubblesheet_library(bs_host src/host)
get_target_property(host_sources bs_host SOURCES)
list(REMOVE_ITEM host_sources ${host_portable_sources})
set_property(TARGET bs_host PROPERTY SOURCES ${host_sources})
target_link_libraries(bs_host PUBLIC bs_host_portable)
target_include_directories(bs_host PRIVATE ${XXHASH_INCLUDE_DIR})

# The authoring run time: statements, text screen, frame store, graphics.
bubblesheet_library(bs_runtime src/runtime)
target_link_libraries(bs_runtime PUBLIC bs_pc)

# The practice-test course.
bubblesheet_library(bs_course src/course)
target_link_libraries(bs_course PUBLIC bs_runtime bs_form)
include(${CMAKE_SOURCE_DIR}/cmake/CourseDiagrams.cmake)
bubblesheet_course_diagrams(bs_course)

# The course sources as authors write them (content/): read by the course compiler, the book
# generator and the content tests.
bubblesheet_library(bs_content src/content)
target_link_libraries(bs_content PUBLIC bs_form)

# The screen as pixels (the CGA colours, the ROM font in text modes) and PNG files of it.
bubblesheet_library(bs_render src/render)
target_link_libraries(bs_render PUBLIC bs_pc PNG::PNG)

# Front ends.
bubblesheet_library(bs_frontend_headless src/frontends/headless)
target_link_libraries(bs_frontend_headless PUBLIC bs_pc bs_render)
bubblesheet_library(bs_frontend_text src/frontends/text)
target_link_libraries(bs_frontend_text PUBLIC bs_pc)

add_executable(bubblesheet ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(bubblesheet PRIVATE bs_course bs_frontend_headless)
include(${CMAKE_SOURCE_DIR}/cmake/Frontends.cmake)

# The tools, each a program named after its folder; the tests link their core libraries.
foreach(tool coursec practicebook sheetpic stmtrun)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/${tool})
endforeach()

# What `make run` builds: the program with its window module, the course and the book, and
# none of the tests.
add_custom_target(program)
add_dependencies(program bubblesheet course answer_sheets book)
