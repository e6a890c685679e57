# The manual pages, the package's documents and the packages themselves:
# `cpack -G DEB` (or "TGZ;DEB") in the build folder. The .deb follows
# Debian's rules -- pages and changelog compressed with `gzip -9n`, a
# machine-readable copyright, dependencies computed by dpkg-shlibdeps,
# binaries stripped -- and two builds of one commit give the same bytes.

find_program(GZIP gzip REQUIRED)
set(compressed_dir ${PROJECT_BINARY_DIR}/compressed)
file(MAKE_DIRECTORY ${compressed_dir})
set(compressed_files "")

# `gzip -9n` of `source` into the build folder, then installed as `name` in
# `destination`: no file name and no time stamp inside.
function(install_gzipped source name destination)
  set(output ${compressed_dir}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  install(FILES ${output} DESTINATION ${destination})
  set(compressed_files ${compressed_files} ${output} PARENT_SCOPE)
endfunction()

# Every page in man/, in the folder of its section.
file(GLOB manual_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.[1-9])
foreach(page ${manual_pages})
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE "^.*\\.([1-9])$" "\\1" section ${name})
  install_gzipped(${page} ${name} ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

# The changelog's latest entry is the project's version.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
file(STRINGS ${changelog} latest LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
if(NOT latest MATCHES "^${PROJECT_NAME} \\(${version_pattern}\\) ")
  message(FATAL_ERROR "packaging/changelog: its latest entry is not for "
                      "version ${PROJECT_VERSION}; add one for it")
endif()
install_gzipped(${changelog} changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROJECT_NAME})
add_custom_target(compressed_documents ALL DEPENDS ${compressed_files})

set(CPACK_PACKAGE_VENDOR "The Synthra team")
set(CPACK_PACKAGE_CONTACT "The Synthra team <synthra@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description)
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Sets SOURCE_DATE_EPOCH, when unset, to the time of the last commit.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake)
set(CPACK_SYNTHRA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
