// The page's file system answers as Linux does for the special files a
// player may name as the sheet's file: /dev/full refuses every write ("No
// space left on device"), /dev/zero takes them all, /dev/fd and
// /proc/self/fd hold a link to each open file, nothing can be created
// under /proc ("No such file or directory"), and /sys and its usual folders
// refuse a new file ("Permission denied"). /dev/null, /dev/stdout and
// /dev/stderr are emscripten's own.
#include <emscripten.h>

#include <cerrno>

EM_JS(void, make_special_files, (int no_space, int no_entry, int no_access), {
  const zeros = (stream, buffer, offset, length) => {
    buffer.fill(0, offset, offset + length);
    return length;
  };
  const taken = (stream, buffer, offset, length) => length;
  FS.registerDevice(FS.makedev(1, 7), {
    read: zeros,
    write: () => { throw new FS.ErrnoError(no_space); },
  });
  FS.mkdev("/dev/full", FS.makedev(1, 7));
  FS.registerDevice(FS.makedev(1, 5), { read: zeros, write: taken });
  FS.mkdev("/dev/zero", FS.makedev(1, 5));
  // /proc/self/fd/N: a link to the file open as N, read when it is used.
  const fds = FS.lookupPath("/proc/self/fd").node;
  fds.node_ops.lookup = (parent, name) => {
    const open = () => {
      const stream = String(Number(name)) === name ? FS.getStream(Number(name)) : null;
      if (!stream) throw new FS.ErrnoError(no_entry);
      return stream;
    };
    open();
    const node = FS.createNode(parent, name, 0o120777, 0);
    node.node_ops = {
      readlink: () => open().path,
      getattr: (n) => ({
        dev: 1, ino: n.id, mode: n.mode, nlink: 1, uid: 0, gid: 0, rdev: 0,
        size: open().path.length, atime: new Date(), mtime: new Date(), ctime: new Date(),
        blksize: 4096, blocks: 0,
      }),
    };
    return node;
  };
  FS.symlink("/proc/self/fd", "/dev/fd");
  FS.mkdir("/sys");
  for (const folder of ["block", "bus", "class", "dev", "devices", "firmware", "fs", "kernel", "module", "power"]) {
    FS.mkdir("/sys/" + folder);
  }
  const within = (path, top) => path === top || path.startsWith(top + "/");
  const mayCreate = FS.mayCreate;
  FS.mayCreate = (dir, name) => {
    const path = FS.getPath(dir);
    if (within(path, "/proc")) return no_entry;
    if (within(path, "/sys")) return no_access;
    return mayCreate(dir, name);
  };
});

namespace {

[[maybe_unused]] const bool made = [] {
  make_special_files(ENOSPC, ENOENT, EACCES);
  return true;
}();

}  // namespace
