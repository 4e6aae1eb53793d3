cmake_minimum_required(VERSION 3.25)
# Writes the web page OUT: page.html with its style sheet, its script, the program (CORE) and
# the practice book (BOOK) put in its place holders, so that the page is one file.
function(read_part variable path)
  file(READ ${path} text)
  # Inside a <script> element nothing may close it early.
  string(FIND "${text}" "</script" found)
  if(NOT found EQUAL -1)
    string(REPLACE "</script" "<\\/script" text "${text}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${PAGE_DIR}/page.html page)
file(READ ${PAGE_DIR}/page.css style)
read_part(script ${PAGE_DIR}/page.js)
read_part(core ${CORE})
read_part(book ${BOOK})
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
string(REPLACE "@BOOK@" "${book}" page "${page}")
string(REPLACE "@CORE@" "${core}" page "${page}")
file(WRITE ${OUT} "${page}")
