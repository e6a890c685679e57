// Where the prompts' standard input comes from, one block at a time.
//
// The console build reads file descriptor 0 (stdin_block.cc); a build that
// has no such descriptor to wait on (the web page) gives core its own
// definition in place of that one (CORE_PLATFORM in core/CMakeLists.txt).
#pragma once

#include <cstddef>

// Reads the next block of standard input into `buffer`, waiting until at
// least one byte has come; 0 once the input has ended, negative on error.
long read_stdin_block(unsigned char* buffer, std::size_t size);
