"""Replay links that cannot be read, and a run too long for one: a damaged
link says what is wrong and starts nothing; a run whose link would pass
1 MB offers its answers to save instead, and says why, and the saved
answers give the console the same sheet.

CASES lists (name, play(args, browser, scratch)).
"""

import tempfile

from harness import (NEW_YEAR, Failure, check, check_axe, download, page_address, page_url,
                     paste, same_as_console, wait_end)
from player_cases import TYPICAL, b64url, start_again, wait_run

# A link's fields before its answers, and the answers of a whole character.
FIELDS = f"program=synthra&clock={NEW_YEAR}"
ANSWERS = b64url(TYPICAL)
WHOLE = f"{FIELDS}&size={len(TYPICAL)}&answers={ANSWERS}"

# (what, fragment, what the page says is wrong).
DAMAGED = [
    ("answers not in base64", f"{FIELDS}&answers={ANSWERS[:20]}*{ANSWERS[20:]}",
     "its answers hold characters that are not base64url"),
    ("answers in standard base64", f"{FIELDS}&answers=ZQr/+j4/",
     "its answers are in standard base64 (with +, / or =), not in base64url"),
    ("answers with base64's padding", f"{FIELDS}&answers=ZQo=",
     "its answers are in standard base64 (with +, / or =), not in base64url"),
    ("a link cut short", WHOLE[:-10],
     f"it is cut short: its answers hold {len(TYPICAL) - 8} of their {len(TYPICAL)} bytes"),
    ("a link cut within a character of base64", f"{FIELDS}&answers={ANSWERS[:41]}",
     "its answers are cut short"),
    ("a link cut before its answers", WHOLE[:WHOLE.index("&answers")],
     "it has no answers"),
    ("another program", f"program=synthra-sheet&clock={NEW_YEAR}&answers={ANSWERS}",
     'it names the program "synthra-sheet", and this page holds synthra and fateline'),
    ("no program", f"clock={NEW_YEAR}&answers={ANSWERS}", "it names no program"),
    ("no clock", f"program=synthra&answers={ANSWERS}", "it has no clock"),
    ("a clock in hours", f"program=synthra&clock=2026-01-01T00:00&answers={ANSWERS}",
     'its clock "2026-01-01T00:00" is not a whole number of seconds'),
    ("a clock with a fraction", f"program=synthra&clock={NEW_YEAR}.5&answers={ANSWERS}",
     f'its clock "{NEW_YEAR}.5" is not a whole number of seconds'),
]

# What the page shows: the alert's words, and whether anything started.
SHOWN_JS = """(() => { const alert = document.querySelector('[role=alert]');
  return {alert: alert && !alert.hidden ? alert.textContent : null,
          alerts: [...document.querySelectorAll('[role=alert]')].filter((a) => !a.hidden).length,
          status: window.synthra.status, waiting: window.synthra.waiting,
          dialogue: document.getElementById('terminal').textContent,
          answering: !document.getElementById('controls').hidden}; })()"""


def play_damaged_links(args, browser, scratch):
    """Each damaged link: one alert that says what is wrong, no run, and
    Start then begins a character as from a page of its own."""
    faults = []
    for what, fragment, wrong in DAMAGED:
        page = browser.new_page()
        try:
            page.send("Runtime.enable")
            page.send("Page.navigate", {"url": f"{page_address(args)}#{fragment}"})
            page.wait_for("window.synthra && document.readyState === 'complete'")
            page.wait_for("new Promise((r) => setTimeout(() => r(true), 200))")
            check("the page", page.evaluate(SHOWN_JS), {
                "alert": f"This replay link cannot be played: {wrong}. Nothing was started; "
                         "Start begins a new character.",
                "alerts": 1, "status": None, "waiting": False, "dialogue": "", "answering": False})
            if what == DAMAGED[0][0]:
                check_axe(args, page, "with a damaged link's alert")
            start_again(page)
            page.wait_for("window.synthra.waiting")
            if page.evaluate(SHOWN_JS)["alerts"]:
                raise Failure("the alert stays once Start has begun a character")
        except Failure as e:
            faults.append(f"{what}: {e}")
        finally:
            page.close()
            browser.events.clear()
    if faults:
        raise Failure("\n".join(faults))


# Two million bytes of refused answers, in lines of a thousand, before a
# whole character.
LONG = ("x" * 999 + "\n") * 2000 + TYPICAL


def play_long_answers(args, browser, scratch):
    """A run of 2 MB of answers gets no link: the page says why and offers
    Save answers in its place, whose file gives the console the same
    sheet."""
    clock = NEW_YEAR + 7000
    page = browser.new_page()
    try:
        page.send("Runtime.enable")
        page.send("Page.navigate", {"url": page_url(args, "synthra", clock)})
        page.wait_for("window.synthra && window.synthra.waiting")
        paste(page, LONG)
        wait_end(page, timeout=120)
        same_as_console(args, page, "synthra", LONG, tempfile.mkdtemp(dir=scratch), clock)
        shown = page.evaluate(
            "(() => ({link: window.synthra.replayLink, box: document.getElementById('link').hidden,"
            " instead: !document.getElementById('no-link').hidden,"
            " why: document.getElementById('no-link-why').textContent}))()")
        check("the link offered", [shown["link"], shown["box"], shown["instead"]], [None, True, True])
        check("why there is no link", shown["why"],
              "This run has no link: with its 2.0 MB of answers it would be 2.7 MB long, and a link "
              "past 1.0 MB may not open. Save answers keeps them in a file, which Load answers "
              "plays again at the start of a run.")
        check_axe(args, page, "with Save answers in place of the link")
        name, saved = download(browser, page, tempfile.mkdtemp(dir=scratch), "save-instead")
        check("the saved answers", (name, saved), ("synthra-answers.txt", LONG.encode()))
        check("asked once the answers were saved", start_again(page), 0)
        wait_run(page, clock + 1)
    finally:
        page.close()
        browser.events.clear()


CASES = [
    ("damaged replay links", play_damaged_links),
    ("a run too long for a link", play_long_answers),
]
