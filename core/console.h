// The console of a run: buffered standard output, the messages that end a
// run, and the exit status.
#pragma once

#include <cstdio>

// Starts the console of `program`: standard output fully buffered, and the
// three standard streams held open so no file of the run can take their
// place.
void console_start(const char* program);

// Ends the run with status 1 after one message line on standard error;
// the unfinished copy of a sheet still being written is removed first, so
// none is left half done and a file of the sheet's name stays as it was.
[[noreturn]] void fail_run(const char* message);

// Ends the run because standard input has ended and no answer can be read.
[[noreturn]] void input_ended();

// Marks `file` as the sheet being written into the unfinished copy `copy`
// (empty when written in place, as on a device): a run that fails before
// release_sheet() closes it and removes the copy, never a file in place.
void guard_sheet(std::FILE* file, const char* copy);

// Ends that guard: the sheet is being put in place, and is no longer the
// failing run's to remove.
void release_sheet();

// Flushes standard output and gives the run's exit status: 0, or 1 after a
// message when the dialogue could not be written.
int console_finish();
