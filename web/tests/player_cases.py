"""The page played as a player plays it: answers clicked, pasted, loaded and
saved; Start pressed again; a replay link opened; the page printed, on a
phone and zoomed. Every session is checked against the console program
given the very bytes the page sent, at the clock the page's run used.

CASES lists (name, play(args, browser, scratch)).
"""

import base64
import json
import pathlib
import re
import subprocess
import tempfile

from harness import (BANNER, EOF, NEW_YEAR, Failure, Tab, check, check_axe, click,
                     console, download, mark_question, next_question, page_address,
                     page_url, paste, result_words, same_as_console, type_keys, wait_end)

STATS = "e\ns\n6\n7\n5\n6\n5\n6\n7\n5\n8\ny\nn\n"
SOLO = "c\n4\ns\n" + "4\n" * 10 + "y\n"
PICKUPS = "c\n19\n10\nc\n21\n3\n"


def typical(age="20", name=""):
    """The answers of a character without a nature, of that age, whose
    sheet gets that name (the default where empty)."""
    return STATS + SOLO + "n\nn\nn\n" + PICKUPS + age + "\n" + name + "\n" + "s\n"


TYPICAL = typical()

SYNTHRA_STEPS = ["Statistics", "Rearrange statistics", "Role", "Career skills",
                 "Derived statistics", "Vampire", "Were-wolf", "Psychic", "Pickup skills",
                 "Vampire quirks", "Were-wolf quirks", "Looks", "Life history", "Sheet"]
NO_NATURE_SKIPS = ["Vampire quirks", "Were-wolf quirks"]

# What synthra prints as each step begins (Looks prints nothing).
STEP_MARKS = [
    ("Roll Stats:\n", "Statistics"), ("Move Stats:\n", "Rearrange statistics"),
    ("Get Role:\n", "Role"), ("Distribute Skill Points:\n", "Career skills"),
    ("Calculating:\n", "Derived statistics"),
    ("Is this character going to be a vampire? (y/n)", "Vampire"),
    ("Is this character going to be a were-wolf? (y/n)", "Were-wolf"),
    ("Is this character going to have Psychic abilities? (y/n)", "Psychic"),
    ("Pickup Skills:\n", "Pickup skills"), ("Vampire Quirks:\n", "Vampire quirks"),
    ("Werewolf Quirks:\n", "Were-wolf quirks"), ("Generate Fate Line:\n", "Life history"),
    ("File Output:\n", "Sheet"),
]

# The buttons' words for the prompts the page must name them for, by how
# the prompt ends.
LABELS = {
    "Enter or Roll stats/totals? (e/r)": ["e: Enter", "r: Roll"],
    "Choose, Forward, Backward (c/f/b)": ["b: Backward", "c: Choose", "f: Forward"],
    "Long/Short Skill Names (c/f/b/l/s)": ["b: Backward", "c: Choose", "f: Forward",
                                           "l: Long", "s: Short"],
    "(y/n)": ["n: no", "y: yes"],
}

# Prompts at which a listed menu waits for one of its numbers, or for its
# own letters.
MENU_PROMPTS = ("Choose, Forward, Backward (c/f/b)", "Role number :",
                "Long/Short Skill Names (c/f/b/l/s)", "Skill number :")

# A listed entry: a role or quirk (" 4 = Solo") or a skill ("19 (INT)  ...").
ENTRY = re.compile(r"^ *(\d+) (= \S|\()")

USAGE = "Usage: fateline [16 <= age <= 28]"
WRITTEN = "The sheet is written: "


def written(name, offered=None):
    """#result once the sheet `name` is written, with the name it downloads
    under where that is another: NAME.txt unless a browser needs another."""
    offered = offered or name + ".txt"
    return WRITTEN + name + (f". It downloads as {offered}." if offered != name else "")


def bad_age(age):
    """#result when fateline refuses `age`: its words and the range."""
    return f'fateline says "{USAGE}": the age must be 16 to 28, and "{age}" is not'

ENDED_EARLY = "The answers ended before the sheet was written"


def b64url(data):
    return base64.urlsafe_b64encode(data.encode()).decode().rstrip("=")


def state(page):
    return page.evaluate("JSON.parse(JSON.stringify(window.synthra))")


def console_question(args, sent, shown, scratch):
    """What the console asks once it has read `sent` and printed `shown`:
    it is answered "#", which no question takes, and its refusal names the
    letters or the range; a line question takes it."""
    folder = tempfile.mkdtemp(dir=scratch)
    out = console(args, "synthra", sent + "#\n", folder)[0].decode("utf-8", "replace")
    if not out.startswith(shown):
        raise Failure(f"the console shows {out[:len(shown)]!r} where the page showed {shown!r}")
    after = out[len(shown):]
    letters = re.match(r"Invalid input -- not one of (\S+)  Retry: ", after)
    if letters:
        return {"kind": "letters", "letters": letters.group(1)}
    number = re.match(r"Number out of range\.  Min = (-?\d+), Max = (-?\d+)\.", after)
    if number:
        return {"kind": "number", "min": int(number.group(1)), "max": int(number.group(2))}
    return {"kind": "line"}


def listed_entries(shown):
    """The numbers of the last list of numbered lines on screen."""
    lines = shown.split("\n")[:-1]
    entries = []
    for line in reversed(lines):
        found = ENTRY.match(line)
        if found:
            entries.append(found.group(1))
        elif entries:
            break
    return entries[::-1]


def current_step(shown):
    at = max(STEP_MARKS, key=lambda mark: shown.rfind(mark[0]))
    return at[1] if shown.rfind(at[0]) >= 0 else None


def check_steps(page, want_current):
    """hooks.steps and #steps: synthra's fourteen, `want_current` the only
    current one, those before it done or skipped, those after it not begun."""
    steps = page.evaluate("window.synthra.steps")
    shown = page.evaluate(
        "[...document.querySelectorAll('#steps > li')].map((li) => ({text: li.textContent,"
        " state: li.dataset.state, current: li.getAttribute('aria-current')}))")
    check("steps", [s["name"] for s in steps], SYNTHRA_STEPS)
    check("#steps", [s["state"] for s in shown], [s["state"] for s in steps])
    for step, item in zip(steps, shown):
        if not item["text"].startswith(step["name"]) or \
                ("(skipped)" in item["text"]) != (step["state"] == "skipped") or \
                (item["current"] == "step") != (step["state"] == "current"):
            raise Failure(f"#steps shows {item} for {step}")
    if want_current is None:
        bad = [s for s in steps if s["state"] not in ("done", "skipped")]
        if bad:
            raise Failure(f"steps left unfinished once the sheet is written: {bad}")
        return
    now = SYNTHRA_STEPS.index(want_current)
    check("current step", [s["name"] for s in steps if s["state"] == "current"], [want_current])
    for i, step in enumerate(steps):
        allowed = ("done", "skipped") if i < now else ("current",) if i == now else ("pending", "skipped")
        if step["state"] not in allowed:
            raise Failure(f"at {want_current}, step {step} is not {allowed}")


# What the page offers at the question it waits at: the answer buttons
# (#choices) with their words, the listed entries (#menu), the keypad's
# keys, the range shown and the keyboard the answer box asks for.
OFFERED_JS = (
    "(() => { const label = (b) => (b.getAttribute('aria-label') || b.textContent)"
    ".replace(/\\s+/g, ' ').trim();"
    " const range = document.getElementById('range');"
    " return {choices: [...document.querySelectorAll('#choices button[data-answer]')]"
    ".map((b) => [b.dataset.answer, label(b)]),"
    " menu: [...document.querySelectorAll('#menu button[data-answer]')].map((b) => b.dataset.answer),"
    " keys: [...document.querySelectorAll('#keypad button[data-key]')].map((b) => b.dataset.key),"
    " range: range.hidden || getComputedStyle(range).display === 'none' ? null : range.textContent.trim(),"
    " inputmode: document.getElementById('answer').getAttribute('inputmode')}; })()")

# The name prompts, and the name an empty answer gives.
DEFAULT_NAMES = {"Please enter file name: ": "charfile",
                 "Please enter output file name: ": "lifefile"}


def answer_buttons(question, shown):
    """The answers #choices must offer, from the question the console asks:
    its letters; every number of a range of at most 12; the empty line at a
    name prompt."""
    if question["kind"] == "letters":
        return list(question["letters"])
    if question["kind"] == "number":
        count = question["max"] - question["min"] + 1
        return [str(n) for n in range(question["min"], question["max"] + 1)] if count <= 12 else []
    return [""] if shown.endswith(tuple(DEFAULT_NAMES)) else []


def check_question(args, page, sent, scratch):
    """The question the page waits at against the console's, and what the
    page offers for it: letter buttons with their words, listed entries,
    the range of a number and the keyboard it asks for."""
    hooks = state(page)
    shown = hooks["stdout"]
    want = console_question(args, sent, shown, scratch)
    check(f"hooks.question after {sent[-30:]!r}", hooks["question"], want)
    offered = page.evaluate(OFFERED_JS)
    check(f"the answers offered after {sent[-30:]!r}", sorted(a for a, _ in offered["choices"]),
          sorted(answer_buttons(want, shown)))
    for prompt, labels in LABELS.items():
        if shown.rstrip().endswith(prompt):
            check(f"the buttons' words at {prompt!r}", sorted(w for _, w in offered["choices"]), labels)
    for answer, words in offered["choices"]:
        if not words.startswith(answer):
            raise Failure(f"the button for {answer!r} reads {words!r}")
    wide = want["kind"] == "number" and want["max"] - want["min"] + 1 > 12
    keys = list("0123456789") + (["-"] if wide and want["min"] < 0 else []) + ["Backspace"]
    check("the keypad's keys", offered["keys"], keys if wide else [])
    at_menu = shown.rstrip().endswith(MENU_PROMPTS)
    # The list as the screen shows it, each answer echoed with its line feed.
    screen = page.evaluate("document.getElementById('terminal').textContent")
    entries = listed_entries(screen) if at_menu else []
    if want["kind"] == "number":
        entries = [n for n in entries if want["min"] <= int(n) <= want["max"]]
        check("#range", offered["range"], f"from {want['min']} to {want['max']}")
        check("the answer box's inputmode", offered["inputmode"], "numeric")
    else:
        check("#range", offered["range"], None)
        check("the answer box's inputmode", offered["inputmode"], "text")
    check(f"entry buttons at {screen[-200:]!r}", offered["menu"], entries)
    if hooks["steps"] is not None:
        check_steps(page, current_step(shown))
    return hooks


def play_by_buttons(args, browser, scratch):
    """A whole character answered with the buttons wherever there is one:
    each step of the way the page asks what the console asks and offers
    what that question takes; at the end it equals the console's run."""
    # (how, what): click a letter, click a listed entry, or type a line.
    script = ([("type", "x"), ("click", "e"), ("click", "s"), ("type", "11")] +
              [("type", n) for n in "675656758"] + [("click", "y"), ("click", "n")] +
              [("click", "f"), ("click", "b"), ("click", "c"), ("menu", "4"), ("click", "s")] +
              [("type", "4")] * 10 + [("click", "y")] + [("click", "n")] * 3 +
              [("click", "f"), ("menu", "19"), ("type", "10"), ("click", "c"), ("menu", "21"),
               ("type", "3"), ("type", "20"), ("type", ""), ("click", "s")])
    with Tab(browser, page_url(args, "synthra")) as page:
        check("answer groups", page.evaluate(
            "['choices', 'menu'].map((id) => { const g = document.getElementById(id);"
            " return [g.getAttribute('role'), g.getAttribute('aria-label')]; })"),
            [["group", "Answers"], ["group", "Entries on screen"]])
        check_axe(args, page, "at the start")
        sent = ""
        for how, what in script:
            before = check_question(args, page, sent, scratch)
            prompt = before["stdout"].rstrip()
            if prompt.endswith("Are these acceptable?  (y/n)") and not sent.count("y\n"):
                check_axe(args, page, "at a question with letter buttons")
            if prompt.endswith("Choose, Forward, Backward (c/f/b)") and "c\n" not in sent:
                check_axe(args, page, "at a menu with entries")
            mark_question(page)
            if how == "click":
                click(page, f'#choices button[data-answer="{what}"]')
                line = what + "\n"
            elif how == "menu":
                click(page, f'#menu button[data-answer="{what}"]')
                line = ("c\n" if before["question"]["kind"] == "letters" else "") + what + "\n"
            else:
                type_keys(page, what + "\n")
                line = what + "\n"
            sent += line
            next_question(page)
            after = state(page)
            check("hooks.answers", after["answers"], sent)
            if after["status"] is not None:
                break
            new = after["stdout"][len(before["stdout"]):]
            if "Retry: " in new:
                check("the question asked again", after["question"], before["question"])
            if line.count("\n") == 1:
                check_announce(page, new)
        wait_end(page)
        same_as_console(args, page, "synthra", sent, tempfile.mkdtemp(dir=scratch))
        check_steps(page, None)
        steps = page.evaluate("window.synthra.steps")
        check("steps skipped", [s["name"] for s in steps if s["state"] == "skipped"],
              NO_NATURE_SKIPS)
        check("buttons once the run ended", page.evaluate(
            "document.querySelectorAll('#choices button, #menu button').length"), 0)
        check("#result", result_words(page), written("charfile"))
        page.wait_for("window.synthra.printable !== null", timeout=20)
        check_axe(args, page, "with the sheet shown")


def check_announce(page, since_answer):
    """#announce holds the output since the last answer, at most its last
    600 characters, never the banner again."""
    said = page.evaluate("(() => { const a = document.getElementById('announce');"
                         " return [a.getAttribute('aria-live'), a.textContent]; })()")
    check("#announce's aria-live", said[0], "polite")
    squeeze = lambda text: " ".join(text.split())  # noqa: E731
    check("#announce", squeeze(said[1]), squeeze(since_answer[-600:]))
    if BANNER in said[1]:
        raise Failure("#announce repeats the banner")


def check_roles(page):
    check("the transcript's roles", page.evaluate(
        "(() => { const t = document.getElementById('terminal');"
        " return [t.getAttribute('role'), t.getAttribute('aria-live')]; })()"), ["log", "off"])


# Pasted answers: the text pasted, and what stays in the box.
PASTES = [
    ("the whole answers with CRLF line ends", TYPICAL.replace("\n", "\r\n"), ""),
    ("the answers with no line break after the last", TYPICAL[:-1], "s"),
]


def play_pasted(args, browser, scratch):
    """A paste holding line breaks sends every whole line, in order, as a
    console does; the text after the last break stays in the box."""
    for name, text, rest in PASTES:
        with Tab(browser, page_url(args, "synthra")) as page:
            paste(page, text)
            page.wait_for("window.synthra.status !== null || window.synthra.waiting")
            sent = TYPICAL[:len(TYPICAL) - len(rest) - (1 if rest else 0)]
            check(f"{name}: hooks.answers", page.evaluate("window.synthra.answers"), sent)
            check(f"{name}: the box", page.evaluate("document.getElementById('answer').value"), rest)
            if rest:
                type_keys(page, "\n")
            wait_end(page)
            same_as_console(args, page, "synthra", TYPICAL, tempfile.mkdtemp(dir=scratch))
            check_roles(page)


def play_loaded_and_saved(args, browser, scratch):
    """Load answers opens a file chooser; the chosen file's bytes are sent
    as they stand and the input goes on; Save answers gives every byte
    sent, which the console program replays to the same character."""
    answers = pathlib.Path(tempfile.mkdtemp(dir=scratch)) / "answers.txt"
    answers.write_text(TYPICAL[:-2])
    with Tab(browser, page_url(args, "synthra")) as page:
        page.send("Page.setInterceptFileChooserDialog", {"enabled": True})
        click(page, "#load-answers")
        page.evaluate("1")
        page.wait_for("new Promise((r) => setTimeout(() => r(true), 100))")
        opened = [e for e in browser.events if e.get("method") == "Page.fileChooserOpened"
                  and e.get("sessionId") == page.session]
        if not opened:
            raise Failure("Load answers opened no file chooser")
        node = page.send("DOM.describeNode", {"backendNodeId": opened[0]["params"]["backendNodeId"]})
        check("the chooser's input", node["node"]["attributes"][node["node"]["attributes"].index("id") + 1],
              "answers-file")
        page.send("DOM.setFileInputFiles", {"files": [str(answers)],
                                            "backendNodeId": opened[0]["params"]["backendNodeId"]})
        page.wait_for("window.synthra.answers === %s && window.synthra.waiting" % json.dumps(TYPICAL[:-2]))
        click(page, '#choices button[data-answer="s"]')
        wait_end(page)
        _, files = same_as_console(args, page, "synthra", TYPICAL, tempfile.mkdtemp(dir=scratch))
        name, saved = download(browser, page, tempfile.mkdtemp(dir=scratch), "save-answers")
        check("the saved answers' name", name, "synthra-answers.txt")
        check("the saved answers", saved, TYPICAL.encode())
        same_as_console(args, page, "synthra", saved, tempfile.mkdtemp(dir=scratch))


def stub_confirm(page, answer):
    """window.confirm answers `answer`; window.__asked counts its calls."""
    page.evaluate("window.__asked = 0; window.confirm = () => { window.__asked += 1;"
                  " return %s; }" % json.dumps(answer))


def start_again(page, confirm=True):
    """Presses Start; returns how often the page asked first."""
    stub_confirm(page, confirm)
    click(page, "#start")
    return page.evaluate("window.__asked")


def wait_run(page, clock):
    page.wait_for("window.synthra.clock === %d && (window.synthra.waiting ||"
                  " window.synthra.status !== null)" % clock)


def play_two_starts(args, browser, scratch):
    """Two characters in one second: the second Start's run takes the next
    second, each equal to the console at its own clock."""
    clock = NEW_YEAR + 1000
    sheets = []
    with Tab(browser, page_url(args, "synthra", clock)) as page:
        for n in range(2):
            if n:
                check("asked before losing a sheet not downloaded", start_again(page), 1)
                wait_run(page, clock + n)
            check("hooks.clock", page.evaluate("window.synthra.clock"), clock + n)
            paste(page, TYPICAL)
            wait_end(page)
            _, files = same_as_console(args, page, "synthra", TYPICAL,
                                       tempfile.mkdtemp(dir=scratch), clock + n)
            sheets.append(files["charfile"])
    if sheets[0] == sheets[1]:
        raise Failure("both Starts made the same character")


def beforeunload_prevented(page):
    return page.evaluate("(() => { const e = new Event('beforeunload', {cancelable: true});"
                         " window.dispatchEvent(e); return e.defaultPrevented; })()")


def snapshot(page):
    return page.evaluate(
        "JSON.stringify([window.synthra, document.getElementById('terminal').textContent,"
        " document.getElementById('answer').value, window.synthra.question === window.__lastQuestion])")


def play_start_asks_first(args, browser, scratch):
    """Start asks before it would lose a run that has had an answer or a
    sheet not downloaded, and only then; refused, it changes nothing.
    Leaving the page is asked alike, mid-run only."""
    clock = NEW_YEAR + 2000
    with Tab(browser, page_url(args, "synthra", clock)) as page:
        check("leaving asked before any answer", beforeunload_prevented(page), False)
        check("asked before any answer", start_again(page), 0)
        wait_run(page, clock + 1)
        type_keys(page, "e\ns\n6\n")
        page.wait_for("window.synthra.waiting")
        check("leaving asked mid-run", beforeunload_prevented(page), True)
        mark_question(page)
        page.evaluate("document.getElementById('answer').value = '7'")
        was = snapshot(page)
        check("asked mid-run", start_again(page, confirm=False), 1)
        page.wait_for("new Promise((r) => setTimeout(() => r(true), 300))")
        check("the run after Start was refused", snapshot(page), was)
        type_keys(page, "\n")
        paste(page, TYPICAL[len("e\ns\n6\n7\n"):])
        wait_end(page)
        same_as_console(args, page, "synthra", TYPICAL, tempfile.mkdtemp(dir=scratch), clock + 1)
        download(browser, page, tempfile.mkdtemp(dir=scratch))
        check("asked once the sheet was downloaded", start_again(page), 0)
        wait_run(page, clock + 2)
        paste(page, "e\n")
        type_keys(page, EOF)
        wait_end(page)
        check("asked once the run ended without a sheet", start_again(page), 0)
        wait_run(page, clock + 3)


# Replay links made by hand, without the answers' size (as the page once
# wrote them): program, age, answers, and how #result ends.
LINKS = [
    ("answers that end early", "synthra", None, "x\ne\ns\n11\n6\n", ENDED_EARLY),
    ("refused answers, then a whole character", "synthra", None,
     "x\n" + TYPICAL.replace("\n20\n", "\n15\n20\n"), written("charfile")),
    ("fateline's", "fateline", "20", "my life\n", written("mylife")),
]


def play_replay_links(args, browser, scratch):
    """A run's link brings it back in a new page; a link replays its
    answers and then ends the input, as the console does with them."""
    clock = NEW_YEAR + 3000
    with Tab(browser, page_url(args, "synthra", clock)) as page:
        paste(page, TYPICAL)
        wait_end(page)
        link = page.evaluate("window.synthra.replayLink")
        want = (f"{page_address(args)}#program=synthra&clock={clock}&size={len(TYPICAL)}"
                f"&answers={b64url(TYPICAL)}")
        check("hooks.replayLink", link, want)
        check("#replay-link", page.evaluate(
            "(() => { const b = document.getElementById('replay-link');"
            " return [b.value, b.readOnly]; })()"), [want, True])
        page.evaluate("window.__copied = null; Object.defineProperty(navigator, 'clipboard',"
                      " {configurable: true, value: {writeText: async (t) => { window.__copied = t; }}});"
                      " const exec = document.execCommand.bind(document);"
                      " document.execCommand = (c) => { if (c === 'copy') window.__copied ="
                      " document.getElementById('replay-link').value; return true; }")
        click(page, "#copy-link")
        page.wait_for("window.__copied !== null", timeout=5)
        check("the copied link", page.evaluate("window.__copied"), want)
        page.wait_for("document.getElementById('copied').textContent !== ''", timeout=5)
        check("Copy link's word", page.evaluate(
            "(() => { const c = document.getElementById('copied');"
            " return [c.textContent, c.getAttribute('role')]; })()"), ["Copied", "status"])
    with Tab(browser, link) as page:
        wait_end(page)
        same_as_console(args, page, "synthra", TYPICAL, tempfile.mkdtemp(dir=scratch), clock)
        check("hooks.clock of the replay", page.evaluate("window.synthra.clock"), clock)
    for name, program, age, answers, result in LINKS:
        link = (f"{page_address(args)}#program={program}&clock={clock}" +
                (f"&age={age}" if age else "") + f"&answers={b64url(answers)}")
        with Tab(browser, link) as page:
            wait_end(page)
            try:
                same_as_console(args, page, program, answers, tempfile.mkdtemp(dir=scratch),
                                clock, age)
                check("#result", result_words(page), result)
            except Failure as e:
                raise Failure(f"the link of {name}: {e}") from None


def play_edited_age(args, browser, scratch):
    """Start takes the age in the box as fateline's argument as it stands,
    after ?age= named another; with synthra chosen no age blocks Start."""
    clock = NEW_YEAR + 4000
    with Tab(browser, page_url(args, "fateline", clock, "20")) as page:
        box = page.evaluate("(() => { const b = document.getElementById('age');"
                            " return [b.type, b.getAttribute('inputmode'),"
                            " b.labels.length ? b.labels[0].textContent.trim() : null]; })()")
        check("the age box", box, ["text", "numeric", "Age"])
        page.evaluate("document.getElementById('age').select()")
        type_keys_into(page, "age", "25")
        check("asked before any answer", start_again(page), 0)
        wait_run(page, clock + 1)
        type_keys(page, "my life\n")
        wait_end(page)
        same_as_console(args, page, "fateline", "my life\n", tempfile.mkdtemp(dir=scratch),
                        clock + 1, "25")
    with Tab(browser, page_url(args, "fateline", clock, "abc")) as page:
        check("the age box", page.evaluate("document.getElementById('age').value"), "abc")
        for n in range(2):
            if n:
                start_again(page)
                wait_run(page, clock + n)
            wait_end(page)
            same_as_console(args, page, "fateline", "", tempfile.mkdtemp(dir=scratch), clock + n, "abc")
            check("#result", result_words(page), bad_age("abc"))
        click(page, 'input[name="program"][value="synthra"]')
        start_again(page)
        wait_run(page, clock + 2)
        hooks = state(page)
        if not hooks["waiting"] or not hooks["stdout"].startswith("Synthra 3.0 -- A character"):
            raise Failure(f"synthra did not start with the age box at abc: {hooks['stdout']!r}")


def type_keys_into(page, box, text):
    page.evaluate(f"document.getElementById('{box}').focus()")
    for ch in text:
        page.key(ch)


# Sheet names a browser will not take as they stand, and the name each
# downloads under: long names cut at a character's end, characters a browser
# rewrites given as "_".
NAMES = [
    ("a 250-byte name", "é" * 125, "é" * 98 + ".txt"),
    ("a name with characters a browser rewrites", 'a:b*c?"d"<e>|f~g\\h', "a_b_c__d__e__f_g_h.txt"),
    ("a hidden file's name", ".hidden", "_hidden.txt"),
    ("a name that ends in .txt", "hero.txt", "hero.txt"),
]


def play_names(args, browser, scratch):
    """A name of 256 bytes or more is refused as the console refuses it; a
    name the browser cannot take downloads under a safe one, which #result
    names, and the download happens."""
    refused = "n" * 300
    answers = typical(name=refused + "\nmy sheet")
    with Tab(browser, page_url(args, "synthra")) as page:
        paste(page, answers)
        wait_end(page)
        out, _ = same_as_console(args, page, "synthra", answers, tempfile.mkdtemp(dir=scratch))
        if f"Cannot create file {refused}: File name too long".encode() not in out:
            raise Failure("the console does not refuse a 300-byte name; fix the case")
        check("#result", result_words(page), written("mysheet"))
    faults = []
    for name, sheet, safe in NAMES:
        answers = typical(name=sheet)
        with Tab(browser, page_url(args, "synthra")) as page:
            paste(page, answers)
            wait_end(page)
            try:
                _, files = same_as_console(args, page, "synthra", answers, tempfile.mkdtemp(dir=scratch))
                check("#download's name", page.evaluate("document.getElementById('download').download"), safe)
                got = download(browser, page, tempfile.mkdtemp(dir=scratch))
                check("the download", got, (safe, files[sheet]))
                check("#result", result_words(page), written(sheet, safe))
            except Failure as e:
                faults.append(f"{name}: {e}")
    if faults:
        raise Failure("\n".join(faults))


# End input: the lines typed, then what the box holds when it is pressed.
END_INPUTS = [
    ("on an empty box", "e\ns\n6\n", ""),
    ("with half an answer in the box", "e\ns\n", "6"),
]


def play_end_input(args, browser, scratch):
    """End input sends what the box holds, without a line feed, and ends the
    input: the console given those bytes alone ends the same way."""
    for name, lines, box in END_INPUTS:
        with Tab(browser, page_url(args, "synthra")) as page:
            type_keys(page, lines + box)
            click(page, "#end-input")
            wait_end(page)
            try:
                check("hooks.answers", page.evaluate("window.synthra.answers"), lines + box)
                same_as_console(args, page, "synthra", lines + box, tempfile.mkdtemp(dir=scratch))
                check("#result", result_words(page), ENDED_EARLY)
            except Failure as e:
                raise Failure(f"{name}: {e}") from None


def printed_text(page, folder):
    """The browser's own print of the page: (text, pages)."""
    data = base64.b64decode(page.send("Page.printToPDF", {}, timeout=60)["data"])
    pdf = pathlib.Path(folder) / "printed.pdf"
    pdf.write_bytes(data)
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", str(pdf), "-"], check=True,
                          capture_output=True, timeout=60).stdout.decode()
    info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True,
                          timeout=60).stdout.decode()
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    return text, pages


def play_print(args, browser, scratch):
    """The browser's own print of the page prints the whole printable form
    shown, every page of it, and nothing of the dialogue."""
    with Tab(browser, page_url(args, "synthra")) as page:
        paste(page, typical(age="28"))
        wait_end(page)
        page.wait_for("(() => { const f = document.querySelector('#printable iframe');"
                      " return window.synthra.printable !== null && f && f.contentDocument &&"
                      " f.contentDocument.readyState === 'complete' &&"
                      " f.contentDocument.body.innerText !== ''; })()", timeout=20)
        forms = ["sheet", "card"] if args.sheet_tool else ["sheet"]
        for form in forms:
            if form == "card":
                click(page, '#form input[value="card"]')
                page.wait_for("window.synthra.printableForm === 'card' &&"
                              " document.querySelector('#printable iframe').contentDocument"
                              ".querySelector('.card') !== null", timeout=20)
            lines = [line.strip() for line in page.evaluate(
                "document.querySelector('#printable iframe').contentDocument.body.innerText"
            ).split("\n") if line.strip()]
            text, pages = printed_text(page, tempfile.mkdtemp(dir=scratch))
            flat = " ".join(text.split())
            for wanted in (lines[0], lines[-1]):
                if " ".join(wanted.split()) not in flat:
                    raise Failure(f"the printed {form} lacks {wanted!r} ({pages} pages)")
            for dialogue in (BANNER, "Roll Stats:", "Enter or Roll"):
                if dialogue in text:
                    raise Failure(f"the printed {form} holds the dialogue's {dialogue!r}")
            if form == "sheet" and pages < 2:
                raise Failure(f"the long sheet printed on {pages} page")


# Small screens: a phone, and a 1280x720 window zoomed to 200%.
SCREENS = [
    ("a phone, 390x844", {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}),
    ("200% zoom, 640x360", {"width": 640, "height": 360, "deviceScaleFactor": 2, "mobile": False}),
]

# The fit of the page on its screen.
FIT_JS = """(() => { const a = document.getElementById('answer').getBoundingClientRect();
  return {box: a.top >= 0 && a.left >= 0 && a.bottom <= innerHeight && a.right <= innerWidth,
          where: [a.left, a.top, a.right, a.bottom, innerWidth, innerHeight],
          wide: document.documentElement.scrollWidth, width: innerWidth,
          font: parseFloat(getComputedStyle(document.getElementById('terminal')).fontSize)}; })()"""


def check_fit(page, where, running=True):
    fit = page.evaluate(FIT_JS)
    if running and not fit["box"]:
        raise Failure(f"{where}: the answer box lies outside the screen: {fit['where']}")
    if fit["wide"] > fit["width"]:
        raise Failure(f"{where}: the page is {fit['wide']} px wide on a {fit['width']} px screen")
    if fit["font"] < 14:
        raise Failure(f"{where}: the dialogue's font is {fit['font']} px")


def play_small_screens(args, browser, scratch):
    """On a phone and at 200% zoom, after every answer the answer box is on
    screen, nothing is wider than the screen and the dialogue is readable;
    the role is chosen from the listed entries at the menu's own question."""
    lines = (STATS + TYPICAL[len(STATS) + len("c\n4\n"):]).split("\n")[:-1]
    role_at = len(STATS.split("\n")) - 1
    for name, metrics in SCREENS:
        with Tab(browser, page_url(args, "synthra"), metrics) as page:
            sent = ""
            try:
                for i, line in enumerate(lines):
                    check_fit(page, f"before answer {i + 1}")
                    if i == role_at:
                        mark_question(page)
                        click(page, '#menu button[data-answer="4"]')
                        sent += "c\n4\n"
                        next_question(page)
                        check_fit(page, "after the role")
                    mark_question(page)
                    type_keys(page, line + "\n")
                    sent += line + "\n"
                    next_question(page)
                wait_end(page)
                page.wait_for("window.synthra.printable !== null", timeout=20)
                page.wait_for("new Promise((r) => setTimeout(() => r(true), 300))")
                check_fit(page, "with the sheet shown", running=False)
                same_as_console(args, page, "synthra", sent, tempfile.mkdtemp(dir=scratch))
            except Failure as e:
                raise Failure(f"{name}: {e}") from None


CASES = [
    ("a character answered with the buttons", play_by_buttons),
    ("pasted answers", play_pasted),
    ("answers loaded from a file and saved", play_loaded_and_saved),
    ("two Starts in one second", play_two_starts),
    ("Start and leaving ask first mid-run", play_start_asks_first),
    ("replay links", play_replay_links),
    ("the age in the box", play_edited_age),
    ("sheet names the console refuses or a browser rewrites", play_names),
    ("End input", play_end_input),
    ("the browser's own print", play_print),
    ("small screens", play_small_screens),
]
