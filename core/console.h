// The console of a run: buffered standard output, the messages that end a
// run, and the exit status.
#pragma once

#include <cstdio>

// Starts the console of `program`: standard output fully buffered, and the
// three standard streams held open so no file of the run can take their
// place.
void console_start(const char* program);

// Ends the run with status 1 after one message line on standard error;
// a sheet still being written is removed first, so none is left half done.
[[noreturn]] void fail_run(const char* message);

// Ends the run because standard input has ended and no answer can be read.
[[noreturn]] void input_ended();

// Marks `file`, created as `name`, as the sheet being written: a run that
// fails before release_sheet() closes and removes it.
void guard_sheet(std::FILE* file, const char* name);
void release_sheet();

// Flushes standard output and gives the run's exit status: 0, or 1 after a
// message when the dialogue could not be written.
int console_finish();
