#!/usr/bin/env python3
"""Pictures of synthra.html mid-session for the README: a desktop window
(1280x800) and a phone (390x844), each at the role menu with its buttons.

    screenshot.py --page build-web/synthra.html --out docs [--chromium PATH]

Writes web-page.png and web-page-phone.png into the folder.
"""

import argparse
import base64
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from harness import Tab, page_url, paste  # noqa: E402
from player_cases import STATS  # noqa: E402

SHOTS = [
    ("web-page.png", {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False}),
    ("web-page-phone.png", {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True}),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    args = parser.parse_args()
    args.page = os.path.abspath(args.page)
    os.makedirs(args.out, exist_ok=True)
    browser = cdp.Browser(args.chromium)
    try:
        for name, metrics in SHOTS:
            with Tab(browser, page_url(args, "synthra"), metrics) as page:
                paste(page, STATS)
                page.wait_for("window.synthra.waiting && window.synthra.answers.length === %d"
                              % len(STATS))
                page.wait_for("document.querySelectorAll('#menu button').length > 0")
                page.wait_for("new Promise((r) => setTimeout(() => r(true), 300))")
                shot = page.send("Page.captureScreenshot", {"format": "png"})
                pathlib.Path(args.out, name).write_bytes(base64.b64decode(shot["data"]))
                print(os.path.join(args.out, name))
    finally:
        browser.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
