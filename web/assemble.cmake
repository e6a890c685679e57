# Inlines the program modules and the page's script into the page template,
# and puts the package's version in it:
#   cmake -DTEMPLATE=page.html -DSCRIPT=page.js "-DMODULES=a.js;b.js"
#         -DVERSION=3.0 -DOUTPUT=synthra.html -P assemble.cmake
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

file(READ "${TEMPLATE}" page)
if(NOT DEFINED VERSION OR VERSION STREQUAL "")
  message(FATAL_ERROR "assemble.cmake needs -DVERSION")
endif()
set(modules "")
foreach(module IN LISTS MODULES)
  read_script("${module}" text)
  string(APPEND modules "<script>\n${text}\n</script>\n")
endforeach()
read_script("${SCRIPT}" script)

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
