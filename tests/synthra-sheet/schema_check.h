// A JSON Schema (the shipped one unless another is named) applied by an
// independent validator, Python's jsonschema (Draft 2020-12), to JSON files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/runner.h"

// For each file, in order, "valid" or the validator's most telling
// complaint, "refused at POINTER: message" (POINTER as "/skills/0/name");
// the schema itself is checked first.
inline std::vector<std::string> schema_verdicts(
    const std::vector<std::string>& files, const char* schema = SCHEMA_FILE) {
  std::vector<std::string> args = {
      "-c",
      "import json, sys\n"
      "from jsonschema import Draft202012Validator\n"
      "from jsonschema.exceptions import best_match\n"
      "schema = json.load(open(sys.argv[1]))\n"
      "Draft202012Validator.check_schema(schema)\n"
      "v = Draft202012Validator(schema)\n"
      "for name in sys.argv[2:]:\n"
      "    e = best_match(v.iter_errors(json.load(open(name, encoding='utf-8'))))\n"
      "    if e is None:\n"
      "        print('valid')\n"
      "    else:\n"
      "        why = e.message[:200].replace('\\n', ' ')\n"
      "        at = ''.join('/%s' % step for step in e.absolute_path)\n"
      "        print('refused at %s: %s' % (at or '/', why))\n",
      schema};
  args.insert(args.end(), files.begin(), files.end());
  const Outcome o = run(Invocation{"/usr/bin/python3", args});
  EXPECT_EQ(o.status, 0) << o.err;
  std::vector<std::string> verdicts = lines_of(o.out);
  EXPECT_EQ(verdicts.size(), files.size()) << o.out << o.err;
  verdicts.resize(files.size());
  return verdicts;
}
