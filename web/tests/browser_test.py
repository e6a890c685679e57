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
                    [--sheet-tool synthra-sheet]

Ends with a line "N passed, N failed" and status 1 when one failed.
"""

import argparse
import base64
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

# 2026-01-01 00:00:00 UTC, the clock of the README's examples.
NEW_YEAR = 1767225600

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
                 expect=(), sheet=None, status=0, pasted=False, served=False):
        self.name, self.program, self.typed = name, program, typed
        self.clock, self.age = clock, age
        self.expect, self.sheet, self.status = expect, sheet, status
        # Sent line by line from within the page, as fast as it takes them,
        # in place of key by key.
        self.pasted = pasted
        # Opened from a static web server on the loopback address, in place
        # of from the disk.
        self.served = served


EOF = "\x04"

CASES = [
    Case("a typical session", "synthra", TYPICAL,
         expect=["Role number :  ", "Pickup Skills:\n", "File Output:\n"],
         sheet="charfile"),
    Case("a typical session, the page served over HTTP", "synthra", TYPICAL,
         sheet="charfile", served=True),
    Case("a vampire with quirks", "synthra",
         STATS + SOLO + "y\ne\n7\ny\n" + "c\n19\n10\nc\n21\n9\n" +
         "c\n18\nc\n9\nc\n18\nc\n9\ny\n" + "16\nvampire sheet\nl\n",
         expect=["Vampire Quirks:\n",
                 "You may stop collecting quirks if you wish.  (y/n)"],
         sheet="vampiresheet"),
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
         expect=["Usage: fateline [16 <= age <= 28]\n"]),
]


class Failure(Exception):
    pass


def faketime_text(clock):
    return time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(clock))


def run_native(args, case, folder):
    """The console program's run: stdout, stderr, status, {name: bytes}."""
    binary = args.synthra if case.program == "synthra" else args.fateline
    argv = [binary] + ([case.age] if case.age is not None else [])
    env = {k: v for k, v in os.environ.items()
           if k not in ("LD_PRELOAD", "FAKETIME")}
    env.update(TZ="UTC", LD_PRELOAD=args.faketime,
               FAKETIME=faketime_text(case.clock))
    typed = case.typed[:-1] if case.typed.endswith(EOF) else case.typed
    done = subprocess.run(argv, input=typed.encode(), cwd=folder, env=env,
                          capture_output=True, timeout=60)
    files = {p.name: p.read_bytes() for p in pathlib.Path(folder).iterdir()}
    return done.stdout, done.stderr, done.returncode, files


def page_url(args, case):
    query = {"program": case.program, "clock": str(case.clock)}
    if case.age is not None:
        query["age"] = case.age
    if case.served:
        base = f"http://127.0.0.1:{args.server.server_address[1]}/synthra.html"
    else:
        base = pathlib.Path(args.page).resolve().as_uri()
    return base + "?" + urllib.parse.urlencode(query)


def serve_page(path):
    """A static server of the page alone on the loopback address, in a
    thread of its own; shutdown() stops it."""
    data = pathlib.Path(path).read_bytes()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):  # noqa: N802 -- the name the server calls
            if urllib.parse.urlsplit(self.path).path != "/synthra.html":
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def page_bytes(page, expression):
    """The bytes of a Uint8Array in the page."""
    text = page.evaluate(
        "(() => { const b = %s; let s = '';"
        " for (let i = 0; i < b.length; i += 4096)"
        "   s += String.fromCharCode.apply(null, b.subarray(i, i + 4096));"
        " return btoa(s); })()" % expression)
    return base64.b64decode(text)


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
    page.evaluate("document.getElementById('answer').focus()")
    for ch in text:
        if ch == EOF:
            page.control("d")
        else:
            page.key(ch)


def download_sheet(browser, page, folder, link="download"):
    """Clicks the page's download link and returns (file name, bytes)."""
    browser.send("Browser.setDownloadBehavior",
                 {"behavior": "allow", "downloadPath": folder})
    page.evaluate(f"document.getElementById('{link}').click()")
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        names = [n for n in os.listdir(folder) if not n.endswith(".crdownload")]
        if names and not any(n.endswith(".crdownload") for n in os.listdir(folder)):
            path = os.path.join(folder, names[0])
            return names[0], pathlib.Path(path).read_bytes()
        time.sleep(0.02)
    raise Failure("the download did not finish")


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
    printed = page.evaluate(
        "(() => { const w = document.querySelector('#printable iframe').contentWindow;"
        " let printed = false; w.print = () => { printed = true; };"
        " document.getElementById('print').click(); return printed; })()")
    check("the Print button prints the sheet's frame", printed, True)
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
    printed = page.evaluate(
        "(() => { const w = document.querySelector('#printable iframe').contentWindow;"
        " let printed = false; w.print = () => { printed = true; };"
        " document.getElementById('print').click();"
        " return [printed, document.getElementById('print').textContent]; })()")
    check("the Print button prints the card", printed, [True, "Print the card"])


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
    got_name, data = download_sheet(browser, page, tempfile.mkdtemp(dir=folder), "foundry")
    sheet = os.path.join(folder, "sheet")
    pathlib.Path(sheet).write_bytes(text.encode())
    want = subprocess.run([args.sheet_tool, "--foundry", "--name", name, sheet],
                          check=True, timeout=60, capture_output=True).stdout
    check("Foundry VTT file name", got_name, name + "-foundry.json")
    check("Foundry VTT file", data, want)
    check("Foundry VTT actor's name", json.loads(data)["name"], name)


def check(what, got, want):
    if got != want:
        raise Failure(f"{what} differs:\n  page:    {got!r}\n  console: {want!r}")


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

    page = browser.new_page()
    try:
        page.send("Runtime.enable")
        page.send("Network.enable")
        page.send("Page.navigate", {"url": page_url(args, case)})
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
            check("download offered", page.evaluate("document.getElementById('finish').hidden || "
                                                    "document.getElementById('download').hidden"), True)
        else:
            check("sheet name", sheet["name"], case.sheet)
            check("sheet text", sheet["text"].encode(), files[case.sheet])
            name, data = download_sheet(browser, page, tempfile.mkdtemp(dir=scratch))
            check("downloaded file name", name, case.sheet)
            check("downloaded sheet", data, files[case.sheet])
            check_printable(args, page, sheet["text"], tempfile.mkdtemp(dir=scratch))
            check_foundry(args, browser, page, sheet["text"], case.sheet,
                          tempfile.mkdtemp(dir=scratch))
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
        page_itself = page_url(args, case)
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
    args = parser.parse_args()
    for name in ("page", "synthra", "fateline", "faketime", "sheet_tool"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))

    scratch = tempfile.mkdtemp(prefix="synthra-web-test-")
    args.server = serve_page(args.page)
    browser = cdp.Browser(args.chromium)
    passed = failed = 0
    try:
        for case in CASES:
            start = time.monotonic()
            try:
                run_case(args, browser, case, scratch)
                passed += 1
                print(f"PASS {case.name} ({time.monotonic() - start:.2f} s)", flush=True)
            except Exception as e:  # noqa: BLE001 -- one case fails, the rest run
                failed += 1
                print(f"FAIL {case.name}: {e}", flush=True)
    finally:
        browser.close()
        args.server.shutdown()
        args.server.server_close()
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
