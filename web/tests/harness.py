"""What the browser tests share: the console program under libfaketime, the
page opened in Chromium, and ways to answer it as a player does."""

import base64
import http.server
import json
import os
import pathlib
import subprocess
import termios
import threading
import time
import urllib.parse

# 2026-01-01 00:00:00 UTC, the clock of the README's examples.
NEW_YEAR = 1767225600

# Ends the input where it stands in a typed text (Ctrl-D).
EOF = "\x04"

# The first words of both programs' banners: never part of a printed sheet.
BANNER = "Synthra 3.0 --"


class Failure(Exception):
    pass


def check(what, got, want):
    if got != want:
        raise Failure(f"{what} differs:\n  page:    {got!r}\n  wanted:  {want!r}")


def faketime_text(clock):
    return time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(clock))


def console(args, program, answers, folder, clock=NEW_YEAR, age=None):
    """The console program's run in `folder` on `answers` (text or bytes),
    then the end of input: stdout, stderr, status and {name: bytes} of the
    files it left."""
    binary = args.synthra if program == "synthra" else args.fateline
    argv = [binary] + ([age] if age is not None else [])
    env = {k: v for k, v in os.environ.items() if k not in ("LD_PRELOAD", "FAKETIME")}
    env.update(TZ="UTC", LD_PRELOAD=args.faketime, FAKETIME=faketime_text(clock))
    data = answers.encode() if isinstance(answers, str) else answers
    done = subprocess.run(argv, input=data, cwd=folder, env=env,
                          capture_output=True, timeout=60)
    files = {p.name: p.read_bytes() for p in pathlib.Path(folder).iterdir()}
    return done.stdout, done.stderr, done.returncode, files


def typed_console(args, program, answers, folder, clock=NEW_YEAR, age=None):
    """The console program's run as a player typing at a terminal gives it:
    `answers` (bytes) through a terminal in canonical mode, so each read
    takes one line and the program flushes its output before each, then
    the end of input (Ctrl-D); standard output and error are pipes, and the
    terminal is none of the program's controlling terminal. Returns what
    console() does."""
    binary = args.synthra if program == "synthra" else args.fateline
    argv = [binary] + ([age] if age is not None else [])
    env = {k: v for k, v in os.environ.items() if k not in ("LD_PRELOAD", "FAKETIME")}
    env.update(TZ="UTC", LD_PRELOAD=args.faketime, FAKETIME=faketime_text(clock))
    master, slave = os.openpty()
    mode = termios.tcgetattr(slave)
    mode[0] &= ~(termios.ICRNL | termios.INLCR | termios.IGNCR | termios.IXON | termios.ISTRIP)
    mode[3] &= ~(termios.ECHO | termios.ECHONL | termios.ISIG | termios.IEXTEN)
    termios.tcsetattr(slave, termios.TCSANOW, mode)
    try:
        done = subprocess.Popen(argv, stdin=slave, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                cwd=folder, env=env, start_new_session=True)
    finally:
        os.close(slave)

    def type_all():
        data = answers + bytes([mode[6][termios.VEOF][0]])
        try:
            while data:
                data = data[os.write(master, data):]
        except OSError:
            pass  # the program ended before it read everything

    typist = threading.Thread(target=type_all, daemon=True)
    typist.start()
    try:
        out, err = done.communicate(timeout=60)
    finally:
        os.close(master)
        typist.join(timeout=5)
    files = {p.name: p.read_bytes() for p in pathlib.Path(folder).iterdir()}
    return out, err, done.returncode, files


def page_address(args, served=False):
    if served:
        return f"http://127.0.0.1:{args.server.server_address[1]}/synthra.html"
    return pathlib.Path(args.page).resolve().as_uri()


def page_url(args, program, clock=NEW_YEAR, age=None, served=False):
    query = {"program": program, "clock": str(clock)}
    if age is not None:
        query["age"] = age
    return page_address(args, served) + "?" + urllib.parse.urlencode(query)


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


def open_page(browser, url):
    """A new tab showing `url`, once the run there has begun to wait or
    has ended."""
    page = browser.new_page()
    page.send("Runtime.enable")
    page.send("Page.enable")
    page.send("Page.navigate", {"url": url})
    page.wait_for("window.synthra && (window.synthra.waiting || window.synthra.status !== null)")
    return page


def page_bytes(page, expression):
    """The bytes of a Uint8Array in the page."""
    text = page.evaluate(
        "(() => { const b = %s; let s = '';"
        " for (let i = 0; i < b.length; i += 4096)"
        "   s += String.fromCharCode.apply(null, b.subarray(i, i + 4096));"
        " return btoa(s); })()" % expression)
    return base64.b64decode(text)


def download(browser, page, folder, link="download"):
    """Clicks one of the page's download links and returns (file name,
    bytes) of what arrives in `folder`."""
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
    raise Failure(f"the download from #{link} did not finish")


# The question the page waits at, once it is a new one: the run has ended,
# or it waits at a question other than window.__lastQuestion.
NEXT_QUESTION = ("window.synthra.status !== null || (window.synthra.waiting &&"
                 " window.synthra.question !== null &&"
                 " window.synthra.question !== window.__lastQuestion)")


def mark_question(page):
    """Remembers the question now asked, so next_question() waits past it."""
    page.evaluate("window.__lastQuestion = window.synthra.question")


def next_question(page, timeout=60):
    page.wait_for(NEXT_QUESTION, timeout=timeout)


def type_keys(page, text):
    """Types `text` into the answer box key by key (EOF as Ctrl-D)."""
    page.evaluate("document.getElementById('answer').focus()")
    for ch in text:
        if ch == EOF:
            page.control("d")
        else:
            page.key(ch)


def click(page, selector):
    """Clicks the middle of the element with the mouse, as a player does,
    after scrolling it into view; it must be shown and enabled."""
    spot = page.evaluate(
        "(() => { const e = document.querySelector(%s); if (!e) return null;"
        " e.scrollIntoView({block: 'nearest'}); const r = e.getBoundingClientRect();"
        " return {x: r.left + r.width / 2, y: r.top + r.height / 2,"
        " shown: r.width > 0 && r.height > 0 && !e.disabled}; })()" % json.dumps(selector))
    if not spot or not spot["shown"]:
        raise Failure(f"nothing to click at {selector}")
    for kind in ("mousePressed", "mouseReleased"):
        page.send("Input.dispatchMouseEvent", {"type": kind, "x": spot["x"], "y": spot["y"],
                                               "button": "left", "clickCount": 1})


def paste(page, text):
    """Pastes `text` into the answer box, as the clipboard hands it over."""
    page.evaluate(
        "(() => { const box = document.getElementById('answer'); box.focus();"
        " const dt = new DataTransfer(); dt.setData('text/plain', %s);"
        " box.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt,"
        " bubbles: true, cancelable: true})); })()" % json.dumps(text))


def wait_end(page, timeout=60):
    page.wait_for("window.synthra.status !== null", timeout=timeout)


def same_run(page, out, err, status, files, shown=lambda name: name):
    """The ended run in the page against a console's: standard output and
    error, status and sheet, the sheet's file named in the page as
    `shown` gives the console's name."""
    check("standard output", page_bytes(page, "window.synthra.stdoutBytes"), out)
    check("standard error", page.evaluate("window.synthra.stderr").encode(), err)
    check("exit status", page.evaluate("window.synthra.status"), status)
    sheet = page.evaluate("window.synthra.sheet")
    if not files:
        check("sheet", sheet, None)
    else:
        (name, data), = files.items()
        check("sheet", (sheet["name"], sheet["text"].encode()), (shown(name), data))


def same_as_console(args, page, program, answers, folder, clock=NEW_YEAR, age=None):
    """The ended run in the page against the console's on the same answers
    at the same clock: standard output and error, status and sheet.
    Returns the console's (stdout, files)."""
    out, err, status, files = console(args, program, answers, folder, clock, age)
    same_run(page, out, err, status, files)
    return out, files


def result_words(page):
    """The words #result shows, as hooks.message must give them too."""
    shown = page.evaluate("[document.getElementById('result').textContent.trim(),"
                          " window.synthra.message]")
    check("#result and hooks.message", shown[1], shown[0])
    return shown[0]


class Tab:
    """A tab for one session, `with Tab(browser, url) as page:`; at the end
    the page must have thrown nothing, and the tab is closed."""

    def __init__(self, browser, url, metrics=None):
        self.browser, self.url, self.metrics = browser, url, metrics

    def __enter__(self):
        self.page = self.browser.new_page()
        if self.metrics:
            self.page.send("Emulation.setDeviceMetricsOverride", self.metrics)
        page = self.page
        page.send("Runtime.enable")
        page.send("Page.enable")
        page.send("Page.navigate", {"url": self.url})
        page.wait_for("window.synthra && (window.synthra.waiting || window.synthra.status !== null)")
        return page

    def __exit__(self, kind, value, trace):
        try:
            if kind is None:
                thrown = [e for e in self.browser.events
                          if e.get("sessionId") == self.page.session and
                          e.get("method") == "Runtime.exceptionThrown"]
                if thrown:
                    raise Failure(f"the page threw: {thrown[0]['params']['exceptionDetails']}")
        finally:
            self.page.close()
            self.browser.events.clear()
        return False


def check_axe(args, page, where):
    """axe-core's WCAG 2 A and AA rules and best practices over the page as
    it stands, in the light and the dark colour scheme: no violation."""
    if not args.axe:
        return
    if not page.evaluate("typeof window.axe === 'object'"):
        page.send("Runtime.evaluate", {"expression": pathlib.Path(args.axe).read_text()})
    try:
        for scheme in ("light", "dark"):
            page.send("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme}]})
            found = page.evaluate(
                "axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa',"
                " 'best-practice']}}).then((r) => r.violations.map((v) =>"
                " [v.id, v.nodes.slice(0, 3).map((n) => n.target.join(' '))]))")
            if found:
                named = "; ".join(f"{rule} at {', '.join(nodes)}" for rule, nodes in found)
                raise Failure(f"axe finds, {where}, in the {scheme} scheme: {named}")
    finally:
        page.send("Emulation.setEmulatedMedia", {"features": []})
