// synthra-sheet as the tests run it: the real binary, in a folder of the
// test's choosing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/runner.h"

// Runs synthra-sheet with `args` on `input`, in `dir` when given.
inline Outcome sheet_tool(std::vector<std::string> args,
                          const std::string& input = "",
                          const std::string& dir = "") {
  Invocation how{SYNTHRA_SHEET_BIN, std::move(args), input};
  how.dir = dir;
  return run(how);
}

// Runs synthra-sheet and returns its standard output, or fails the test.
inline std::string convert(const std::vector<std::string>& args,
                           const std::string& input = "") {
  const Outcome o = sheet_tool(args, input);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  return o.out;
}
