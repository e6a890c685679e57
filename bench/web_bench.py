#!/usr/bin/env python3
"""The figures of bench/web.sh (see there); prints each beside its budget."""

import argparse
import gzip
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "tests"))
import browser_test  # noqa: E402
import cdp  # noqa: E402

LOADS = 15
SESSIONS = 5

# Sends every line at once (browser_test's pasting, given in %s) and
# resolves to the ms from the first answer to the program's end.
SESSION_JS = """
new Promise((resolve) => {
  const t0 = performance.now();
  %s;
  const poll = () => window.synthra.status !== null ? resolve(performance.now() - t0)
                                                     : setTimeout(poll, 0);
  poll();
})
"""


def figure(name, value, unit, budget=None):
    verdict = ""
    if budget is not None:
        verdict = "PASS" if value < budget else "FAIL"
        verdict = f"  (budget {budget:g} {unit}) {verdict}"
    print(f"{name:<44} {value:10.1f} {unit}{verdict}")
    return budget is None or value < budget


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--synthra", required=True)
    parser.add_argument("--faketime", required=True)
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    args = parser.parse_args()
    for name in ("page", "synthra", "faketime"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    args.fateline = args.synthra
    case = browser_test.CASES[0]
    ok = True

    raw = open(args.page, "rb").read()
    ok &= figure("synthra.html", len(raw) / 1000, "kB")
    ok &= figure("synthra.html gzipped (-9)", len(gzip.compress(raw, 9)) / 1000, "kB", 300)

    browser = cdp.Browser(args.chromium)
    try:
        firsts, sessions = [], []
        for i in range(LOADS + SESSIONS):
            page = browser.new_page()
            page.send("Page.navigate", {"url": browser_test.page_url(args, case)})
            first = page.wait_for("window.synthra && window.synthra.firstQuestionAt")
            if i < LOADS:
                firsts.append(first)
            else:
                lines = case.typed.split("\n")[:-1]
                pasting = browser_test.PASTE_JS % json.dumps(lines)
                sessions.append(page.evaluate(SESSION_JS % pasting))
                if page.evaluate("window.synthra.status") != 0:
                    raise SystemExit("the session in the page did not end with status 0")
            page.close()
            browser.events.clear()
    finally:
        browser.close()
    ok &= figure("open to the first question (median)", statistics.median(firsts), "ms", 150)
    ok &= figure("typical synthra session in the page (median)", statistics.median(sessions), "ms")

    natives = []
    for _ in range(SESSIONS):
        folder = tempfile.mkdtemp(prefix="synthra-bench-")
        try:
            start = time.monotonic()
            status = browser_test.run_native(args, case, folder)[2]
            natives.append((time.monotonic() - start) * 1000)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        if status != 0:
            raise SystemExit("the console session did not end with status 0")
    figure("the same session, console (median)", statistics.median(natives), "ms")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
