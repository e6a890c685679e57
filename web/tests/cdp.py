"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe.

The browser reads commands from its file descriptor 3 and writes replies and
events to its descriptor 4, one JSON message each, ended by a NUL byte: no
port is opened and nothing but the standard library is needed.
"""

import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time


class ProtocolError(Exception):
    pass


class Browser:
    """Headless Chromium with a new empty profile, removed on close()."""

    FLAGS = [
        "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update",
        "--disable-sync", "--disable-extensions", "--no-default-browser-check",
        "--remote-debugging-pipe",
    ]

    def __init__(self, chromium, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="synthra-chromium-")
        flags = list(self.FLAGS) + ["--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        flags += list(extra_flags)
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def wire_pipes():
            read_end = os.dup(to_browser_r)
            write_end = os.dup(from_browser_w)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        self.process = subprocess.Popen(
            [chromium] + flags + ["about:blank"], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=wire_pipes, pass_fds=(3, 4), start_new_session=True)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.events = []

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise ProtocolError("no reply from the browser in time")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if not ready:
                continue
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise ProtocolError("the browser closed its pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None, timeout=30):
        """Sends one command and returns its result; events go to .events."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self._to_browser, data):]
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise ProtocolError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def new_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget",
                            {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, target, session)

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except (ProtocolError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            # The browser's own process group, started above, and only it.
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, self.session, timeout)

    def evaluate(self, expression):
        """The value of a JavaScript expression (awaited when a promise)."""
        result = self.send("Runtime.evaluate", {
            "expression": expression, "returnByValue": True, "awaitPromise": True})
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, interval=0.005):
        """Waits until the expression is truthy and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise ProtocolError(f"timed out waiting for {expression}")
            time.sleep(interval)

    def key(self, text):
        """Types one character, as a key pressed and released."""
        if text == "\n":
            down = {"type": "keyDown", "key": "Enter", "code": "Enter",
                    "windowsVirtualKeyCode": 13, "nativeVirtualKeyCode": 13,
                    "text": "\r", "unmodifiedText": "\r"}
            up = {"type": "keyUp", "key": "Enter", "code": "Enter",
                  "windowsVirtualKeyCode": 13, "nativeVirtualKeyCode": 13}
        else:
            down = {"type": "keyDown", "key": text, "text": text, "unmodifiedText": text}
            up = {"type": "keyUp", "key": text}
        self.send("Input.dispatchKeyEvent", down)
        self.send("Input.dispatchKeyEvent", up)

    def control(self, letter):
        """Presses Ctrl and a letter."""
        code = "Key" + letter.upper()
        vk = ord(letter.upper())
        self.send("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": letter, "code": code,
                                             "windowsVirtualKeyCode": vk, "modifiers": 2})
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": letter, "code": code,
                                             "windowsVirtualKeyCode": vk, "modifiers": 2})

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target})
