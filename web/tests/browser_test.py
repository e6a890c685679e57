#!/usr/bin/env python3
"""synthra.html in headless Chromium beside the console programs.

Each case is a session typed into the page key by key, with the page's clock
frozen at a given second, and the same answers given to the native binary
under libfaketime at that second. The page must show the same bytes on
standard output and error, end with the same status, and offer for download
the very sheet the console program wrote, under the same name (and, with
synthra-sheet in the page, its Foundry VTT actor file). The page is
opened from file:// (and once from a static server on the loopback
address) and must make no request beyond itself.

    browser_test.py --page build-web/synthra.html --synthra BIN --fateline BIN
                    --faketime libfaketime.so.1 [--chromium /usr/bin/chromium]
                    [--sheet-tool synthra-sheet] [--axe axe.min.js]

Then the page is played as a player would: answers clicked, pasted,
loaded and saved, Start pressed again, replay links opened, printed, on a
phone and zoomed (player_cases.py); the question in view on five screens
and every answer given by buttons or by the keyboard alone
(answer_cases.py); damaged replay links and a run too long for one
(link_cases.py); sheet names that are devices, under /proc or /sys, or not
UTF-8 (device_cases.py). Each session is checked against the console
program on the bytes the page sent.

Ends with a line "N passed, N failed" and status 1 when one failed.
"""

import argparse
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import answer_cases  # noqa: E402
import cdp  # noqa: E402
import crowd_cases  # noqa: E402
import device_cases  # noqa: E402
import link_cases  # noqa: E402
import player_cases  # noqa: E402
from harness import (EOF, NEW_YEAR, Failure, check, console, download,  # noqa: E402
                     page_bytes, page_url, result_words, serve_page, type_keys)

# The page's title, with the package's version the build put in it.
TITLE = "Synthra 3.0 -- character creation for the CyberPunk RPG"

STATS = "e\ns\n6\n7\n5\n6\n5\n6\n7\n5\n8\ny\nn\n"
SOLO = "c\n4\ns\n" + "4\n" * 10 + "y\n"
TYPICAL = STATS + SOLO + "n\nn\nn\n" + "c\n19\n10\nc\n21\n3\n" + "20\n\ns\n"


class Case:
    """A session: the program, its arguments and clock, what is typed, and
    texts the console transcript or sheet must hold (so the case covers what
    it names). A typed text ending in EOF ends the input (Ctrl-D)."""

    def __init__(self, name, program, typed, clock=NEW_YEAR, age=None,
                 expect=(), sheet=None, status=0, pasted=False, served=False,
                 skipped=None, result=None):
        self.name, self.program, self.typed = name, program, typed
        self.clock, self.age = clock, age
        self.expect, self.sheet, self.status = expect, sheet, status
        # The steps the finished run skipped, in order (None: not checked).
        self.skipped = skipped
        # The words #result ends with.
        self.result = result or (player_cases.written(sheet) if sheet else
                                 "The answers ended before the sheet was written")
        # Sent line by line from within the page, as fast as it takes them,
        # in place of key by key.
        self.pasted = pasted
        # Opened from a static web server on the loopback address, in place
        # of from the disk.
        self.served = served


CASES = [
    Case("a typical session", "synthra", TYPICAL,
         expect=["Role number :  ", "Pickup Skills:\n", "File Output:\n"],
         sheet="charfile", skipped=["Vampire quirks", "Were-wolf quirks"]),
    Case("a typical session, the page served over HTTP", "synthra", TYPICAL,
         sheet="charfile", served=True),
    Case("a vampire with quirks", "synthra",
         STATS + SOLO + "y\ne\n7\ny\n" + "c\n19\n10\nc\n21\n9\n" +
         "c\n18\nc\n9\nc\n18\nc\n9\ny\n" + "16\nvampire sheet\nl\n",
         expect=["Vampire Quirks:\n",
                 "You may stop collecting quirks if you wish.  (y/n)"],
         sheet="vampiresheet", skipped=["Were-wolf", "Were-wolf quirks"]),
    Case("a psychic purchase", "synthra",
         STATS + SOLO + "n\nn\ny\ne\n9\ny\n" + "c\n109\nl\n2\n9\n" +
         "c\n19\n4\n" + "18\npsychic\ns\n",
         expect=["PSY Skills:\n", "Enter the number of points to spend on (PSY)  Body Control"],
         sheet="psychic"),
    Case("a refused answer of each kind", "synthra",
         "x\ne\ns\n11\n6\nabc\n7\n\n   \n5\n6\n5\n6\n7\n5\n8\nyes\nN\nn\n" +
         SOLO + "n\nn\nn\n" + "c\n19\n10\nc\n21\n3\n" + "15\n20\nnodir/x\nmy sheet\ns\n",
         expect=["Invalid input -- not one of er  Retry: ",
                 "Invalid input -- not one of yn  Retry: ",
                 "Number out of range.  Min = 2, Max = 10.  Retry: ",
                 "Number out of range.  Min = 16, Max = 28.  Retry: ",
                 "Cannot create file nodir/x: "],
         sheet="mysheet"),
    Case("input ended before the last answer", "synthra",
         TYPICAL[:-2] + EOF, status=1),
    Case("twenty thousand refused answers at one question", "synthra",
         "x\n" * 20000 + TYPICAL,
         expect=["Invalid input -- not one of er  Retry: " * 20000],
         sheet="charfile", pasted=True),
    Case("fateline at 16", "fateline", "\n", age="16",
         expect=["Please enter output file name: "], sheet="lifefile"),
    Case("fateline at 28", "fateline", "my life\n", age="28",
         expect=["Fateline 27:  "], sheet="mylife"),
    Case("fateline refuses an age of 15", "fateline", "", age="15",
         expect=["Usage: fateline [16 <= age <= 28]\n"], result=player_cases.bad_age("15")),
]


def run_native(args, case, folder):
    """The console program's run: stdout, stderr, status, {name: bytes}."""
    typed = case.typed[:-1] if case.typed.endswith(EOF) else case.typed
    return console(args, case.program, typed, folder, case.clock, case.age)



# Sends each line of a list with Enter, from within the page.
PASTE_JS = """
(() => {
  const box = document.getElementById('answer');
  for (const line of %s) {
    box.value = line;
    box.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
  }
})()
"""


def type_into(page, text, pasted=False):
    if pasted:
        page.evaluate(PASTE_JS % json.dumps(text.split("\n")[:-1]))
        return
    type_keys(page, text)


def check_printable(args, page, text, folder):
    """The printable sheet is shown, in a frame of its own, with a Print
    button: synthra-sheet's page, the bytes the console synthra-sheet makes
    of the sheet, or without it the plain sheet, which holds its text."""
    page.wait_for("(() => { const f = document.querySelector('#printable iframe');"
                  " return window.synthra.printable !== null && f && f.contentDocument &&"
                  " f.contentDocument.readyState === 'complete' &&"
                  " f.contentDocument.body && f.contentDocument.body.innerText !== ''; })()",
                  timeout=20)
    shown = page.evaluate(
        "(() => { const f = document.querySelector('#printable iframe');"
        " return { frame: !!f && !document.getElementById('printable').hidden,"
        " print: !document.getElementById('print').hidden,"
        " plain: typeof window.synthraRenderSheet !== 'function',"
        " text: f && f.contentDocument ? f.contentDocument.body.innerText : null }; })()")
    check("printable sheet shown", (shown["frame"], shown["print"]), (True, True))
    check("the Print button prints the page", print_button(page), [True, "Print the sheet"])
    if args.sheet_tool:
        check("printable sheet made by synthra-sheet", shown["plain"], False)
        sheet = os.path.join(folder, "sheet")
        pathlib.Path(sheet).write_bytes(text.encode())
        subprocess.run([args.sheet_tool, "--html", "-o", sheet + ".html", sheet],
                       check=True, timeout=60)
        html = pathlib.Path(sheet + ".html").read_text(encoding="utf-8")
        check("printable sheet", page.evaluate("window.synthra.printable"), html)
        check("printable form", page.evaluate("window.synthra.printableForm"), "sheet")
        check_card(args, page, text, sheet)
    else:
        check("plain printable sheet", shown["plain"], True)
        check("plain printable sheet", shown["text"].rstrip("\n"), text.rstrip("\n"))
        check("a card offered without synthra-sheet",
              page.evaluate("document.getElementById('form').hidden"), True)


# The frame's document, once it shows the printable form `form`.
FRAME_SHOWS = ("(() => { const f = document.querySelector('#printable iframe');"
               " return window.synthra.printableForm === %s && f && f.contentDocument &&"
               " f.contentDocument.readyState === 'complete' &&"
               " f.contentDocument.querySelector(%s) !== null; })()")


def check_card(args, page, text, sheet):
    """The card is offered beside Print, labelled, and chosen by keyboard
    alone: an arrow key on the focused choice shows the card that the
    console synthra-sheet --html --cards makes of the sheet, which holds
    the character's family and history, and Print then prints it."""
    offered = page.evaluate(
        "(() => { const f = document.getElementById('form');"
        " const card = f.querySelector('input[value=\"card\"]');"
        " return { shown: !f.hidden, legend: f.querySelector('legend').textContent,"
        " label: card.labels[0].textContent.trim() }; })()")
    check("the card offered", offered,
          {"shown": True, "legend": "Show and print", "label": "the card"})
    page.evaluate("document.querySelector('#form input[value=\"sheet\"]').focus()")
    for kind in ("rawKeyDown", "keyUp"):
        page.send("Input.dispatchKeyEvent", {"type": kind, "key": "ArrowRight",
                                             "code": "ArrowRight",
                                             "windowsVirtualKeyCode": 39})
    page.wait_for(FRAME_SHOWS % ("'card'", "'.card'"), timeout=20)
    subprocess.run([args.sheet_tool, "--html", "--cards", "-o", sheet + ".cards.html", sheet],
                   check=True, timeout=60)
    cards = pathlib.Path(sheet + ".cards.html").read_text(encoding="utf-8")
    check("the card", page.evaluate("window.synthra.printable"), cards)
    shown = page.evaluate(
        "(() => { const d = document.querySelector('#printable iframe').contentDocument;"
        " return { cards: d.querySelectorAll('.card').length,"
        " text: d.body.innerText.replace(/\\s+/g, ' ') }; })()")
    check("cards shown", shown["cards"], 1)
    lines = text.split("\n")
    rank = next(line for line in lines if line.startswith("Family rank: "))
    years = [line.split(":  ", 1)[1] for line in lines if line.startswith("Fateline ")]
    for wanted in [rank] + years:
        if wanted not in shown["text"]:
            raise Failure(f"the card lacks {wanted!r}")
    check("the Print button prints the card", print_button(page), [True, "Print the card"])


def print_button(page):
    """Clicks Print with the page's own print stubbed: [whether it printed
    the page itself, the button's words]."""
    return page.evaluate(
        "(() => { let printed = false; const print = window.print;"
        " window.print = () => { printed = true; };"
        " document.getElementById('print').click(); window.print = print;"
        " return [printed, document.getElementById('print').textContent]; })()")


def check_foundry(args, browser, page, text, name, folder):
    """With synthra-sheet in the page, "Download for Foundry VTT" is offered
    beside the sheet's download and gives the actor file the console
    synthra-sheet makes of the sheet, named after it."""
    if not args.sheet_tool:
        check("Foundry VTT download offered",
              page.evaluate("document.getElementById('foundry').hidden"), True)
        return
    page.wait_for("window.synthra.foundry !== null", timeout=20)
    shown = page.evaluate("(() => { const a = document.getElementById('foundry');"
                          " return [a.hidden, a.textContent,"
                          " a.parentElement === document.getElementById('download').parentElement]; })()")
    check("Foundry VTT download offered", shown, [False, "Download for Foundry VTT", True])
    got_name, data = download(browser, page, tempfile.mkdtemp(dir=folder), "foundry")
    sheet = os.path.join(folder, "sheet")
    pathlib.Path(sheet).write_bytes(text.encode())
    want = subprocess.run([args.sheet_tool, "--foundry", "--name", name, sheet],
                          check=True, timeout=60, capture_output=True).stdout
    check("Foundry VTT file name", got_name, name + "-foundry.json")
    check("Foundry VTT file", data, want)
    check("Foundry VTT actor's name", json.loads(data)["name"], name)


def check_json(args, browser, page, text, name, folder):
    """With synthra-sheet in the page, "Download as JSON" gives the JSON the
    console synthra-sheet --json makes of the sheet, as NAME.json."""
    if not args.sheet_tool:
        check("JSON download offered", page.evaluate("document.getElementById('json').hidden"), True)
        return
    page.wait_for("window.synthra.json !== null", timeout=20)
    got_name, data = download(browser, page, tempfile.mkdtemp(dir=folder), "json")
    sheet = os.path.join(folder, "sheet")
    pathlib.Path(sheet).write_bytes(text.encode())
    want = subprocess.run([args.sheet_tool, "--json", sheet], check=True, timeout=60,
                          capture_output=True).stdout
    check("JSON file name", got_name, name + ".json")
    check("JSON file", data, want)


def run_case(args, browser, case, scratch):
    native_dir = tempfile.mkdtemp(dir=scratch)
    out, err, status, files = run_native(args, case, native_dir)
    text = out.decode("utf-8", "replace")
    made = b"".join(files.values()).decode("utf-8", "replace")
    for marker in case.expect:
        if marker not in text + made:
            raise Failure(f"the console session lacks {marker!r}; fix the script")
    if status != case.status:
        raise Failure(f"the console session ended with {status}, not {case.status}")
    if sorted(files) != ([case.sheet] if case.sheet else []):
        raise Failure(f"the console session left {sorted(files)}")

    url = page_url(args, case.program, case.clock, case.age, case.served)
    page = browser.new_page()
    try:
        page.send("Runtime.enable")
        page.send("Network.enable")
        page.send("Page.navigate", {"url": url})
        page.wait_for("window.synthra && (window.synthra.waiting || window.synthra.status !== null)")
        check("page title", page.evaluate("document.title"), TITLE)
        if page.evaluate("window.synthra.waiting"):
            # The first question shows before any answer, though it ends
            # without a line feed.
            first = page.evaluate("[window.synthra.stdout, document.getElementById('terminal').textContent]")
            if not text.startswith(first[0]) or first[0].endswith("\n") or first[1] != first[0]:
                raise Failure(f"the page waits showing {first!r}")
        type_into(page, case.typed, case.pasted)
        # Where the program asks for more than was typed, the input ends, as
        # the console's standard input does after the last answer.
        page.wait_for("window.synthra.status !== null || window.synthra.waiting", timeout=60)
        if page.evaluate("window.synthra.status === null"):
            page.control("d")
        page.wait_for("window.synthra.status !== null", timeout=60)
        check("standard output", page_bytes(page, "window.synthra.stdoutBytes"), out)
        check("standard output as text", page.evaluate("window.synthra.stdout"), text)
        check("standard error", page.evaluate("window.synthra.stderr").encode(), err)
        check("exit status", page.evaluate("window.synthra.status"), status)
        sheet = page.evaluate("window.synthra.sheet")
        if case.sheet is None:
            check("sheet", sheet, None)
            check("download offered", page.evaluate("document.getElementById('outcome').hidden || "
                                                    "document.getElementById('download').hidden"), True)
        else:
            check("sheet name", sheet["name"], case.sheet)
            check("sheet text", sheet["text"].encode(), files[case.sheet])
            name, data = download(browser, page, tempfile.mkdtemp(dir=scratch))
            check("downloaded file name", name, case.sheet + ".txt")
            check("downloaded sheet", data, files[case.sheet])
            check_printable(args, page, sheet["text"], tempfile.mkdtemp(dir=scratch))
            check_foundry(args, browser, page, sheet["text"], case.sheet,
                          tempfile.mkdtemp(dir=scratch))
            check_json(args, browser, page, sheet["text"], case.sheet,
                       tempfile.mkdtemp(dir=scratch))
        check("#result", result_words(page), case.result)
        steps = page.evaluate("window.synthra.steps")
        if case.sheet and any(s["state"] not in ("done", "skipped") for s in steps):
            raise Failure(f"steps left unfinished once the sheet is written: {steps}")
        if case.skipped is not None:
            check("steps skipped", [s["name"] for s in steps if s["state"] == "skipped"],
                  case.skipped)
        # The terminal shows what the program wrote, with each answer echoed
        # where it was typed.
        shown = page.evaluate(
            "(() => { const t = document.getElementById('terminal').cloneNode(true);"
            " const echoed = [...t.querySelectorAll('.echo')].map((e) => e.textContent).join('');"
            " t.querySelectorAll('.echo').forEach((e) => e.remove());"
            " return [t.textContent, echoed]; })()")
        check("the terminal without the echoes", shown[0], text + err.decode())
        check("the echoed answers", shown[1], case.typed.replace(EOF, ""))
        problems = [e for e in browser.events
                    if e.get("sessionId") == page.session and
                    e.get("method") == "Runtime.exceptionThrown"]
        if problems:
            raise Failure(f"the page threw: {problems[0]['params']['exceptionDetails']}")
        requests = [e["params"]["request"]["url"] for e in browser.events
                    if e.get("sessionId") == page.session and
                    e.get("method") == "Network.requestWillBeSent"]
        page_itself = url
        outside = [u for u in requests if u != page_itself and not u.startswith("blob:")]
        if outside or requests.count(page_itself) != 1:
            raise Failure(f"the page requested more than itself: {requests}")
    finally:
        page.close()
        browser.events.clear()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--synthra", required=True)
    parser.add_argument("--fateline", required=True)
    parser.add_argument("--faketime", required=True)
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--sheet-tool", help="the console synthra-sheet, whose --html "
                        "page the page's printable sheet must be (without it, the "
                        "page must show the plain sheet)")
    parser.add_argument("--axe", help="axe-core's axe.min.js, which then checks the "
                        "page's accessibility at the start, mid-run and at the end")
    parser.add_argument("--crowd-tool", help="the console synthra-crowd, whose crowds the "
                        "page's crowds must be")
    parser.add_argument("--only", help="runs only the cases whose names hold this text")
    args = parser.parse_args()
    for name in ("page", "synthra", "fateline", "faketime", "sheet_tool", "axe", "crowd_tool"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))

    scratch = tempfile.mkdtemp(prefix="synthra-web-test-")
    args.server = serve_page(args.page)
    browser = cdp.Browser(args.chromium)
    passed = failed = 0
    try:
        cases = [(case.name, lambda case=case: run_case(args, browser, case, scratch))
                 for case in CASES]
        cases += [(name, lambda play=play: play(args, browser, scratch))
                  for module in (player_cases, answer_cases, link_cases, device_cases)
                  for name, play in module.CASES]
        if args.crowd_tool:
            cases += [(name, lambda play=play: play(args, browser, scratch))
                      for name, play in crowd_cases.CASES]
        for name, play in [c for c in cases if not args.only or args.only in c[0]]:
            start = time.monotonic()
            try:
                play()
                passed += 1
                print(f"PASS {name} ({time.monotonic() - start:.2f} s)", flush=True)
            except Exception as e:  # noqa: BLE001 -- one case fails, the rest run
                failed += 1
                print(f"FAIL {name}: {e}", flush=True)
    finally:
        browser.close()
        args.server.shutdown()
        args.server.server_close()
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
