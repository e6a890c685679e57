// The console of a run: buffered standard output, the messages that end a
// run, and the exit status.
#pragma once

#include <cstdio>

struct ReplacingFile;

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

// Marks `sheet` as the sheet being written: a run that fails before
// release_sheet() closes it and removes its unfinished copy, never a file
// written in place (as on a device).
void guard_sheet(ReplacingFile* sheet);

// Ends that guard: the sheet is being put in place, and is no longer the
// failing run's to remove.
void release_sheet();

// True when standard output was closed at the start: what the run writes
// there reaches nobody, a failure for a run that has output to give.
bool standard_output_closed();

// Flushes standard output and gives the run's exit status: 0, or 1 after a
// message when the dialogue could not be written.
int console_finish();
