# nlohmann's JSON library for the web build. It is headers only, so the
# host's copy (Debian's nlohmann-json3-dev) serves WebAssembly as well; it is
# seen through a folder of its own holding it alone, because the host's
# /usr/include would put its C library's headers before emscripten's.
set(host_headers /usr/include/nlohmann)
if(NOT EXISTS ${host_headers}/json.hpp)
  set(nlohmann_json_FOUND FALSE)
  set(nlohmann_json_NOT_FOUND_MESSAGE "${host_headers}/json.hpp is missing: install nlohmann-json3-dev")
  return()
endif()
set(staged ${CMAKE_BINARY_DIR}/web-include)
if(NOT EXISTS ${staged}/nlohmann)
  file(MAKE_DIRECTORY ${staged})
  file(CREATE_LINK ${host_headers} ${staged}/nlohmann SYMBOLIC)
endif()
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${staged})
endif()
