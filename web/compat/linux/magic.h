// The Linux file-system magic numbers the core compares statfs() with;
// emscripten's C library ships no <linux/magic.h>. In the page's own file
// system no folder is /proc, so the comparison is simply never true there.
#pragma once

#define PROC_SUPER_MAGIC 0x9fa0
