# Inlines the page's own scripts and the program modules into the page
# template, and puts the package's version in it:
#   cmake -DTEMPLATE=page.html -DSCRIPT=page.js "-DPARTS=p.js;q.js"
#         "-DMODULES=a.js;b.js" -DVERSION=3.0 -DOUTPUT=synthra.html -P assemble.cmake
# The page's own scripts (PARTS and SCRIPT) go in without their comment
# lines and indentation, which they hold for their readers, not the
# browser; they use no template literals, whose lines that would change.
# A script that holds "</script" or "<!--" would end or confuse its element
# early, so such a script stops the build.

cmake_minimum_required(VERSION 3.25)

function(read_script path out)
  file(READ "${path}" text)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</script" closing)
  string(FIND "${text}" "<!--" comment)
  if(NOT closing EQUAL -1 OR NOT comment EQUAL -1)
    message(FATAL_ERROR "${path} cannot be inlined in a script element")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `text` without its whole-line comments and its lines' leading blanks.
function(compact text out)
  string(PREPEND text "\n")
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${TEMPLATE}" page)
if(NOT DEFINED VERSION OR VERSION STREQUAL "")
  message(FATAL_ERROR "assemble.cmake needs -DVERSION")
endif()
set(modules "")
foreach(part IN LISTS PARTS)
  read_script("${part}" text)
  compact("${text}" text)
  string(APPEND modules "<script>\n${text}\n</script>\n")
endforeach()
foreach(module IN LISTS MODULES)
  read_script("${module}" text)
  string(APPEND modules "<script>\n${text}\n</script>\n")
endforeach()
read_script("${SCRIPT}" script)
compact("${script}" script)

string(FIND "${page}" "@VERSION@" at_version)
string(FIND "${page}" "@MODULES@" at_modules)
string(FIND "${page}" "@PAGE_JS@" at_script)
if(at_version EQUAL -1 OR at_modules EQUAL -1 OR at_script EQUAL -1)
  message(FATAL_ERROR "${TEMPLATE} lacks @VERSION@, @MODULES@ or @PAGE_JS@")
endif()
# The template's own placeholder first, so no text inlined after it is
# touched.
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@MODULES@" "${modules}" page "${page}")
string(REPLACE "@PAGE_JS@" "${script}" page "${page}")
file(WRITE "${OUTPUT}.part" "${page}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
