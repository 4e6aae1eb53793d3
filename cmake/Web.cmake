# The web edition, built with Emscripten (emcmake cmake): the same pc, run time and course
# libraries as the program, the web front end and host, and one HTML page that carries them,
# the course's files and the practice book. The course and the book come from a native build
# (BUBBLESHEET_NATIVE_BUILD, whose tools write them).
set(BUBBLESHEET_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH
    "The native build whose course/ and book/ the page carries")
set(web_course_dir ${BUBBLESHEET_NATIVE_BUILD}/course)
set(web_book ${BUBBLESHEET_NATIVE_BUILD}/book/practice-book.html)

# Every C++ file that runs in the page is built with exceptions (the run time ends with one).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# A library of the .cpp files below `dir`, leaving out those matching `exclude` (the host
# services that need a POSIX system).
function(bubblesheet_web_library name dir exclude)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(exclude)
    list(FILTER sources EXCLUDE REGEX "${exclude}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

bubblesheet_web_library(bs_pc src/pc "")
bubblesheet_web_library(bs_runtime src/runtime "")
target_link_libraries(bs_runtime PUBLIC bs_pc)
bubblesheet_web_library(bs_form src/form "")
bubblesheet_web_library(bs_course src/course "")
target_link_libraries(bs_course PUBLIC bs_runtime bs_form)
include(${CMAKE_SOURCE_DIR}/cmake/CourseDiagrams.cmake)
bubblesheet_course_diagrams(bs_course)
# The screen as pixels, without the PNG files (the page draws on its canvas).
bubblesheet_web_library(bs_render_screen src/render "/Png\\.cpp$")
target_link_libraries(bs_render_screen PUBLIC bs_pc)
bubblesheet_web_library(bs_frontend_web src/frontends/web "")
target_link_libraries(bs_frontend_web PUBLIC bs_render_screen)
bubblesheet_web_library(bs_content src/content "")
target_link_libraries(bs_content PUBLIC bs_form)

# The host services, with the browser's storage in place of the POSIX printers. Their two
# header-only libraries come from the system's include folder, without the rest of it.
set(web_system_headers ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${web_system_headers})
file(CREATE_LINK /usr/include/nlohmann ${web_system_headers}/nlohmann SYMBOLIC)
file(CREATE_LINK /usr/include/xxhash.h ${web_system_headers}/xxhash.h SYMBOLIC)
bubblesheet_web_library(bs_host src/host "/host/printers/")
target_include_directories(bs_host PRIVATE ${web_system_headers})
target_link_libraries(bs_host PUBLIC bs_pc bs_form bs_content)

# The program as one script (the WebAssembly inlined), then the page around it.
file(GLOB web_app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(bubblesheet_web ${web_app_sources} ${CMAKE_SOURCE_DIR}/src/app/StartScreens.cpp
               ${CMAKE_SOURCE_DIR}/src/app/ProgramVersion.cpp)
target_link_libraries(bubblesheet_web PRIVATE bs_course bs_frontend_web bs_host)
target_link_options(bubblesheet_web PRIVATE -lidbfs.js)
set_target_properties(bubblesheet_web PROPERTIES OUTPUT_NAME bubblesheet-core SUFFIX .js)
target_link_options(bubblesheet_web PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=1
  "SHELL:--embed-file ${web_course_dir}@/course")
target_include_directories(bubblesheet_web PRIVATE ${CMAKE_BINARY_DIR}/generated)
set(web_course ${web_course_dir}/${BUBBLESHEET_COURSE_NAME})
set_property(TARGET bubblesheet_web APPEND PROPERTY LINK_DEPENDS
  ${web_course}.CFG ${web_course}.FRM ${web_course}.IND
  ${web_course_dir}/PAGE1.PIC ${web_course_dir}/PAGE2.PIC)

set(web_page_dir ${CMAKE_SOURCE_DIR}/src/frontends/web/page)
file(GLOB web_page_parts CONFIGURE_DEPENDS ${web_page_dir}/*)
set(web_page ${CMAKE_BINARY_DIR}/bubblesheet.html)
add_custom_command(
  OUTPUT ${web_page}
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${web_page_dir} -DCORE=$<TARGET_FILE:bubblesheet_web>
          -DBOOK=${web_book} -DOUT=${web_page} -P ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
  DEPENDS bubblesheet_web ${web_page_parts} ${web_book} ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
  COMMENT "Writing the web page ${web_page}")
add_custom_target(web_page ALL DEPENDS ${web_page})
