// The banner a run opens with: the program's title line, the notice of who
// wrote it and on what terms, and an empty line.
#pragma once

// Prints the banner under `title`, one line with its line feed.
void print_banner(const char* title);
