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
  std::string dir;  // holds every sheet; removed by remove_corpus
  std::vector<CorpusSheet> sheets;
  std::vector<std::string> problems;  // runs that did not write their sheet
};

// Runs the programs and collects their sheets in a new folder.
Corpus make_corpus();

// Removes the corpus folder and everything in it.
void remove_corpus(const Corpus& corpus);

// Removes a folder a run made, with its files.
void remove_dir(const std::string& dir);

// Writes `text` to `path`.
void write_file(const std::string& path, const std::string& text);

// The contents of `path`, or "<missing>".
std::string read_file(const std::string& path);
