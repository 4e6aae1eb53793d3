# The course's table of diagrams, made at build time from content/diagrams.txt (the one source
# of the diagrams) and compiled into `target`.
function(bubblesheet_course_diagrams target)
  set(source ${CMAKE_BINARY_DIR}/generated/course/Diagrams.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/content/diagrams.txt
            -DOUTPUT=${source} -P ${CMAKE_SOURCE_DIR}/cmake/DiagramsSource.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/content/diagrams.txt
            ${CMAKE_SOURCE_DIR}/cmake/DiagramsSource.cmake
    COMMENT "Making the course's diagrams from content/diagrams.txt")
  target_sources(${target} PRIVATE ${source})
endfunction()
