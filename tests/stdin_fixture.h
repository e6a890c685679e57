// Feeds a test's text to the prompts as standard input and captures what
// they print on standard output.
#pragma once

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "prompt.h"

class StdinTest : public ::testing::Test {
 protected:
  // Makes `text` the whole of standard input.
  void feed(const std::string& text) {
    const int fd = memfd_create("stdin", 0);  // in memory: no file left
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text.data(), text.size()),
              static_cast<ssize_t>(text.size()));
    lseek(fd, 0, SEEK_SET);
    dup2(fd, 0);
    close(fd);
    reset_input();
  }
  void capture() {
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
  }
  std::string printed() {
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
  }
};
