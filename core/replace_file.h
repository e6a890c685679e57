// A file that replaces its destination only once it is complete.
//
// The new contents are written beside the destination under a temporary
// name and renamed onto it when they are complete and closed without error,
// so a run that is cut short never destroys a file that was already there
// and never leaves half a file; a signal that ends the run (Ctrl-C, a hang
// up, a closed pipe, the file-size limit) removes the unfinished copy too.
// Devices, FIFOs and the links to a descriptor (/dev/full, /dev/stdout)
// cannot be replaced and are written in place; a symbolic link is followed,
// so the file it points to is replaced and the link stays. The replaced
// file keeps its permission bits (and its owner and group where the run
// may give them); a new one gets 0666 less the umask.
#pragma once

#include <cstdio>
#include <string>

struct ReplacingFile {
  std::FILE* file = nullptr;  // where the new contents are written
  std::string target;         // the file finally written, links resolved
  std::string temp;           // the unfinished copy; empty when in place
};

// Opens a replacement for `path`; false with errno set when the file could
// not be created there (a missing folder, a folder, a name too long, no
// permission), and then nothing is left behind.
bool open_replacing(ReplacingFile& out, const char* path);

// Flushes and closes the new contents and moves them onto the destination;
// false with errno set after a write, close or rename error, the unfinished
// copy then removed and the destination as it was.
bool commit_replacing(ReplacingFile& out);

// Closes and removes the unfinished copy; the destination stays as it was.
void abandon_replacing(ReplacingFile& out);

// Leaves the flush of each copy to the disk to the caller from now on,
// which then flushes every file it wrote at once (a run writing thousands
// of files syncs its file system once, at the end); commit_replacing
// otherwise syncs each copy before it renames it.
void defer_disk_sync();
