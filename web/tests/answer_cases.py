"""The question in view and every answer a tap or a key away: the README's
session on four screens with the dialogue's last line uncovered at every
question; the README's answers given by buttons and the keypad alone, and
by Tab, Enter and Space alone; a fateline run by buttons alone; the swap
list's entries at every swap; skills the character holds marked at the
pickup menu. Every session is checked against the console program on the
bytes the page sent, at the clock the page's run used.

CASES lists (name, play(args, browser, scratch)).
"""

import json
import re
import tempfile

from harness import (Failure, Tab, check, check_axe, click, mark_question, next_question,
                     page_url, same_as_console, type_keys, wait_end)
from player_cases import OFFERED_JS, PICKUPS, SOLO, STATS, TYPICAL, written

# The README's session, one answer a line: the default name at the name.
README_ANSWERS = TYPICAL.split("\n")[:-1]

# The screens a player plays on: a desktop window, a phone, a window zoomed
# to 200%, a phone with its keyboard open, and the desktop at 400%.
SCREENS = [
    ("a 1280x800 desktop", {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False}),
    ("a 360x640 phone", {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True}),
    ("640x400 at 200% zoom", {"width": 640, "height": 400, "deviceScaleFactor": 2, "mobile": False}),
    ("a 390x450 phone with its keyboard open",
     {"width": 390, "height": 450, "deviceScaleFactor": 2, "mobile": True}),
    ("1280x800 at 400% zoom", {"width": 320, "height": 200, "deviceScaleFactor": 4, "mobile": False}),
]

# Where the dialogue's last character stands (the last line of the
# question), against the dialogue's own box, the answer area and the
# window; and whether that very point shows the dialogue.
LAST_LINE_JS = """(() => {
  const t = document.getElementById('terminal');
  const walker = document.createTreeWalker(t, NodeFilter.SHOW_TEXT);
  let node = null;
  for (let n = walker.nextNode(); n; n = walker.nextNode()) if (n.data.trim() !== '') node = n;
  const end = node.data.replace(/\\s+$/, '').length;
  const range = document.createRange();
  range.setStart(node, end - 1);
  range.setEnd(node, end);
  const r = range.getBoundingClientRect();
  const box = t.getBoundingClientRect();
  const answers = document.getElementById('controls').getBoundingClientRect();
  const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  return {line: [r.top, r.bottom], box: [box.top, box.bottom], answers: answers.top,
          height: innerHeight, shown: hit !== null && t.contains(hit),
          inside: r.top >= Math.max(0, box.top) - 1 &&
                  r.bottom <= Math.min(box.bottom, answers.top, innerHeight) + 1};
})()"""

SETTLED = "new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))"


def check_last_line(page, where):
    page.wait_for(SETTLED)
    seen = page.evaluate(LAST_LINE_JS)
    if not seen["inside"] or not seen["shown"]:
        raise Failure(f"{where}: the dialogue's last line is hidden: {seen}")


def play_question_in_view(args, browser, scratch):
    """On each screen, at each of the README session's questions, the
    dialogue's last line stands inside the dialogue's box, above the
    answer area and on screen, and nothing covers it."""
    faults = []
    for name, metrics in SCREENS:
        with Tab(browser, page_url(args, "synthra"), metrics) as page:
            try:
                for i, line in enumerate(README_ANSWERS):
                    check_last_line(page, f"at question {i + 1}")
                    mark_question(page)
                    type_keys(page, line + "\n")
                    next_question(page)
                wait_end(page)
                same_as_console(args, page, "synthra", TYPICAL, tempfile.mkdtemp(dir=scratch))
            except Failure as e:
                faults.append(f"{name}: {e}")
    if faults:
        raise Failure("\n".join(faults))


def offered(page):
    return page.evaluate(OFFERED_JS)


def answer_by_buttons(page, line):
    """Gives `line` with the buttons alone: its letter or number button, or
    the default name's; a listed entry; else its digits on the keypad,
    then Send. Returns what it pressed."""
    shown = offered(page)
    if line in [a for a, _ in shown["choices"]]:
        click(page, f"#choices button[data-answer={json.dumps(line)}]")
        return ["choice " + line]
    if line in shown["menu"] and page.evaluate("window.synthra.question.kind") == "number":
        click(page, f"#menu button[data-answer={json.dumps(line)}]")
        return ["entry " + line]
    if shown["keys"] and re.fullmatch(r"-?\d+", line):
        for key in line:
            click(page, f"#keypad button[data-key={json.dumps(key)}]")
        check("the answer box, typed with the keypad",
              page.evaluate("document.getElementById('answer').value"), line)
        click(page, "#send")
        return ["keypad " + line]
    raise Failure(f"no button gives {line!r}: {shown}")


def play_readme_by_buttons(args, browser, scratch):
    """The README's answers given with buttons and the keypad alone give the
    console's sheet on the very same bytes."""
    with Tab(browser, page_url(args, "synthra")) as page:
        checked = set()
        for line in README_ANSWERS:
            shown = offered(page)
            # axe at the first question of each kind of answers offered.
            kind = ("keypad" if shown["keys"] else "numbers" if shown["choices"] and
                    shown["choices"][0][0].isdigit() else "name" if shown["choices"] == [
                        ["", "charfile (default name)"]] else None)
            if kind and kind not in checked:
                checked.add(kind)
                check_axe(args, page, f"at a question with {kind} buttons")
            mark_question(page)
            answer_by_buttons(page, line)
            next_question(page)
        check("the kinds of buttons met", sorted(checked), ["keypad", "name", "numbers"])
        wait_end(page)
        check("hooks.answers", page.evaluate("window.synthra.answers"), TYPICAL)
        same_as_console(args, page, "synthra", TYPICAL, tempfile.mkdtemp(dir=scratch))


# The order Tab follows: every element the keyboard reaches, as shown.
TAB_ORDER_JS = """(() => [...document.querySelectorAll(
    'button, input, a[href], [tabindex]')].filter((e) => e.tabIndex >= 0 && !e.disabled &&
    e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
  .map((e) => e.dataset.answer !== undefined ? 'answer:' + e.dataset.answer
       : e.dataset.key !== undefined ? 'key:' + e.dataset.key : '#' + e.id))()"""

FOCUSED_JS = """(() => { const e = document.activeElement;
  return e.dataset.answer !== undefined ? 'answer:' + e.dataset.answer
       : e.dataset.key !== undefined ? 'key:' + e.dataset.key : '#' + e.id; })()"""


def press(page, key, shift=False):
    """Presses Tab, Enter or Space on the focused element."""
    codes = {"Tab": ("Tab", 9, ""), "Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " ")}
    code, vk, text = codes[key]
    down = {"type": "keyDown", "key": key, "code": code, "windowsVirtualKeyCode": vk,
            "modifiers": 8 if shift else 0}
    if text:
        down.update(text=text, unmodifiedText=text)
    page.send("Input.dispatchKeyEvent", down)
    page.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                         "windowsVirtualKeyCode": vk, "modifiers": 8 if shift else 0})


def tab_to(page, target):
    """Moves the focus to `target` with Tab or Shift-Tab alone."""
    order = page.evaluate(TAB_ORDER_JS)
    if target not in order:
        raise Failure(f"the keyboard cannot reach {target}: {order}")
    steps = order.index(target) - order.index(page.evaluate(FOCUSED_JS))
    for _ in range(abs(steps)):
        press(page, "Tab", shift=steps < 0)
    check("the focus after Tab", page.evaluate(FOCUSED_JS), target)


def play_readme_by_keyboard(args, browser, scratch):
    """The README's answers with Tab, Shift-Tab, Enter and Space alone: Tab
    from the answer box reaches the first answer button in one step, each
    answer's button is reached and pressed, and after each the focus waits
    on the next question's buttons."""
    with Tab(browser, page_url(args, "synthra")) as page:
        check("the focus at the start", page.evaluate(FOCUSED_JS), "#answer")
        press(page, "Tab")
        first = offered(page)["choices"][0][0]
        check("the focus one Tab from the answer box", page.evaluate(FOCUSED_JS), "answer:" + first)
        for n, line in enumerate(README_ANSWERS):
            mark_question(page)
            key = "Enter" if n % 2 else " "
            shown = offered(page)
            if line in [a for a, _ in shown["choices"]] or (
                    line in shown["menu"] and page.evaluate("window.synthra.question.kind") == "number"):
                tab_to(page, "answer:" + line)
                press(page, key)
            else:
                for digit in line:
                    tab_to(page, "key:" + digit)
                    press(page, key)
                tab_to(page, "#send")
                press(page, key)
            next_question(page)
            if page.evaluate("window.synthra.status === null"):
                focused = page.evaluate(FOCUSED_JS)
                if not focused.startswith(("answer:", "key:")):
                    raise Failure(f"after answer {n + 1} the focus is on {focused}")
        wait_end(page)
        check("hooks.answers", page.evaluate("window.synthra.answers"), TYPICAL)
        same_as_console(args, page, "synthra", TYPICAL, tempfile.mkdtemp(dir=scratch))


def play_fateline_by_buttons(args, browser, scratch):
    """fateline's one question, the name, is answered by the default name's
    button, labelled with the name it gives."""
    with Tab(browser, page_url(args, "fateline", age="22")) as page:
        check("the name's button", offered(page)["choices"], [["", "lifefile (default name)"]])
        click(page, '#choices button[data-answer=""]')
        wait_end(page)
        same_as_console(args, page, "fateline", "\n", tempfile.mkdtemp(dir=scratch), age="22")
        check("#result", page.evaluate("window.synthra.message"), written("lifefile"))


# Two swaps of statistics: 0 with 1, then 2 with 3.
SWAPS = STATS[:-2] + "y\n0\n1\ny\n2\n3\nn\n"


def last_list(shown):
    """The last numbered list on screen, each line as one button reads it."""
    lines = shown.split("\n")[:-1]
    listed = []
    for line in reversed(lines):
        if re.match(r"^\d+ \S", line):
            listed.append(" ".join(line.split()))
        elif listed:
            break
    return listed[::-1]


def play_swaps(args, browser, scratch):
    """At each question of each swap, one button per statistic, labelled as
    the list printed last names it, the values of the swap before
    included."""
    answers = SWAPS + SOLO + "n\nn\nn\n" + PICKUPS + "20\n\ns\n"
    lines = answers.split("\n")[:-1]
    seen = []
    with Tab(browser, page_url(args, "synthra")) as page:
        for line in lines:
            # The screen, with each answer echoed where it was typed.
            shown = page.evaluate("document.getElementById('terminal').textContent")
            if shown.endswith(("First statistic  => ", "Second statistic => ")):
                labels = [w for _, w in offered(page)["choices"]]
                check(f"the swap's buttons at {shown[-60:]!r}", labels, last_list(shown))
                seen.append(labels)
            mark_question(page)
            type_keys(page, line + "\n")
            next_question(page)
        wait_end(page)
        same_as_console(args, page, "synthra", answers, tempfile.mkdtemp(dir=scratch))
    check("the swap questions", len(seen), 4)
    if seen[0] == seen[2]:
        raise Failure("the second swap's buttons do not show the first swap")


# Held skills: the role's Awareness/Notice, and Accounting once bought.
HELD = {"19", "23"}


def play_held_skills(args, browser, scratch):
    """On the pickup menu's second page, the skills the character holds are
    marked and left out of Tab's order; clicked, one still sends, and the
    program refuses it as the console does."""
    before = STATS + SOLO + "n\nn\nn\n" + "c\n19\n10\n"
    with Tab(browser, page_url(args, "synthra")) as page:
        type_keys(page, before)
        mark_question(page)
        click(page, '#choices button[data-answer="f"]')
        next_question(page)
        check_axe(args, page, "with held skills marked")
        marks = page.evaluate(
            "[...document.querySelectorAll('#menu button')].map((b) => [b.dataset.answer,"
            " b.getAttribute('aria-disabled') === 'true', b.tabIndex])")
        if not marks:
            raise Failure("no entries on the pickup menu's second page")
        for answer, held, tab in marks:
            if held != (answer in HELD) or (tab < 0) != held:
                raise Failure(f"entry {answer}: marked {held}, tab index {tab}")
        mark_question(page)
        shown = len(page.evaluate("window.synthra.stdout"))
        click(page, '#menu button[data-answer="19"]')
        next_question(page)
        refused = "Skill number :  You already have that skill."
        if not page.evaluate("window.synthra.stdout").startswith(refused, shown):
            raise Failure("the held skill's entry was not sent: " + repr(
                page.evaluate("window.synthra.stdout")[shown - 100:shown + 100]))
        type_keys(page, "c\n21\n3\n20\n\ns\n")
        wait_end(page)
        same_as_console(args, page, "synthra", before + "f\nc\n19\nc\n21\n3\n20\n\ns\n",
                        tempfile.mkdtemp(dir=scratch))


CASES = [
    ("the question in view on five screens", play_question_in_view),
    ("the README's answers by buttons and keypad alone", play_readme_by_buttons),
    ("the README's answers by Tab, Enter and Space alone", play_readme_by_keyboard),
    ("fateline by buttons alone", play_fateline_by_buttons),
    ("the swap list at every swap", play_swaps),
    ("held skills marked at the pickup menu", play_held_skills),
]
