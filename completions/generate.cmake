# Writes the synthra-crowd completion (OUTPUT) from its template (TEMPLATE)
# with the role names of the roles table in TABLES (core/tables.cc): each
# entry's name without the column padding and tag that follow it, as a
# single-quoted word of bash. Fails when the table does not hold the
# kRoleCount entries that HEADER (core/tables.h) declares.
#   cmake -DTEMPLATE=... -DTABLES=... -DHEADER=... -DOUTPUT=... -P generate.cmake
file(READ ${TABLES} tables)
if(NOT tables MATCHES "roles\\[kRoleCount\\] = {([^}]*)};")
  message(FATAL_ERROR "${TABLES}: no roles[kRoleCount] table")
endif()
set(table "${CMAKE_MATCH_1}")
file(READ ${HEADER} header)
if(NOT header MATCHES "kRoleCount = ([0-9]+);")
  message(FATAL_ERROR "${HEADER}: no kRoleCount")
endif()
set(count ${CMAKE_MATCH_1})

string(REGEX REPLACE "//[^\n]*" "" table "${table}")  # the comments
string(REGEX MATCHALL "\"[^\"\\\\]*\"" entries "${table}")
set(names "")
set(found 0)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\"(.*)\"$" "\\1" name "${entry}")
  string(REGEX REPLACE " +\\([^)]*\\)$" "" name "${name}")
  string(REPLACE "'" "'\\''" name "${name}")
  string(APPEND names "        '${name}'\n")
  math(EXPR found "${found} + 1")
endforeach()
if(NOT found EQUAL count)
  message(FATAL_ERROR "${TABLES}: ${found} role names read, ${count} expected "
                      "(an entry that is not one plain string literal?)")
endif()
string(REGEX REPLACE "\n$" "" ROLE_NAMES "${names}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
