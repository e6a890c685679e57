"""The sheet's name as the file system takes it: devices, names under /proc
and /sys, and names that are not UTF-8, each played in the page from a
replay link and against the console program typed at a terminal on the
same answers and clock (a terminal hands the program one line a read, as
the page does, so a sheet written to standard output falls into the
dialogue where it does in the page). Both must give the same bytes of
dialogue on standard output and error and the same status, leave the same
sheet under the same name, and the page must say what became of the sheet.

CASES lists (name, play(args, browser, scratch)).
"""

import base64
import os
import subprocess
import tempfile

from harness import NEW_YEAR, Failure, Tab, check, page_address, result_words, same_run, \
    typed_console, wait_end
from player_cases import ENDED_EARLY, STATS, SOLO, PICKUPS, written

# The answers of a character without a nature up to its name, and after it.
BEFORE_NAME = (STATS + SOLO + "n\nn\nn\n" + PICKUPS + "20\n").encode()
AFTER_NAME = b"s\n"

# A sheet written where no file is left to download.
TO_OUTPUT = ("The sheet is written to standard output: it stands in the dialogue above, "
             "and there is no file to download")
TO_ERRORS = ("The sheet is written to standard error: it stands in the dialogue above, "
             "and there is no file to download")


def to_device(path):
    return f"The sheet is written to {path}, which is a device: there is no file to download"


def is_utf8(data):
    try:
        data.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


# The bytes C escapes by a letter.
NAMED = {0x5c: "\\\\", 0x0a: "\\n", 0x09: "\\t", 0x0d: "\\r"}


def shown_name(name):
    """A file name as the page shows it: as it is when it is UTF-8, else
    with each byte that is not part of a character, each control byte and
    each backslash escaped as C writes them."""
    if is_utf8(name):
        return name.decode("utf-8")
    shown, at = "", 0
    while at < len(name):
        b = name[at]
        size = next((n for n in (2, 3, 4) if b >= 0x80 and is_utf8(name[at:at + n])), 1)
        if size > 1:
            shown += name[at:at + size].decode("utf-8")
        else:
            shown += NAMED.get(b) or (f"\\x{b:02x}" if b < 0x20 or b >= 0x7f else chr(b))
        at += size
    return shown


# (what, the name typed, #result): a name refused is followed by "okname",
# which the sheet then takes.
#
# /dev/full refuses the sheet in both, with status 1, but the programs'
# words for it differ: the console's C library keeps the failed part of a
# write in its buffer and meets the full device again when the sheet is
# flushed ("No space left on device"), the page's drops it, and the sheet's
# error shows only as the stream's error mark ("Input/output error").
PAGE_ERRORS = {b"/dev/full": (b"synthra: cannot write /dev/full: No space left on device\n",
                              b"synthra: cannot write /dev/full: Input/output error\n")}
REFUSED = b"\nokname"
NAMES = [
    ("/dev/null", b"/dev/null", to_device("/dev/null")),
    ("/dev/zero", b"/dev/zero", to_device("/dev/zero")),
    ("/dev/stdout", b"/dev/stdout", TO_OUTPUT),
    ("/dev/fd/1", b"/dev/fd/1", TO_OUTPUT),
    ("/proc/self/fd/1", b"/proc/self/fd/1", TO_OUTPUT),
    ("/dev/stderr", b"/dev/stderr", TO_ERRORS),
    ("/dev/full", b"/dev/full",
     "The sheet could not be written: cannot write /dev/full: Input/output error"),
    ("a name in /proc", b"/proc/x" + REFUSED, written("okname")),
    ("a name in a process's folder", b"/proc/self/x" + REFUSED, written("okname")),
    ("a file of /proc", b"/proc/version" + REFUSED, written("okname")),
    ("/proc itself", b"/proc" + REFUSED, written("okname")),
    ("a name in /sys", b"/sys/x" + REFUSED, written("okname")),
    ("a name in a folder of /sys", b"/sys/kernel/x" + REFUSED, written("okname")),
    ("a name in /proc, the answers ending there", b"/proc/x", ENDED_EARLY),
    ("a byte that is no UTF-8", b"caf\xe9", None),
    ("bytes that are no UTF-8, a backslash among them", b"\xff\\\xfe", None),
    ("a character cut short", b"sheet\xc3", None),
    ("a surrogate in UTF-8", b"\xed\xa0\x80x", None),
    ("UTF-8 beside bytes that are none", b"\xc3\xa9t\xe9", None),
    ("200 bytes that are no UTF-8", b"\xff" * 200, None),
    ("256 bytes that are no UTF-8", b"\xfe" * 256 + REFUSED, written("okname")),
]


def b64url(data):
    return base64.urlsafe_b64encode(data).decode().rstrip("=")


def play_device_names(args, browser, scratch):
    """Each name of the table, in the page and in the console."""
    faults = []
    for what, name, result in NAMES:
        answers = BEFORE_NAME + name + b"\n" + AFTER_NAME
        clock = NEW_YEAR + 6000
        link = (f"{page_address(args)}#program=synthra&clock={clock}&size={len(answers)}"
                f"&answers={b64url(answers)}")
        folder = tempfile.mkdtemp(dir=scratch)
        out, err, status, files = typed_console(args, "synthra", answers, folder, clock)
        try:
            with Tab(browser, link) as page:
                wait_end(page)
                console_err, page_err = PAGE_ERRORS.get(name, (err, err))
                check("the console's standard error", err, console_err)
                same_run(page, out, page_err, status, files,
                         lambda made: shown_name(made.encode("utf-8", "surrogateescape")))
                if files:
                    made = next(iter(files)).encode("utf-8", "surrogateescape")
                    if result is None:
                        check("the console's sheet", made, name)
                    # The actor is named as the console's synthra-sheet names
                    # it after the same bytes: no escapes in its name.
                    if result is None and args.sheet_tool:
                        page.wait_for("window.synthra.foundry !== null", timeout=20)
                        actor = subprocess.run([args.sheet_tool, "--foundry",
                                                os.path.join(os.fsencode(folder), made)],
                                               capture_output=True, check=True, timeout=20).stdout
                        check("the actor file", page.evaluate("window.synthra.foundry").encode(), actor)
                want = result or written(shown_name(name), page.evaluate(
                    "document.getElementById('download').download"))
                check("#result", result_words(page), want)
        except Failure as e:
            faults.append(f"{what}: {e}")
    if faults:
        raise Failure("\n".join(faults))


CASES = [
    ("sheet names Linux gives a meaning of its own, or that are not UTF-8", play_device_names),
]
