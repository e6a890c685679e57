# What the web build (under emcmake) needs before the programs' folders are
# read: the size the modules are optimised for, and core's platform.

# The page's weight: every module optimised for size, across its files too
# (link-time optimisation), with the smaller of emscripten's allocators.
add_compile_options(-Oz -flto $<$<COMPILE_LANGUAGE:CXX>:-fno-rtti>)
add_link_options(-Oz -flto -sMALLOC=emmalloc)

# What core takes from the page in place of a console's: standard input
# from the page, and the kernel headers core includes that emscripten lacks.
add_library(web_platform OBJECT ${CMAKE_CURRENT_LIST_DIR}/stdin_page.cc)
target_include_directories(web_platform
  INTERFACE ${CMAKE_CURRENT_LIST_DIR}/compat
  PRIVATE $<TARGET_PROPERTY:core,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(web_platform PRIVATE build_flags)
set(CORE_PLATFORM web_platform)
