// Sheets of every kind that synthra and fateline write, made by running
// them: fateline at every age under many clocks, and synthra sessions with
// short and long names, a vampire, a lycanthrope, a full were-wolf, a
// psychic, a full skill list and a full quirk list.
#pragma once

#include <string>
#include <vector>

#include "e2e/runner.h"
#include "temp_dir.h"

struct CorpusSheet {
  std::string name;  // what it shows, also its file name in the folder
  std::string path;  // the file
  std::string text;
  bool synthra;
};

struct Corpus {
  std::vector<CorpusSheet> sheets;
  std::vector<std::string> problems;  // runs that did not write their sheet
};

// Runs the programs and collects their sheets in the folder `dir`.
Corpus make_corpus(const std::string& dir);
