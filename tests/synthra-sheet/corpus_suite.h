// A suite of tests that share one corpus, made once before its first test
// in a folder that is removed after its last.
#pragma once

#include <gtest/gtest.h>

#include "synthra-sheet/corpus.h"
#include "temp_dir.h"

class CorpusSuite : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new TempDir;
    corpus = new Corpus(make_corpus(folder->path()));
  }
  static void TearDownTestSuite() {
    delete corpus;
    delete folder;
    corpus = nullptr;
    folder = nullptr;
  }
  static inline TempDir* folder = nullptr;  // holds the corpus's sheets
  static inline Corpus* corpus = nullptr;
};
