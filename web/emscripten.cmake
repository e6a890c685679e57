# What the web build (under emcmake) needs before the programs' folders are
# read: libraries the host has as headers only, found where emscripten's
# own search, limited to its sysroot, would not look.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/cmake/nlohmann_json CACHE PATH
    "nlohmann's JSON library for the web build")

# The page's weight: every module optimised for size, with the smaller of
# emscripten's allocators.
add_compile_options(-Oz)
add_link_options(-Oz -sMALLOC=emmalloc)
