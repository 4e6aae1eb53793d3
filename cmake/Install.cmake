# What `cmake --install` puts where, in the standard layout (GNUInstallDirs): the program and
# the course tools in bin/, the window module in lib/bubblesheet/, the bundled course in share/bubblesheet/courses/NAME/, the book in
# share/doc/bubblesheet/, the man pages, the desktop entry and its icon.
include(GNUInstallDirs)

set(BUBBLESHEET_COURSE_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/bubblesheet/courses/${BUBBLESHEET_COURSE_NAME})
set(BUBBLESHEET_DOC_INSTALL_DIR ${CMAKE_INSTALL_DOCDIR})
set(packaging_dir ${CMAKE_SOURCE_DIR}/packaging)

# The program finds the bundled course relative to its own file, so that an installed tree
# can be moved (or unpacked under DESTDIR) and still run.
file(RELATIVE_PATH course_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/bubblesheet/courses/${BUBBLESHEET_COURSE_NAME})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/CourseLocation.cpp APPEND
             PROPERTY COMPILE_DEFINITIONS BUBBLESHEET_COURSE_FROM_BIN="${course_from_bin}")

# The practice book, named by --help, is found the same way.
file(RELATIVE_PATH book_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DOCDIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/Places.cpp APPEND
             PROPERTY COMPILE_DEFINITIONS BUBBLESHEET_BOOK_FROM_BIN="${book_from_bin}")

# The window module, opened by the program with dlopen, in a folder of its own; the program
# looks for it there relative to its own folder, then beside itself (the build folder).
set(BUBBLESHEET_MODULE_INSTALL_DIR lib/bubblesheet)
file(RELATIVE_PATH module_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${BUBBLESHEET_MODULE_INSTALL_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/WindowLoader.cpp APPEND
             PROPERTY COMPILE_DEFINITIONS BUBBLESHEET_MODULE_DIR="${module_from_bin}")
if(TARGET bubblesheet_window)
  install(TARGETS bubblesheet_window
          LIBRARY DESTINATION ${BUBBLESHEET_MODULE_INSTALL_DIR}
                  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

install(TARGETS bubblesheet coursec stmtrun sheetpic practicebook
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(course_dir ${CMAKE_BINARY_DIR}/course)
set(course_files ${course_dir}/${BUBBLESHEET_COURSE_NAME})
install(FILES ${course_files}.CFG ${course_files}.FRM ${course_files}.IND
              ${course_dir}/PAGE1.PIC ${course_dir}/PAGE2.PIC
              ${course_dir}/PAGE2-30.PIC ${course_dir}/PAGE2-25.PIC
        DESTINATION ${BUBBLESHEET_COURSE_INSTALL_DIR})

# Man pages and the changelog, compressed as Debian wants them (gzip -9n: no name or time
# inside, so the same source gives the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
function(bubblesheet_gzip source compressed)
  get_filename_component(folder ${compressed} DIRECTORY)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND sh -c "${GZIP_PROGRAM} -9nc \"$0\" > \"$1\"" ${source} ${compressed}
                     DEPENDS ${source}
                     VERBATIM)
endfunction()

# The pages carry the version and the course's name from CMakeLists.txt.
file(GLOB man_sources CONFIGURE_DEPENDS ${packaging_dir}/man/*.1.in)
set(man_pages)
foreach(source IN LISTS man_sources)
  get_filename_component(page ${source} NAME_WLE)
  configure_file(${source} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  bubblesheet_gzip(${CMAKE_BINARY_DIR}/man/${page} ${CMAKE_BINARY_DIR}/man/${page}.gz)
  list(APPEND man_pages ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(BUBBLESHEET_MAINTAINER "bubblesheet developers <maintainers@bubblesheet.example>"
    CACHE STRING "The package's maintainer, name and address")
configure_file(${packaging_dir}/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
bubblesheet_gzip(${CMAKE_BINARY_DIR}/doc/changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_target(compressed_documents ALL DEPENDS ${man_pages} ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/book/practice-book.html
              ${CMAKE_BINARY_DIR}/book/practice-book-large.html ${packaging_dir}/copyright
              ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${BUBBLESHEET_DOC_INSTALL_DIR})

# The icon, drawn by a small program of the project's own: SVG and PNG in the usual sizes.
set(icon_sizes 32 48 64 128 256)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
file(GLOB icon_sources CONFIGURE_DEPENDS ${packaging_dir}/icon/*.cpp)
add_executable(bubblesheet_icon ${icon_sources})
target_link_libraries(bubblesheet_icon PRIVATE PNG::PNG)
set(icon_files ${icon_dir}/bubblesheet.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files ${icon_dir}/bubblesheet-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND bubblesheet_icon ${icon_dir} ${icon_sizes}
                   DEPENDS bubblesheet_icon
                   COMMENT "Drawing the icon into ${icon_dir}")
add_custom_target(icons ALL DEPENDS ${icon_files})
install(FILES ${icon_dir}/bubblesheet.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS icon_sizes)
  install(FILES ${icon_dir}/bubblesheet-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME bubblesheet.png)
endforeach()
install(FILES ${packaging_dir}/bubblesheet.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
