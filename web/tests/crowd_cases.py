"""The page's automatic player and its crowd against the console's
synthra-crowd: the same C++ player, so a quick character at a clock is the
console crowd's member at that clock, a crowd made in the page is the
console's crowd at the same first clock (answers, sheets, cards, JSON and
Foundry VTT files, byte for byte), and every run the player finishes is the
console program's on the bytes the page sent.

CASES lists (name, play(args, browser, scratch)); they need --crowd-tool.
"""

import base64
import io
import json
import pathlib
import subprocess
import tempfile
import zipfile

from harness import (NEW_YEAR, Failure, Tab, check, click, download, page_bytes,
                     page_url, same_as_console, type_keys, wait_end)

# The marks a refused answer leaves in a dialogue.
REFUSALS = ["Invalid input -- not one of", "Number out of range.", "Restarting.",
            "Invalid skill choice.", "You already have that skill",
            "You have no psychic abilities", "etc.\nAvailable skills points"]


def console_crowd(args, folder, *options):
    """synthra-crowd's crowd in `folder`/npcs: {file: bytes} and the lines
    of crowd.tsv, each {name, program, clock, age, role, file}."""
    if not args.crowd_tool:
        raise Failure("these cases need --crowd-tool")
    subprocess.run([args.crowd_tool, "-o", "npcs", *options], cwd=folder, check=True,
                   capture_output=True, timeout=120)
    npcs = pathlib.Path(folder) / "npcs"
    files = {p.name: p.read_bytes() for p in npcs.iterdir()}
    lines = files["crowd.tsv"].decode().splitlines()
    fields = lines[0].split("\t")
    return files, [dict(zip(fields, line.split("\t"))) for line in lines[1:]]


def no_refusal(what, text):
    for mark in REFUSALS:
        if mark in text:
            raise Failure(f"{what}: the program refused an answer ({mark!r})")


def b64url_bytes(text):
    return base64.urlsafe_b64decode(text + "=" * (-len(text) % 4))


def play_quick(args, browser, scratch):
    """Quick character: the crowd's first member at the run's clock."""
    for program, age in (("synthra", None), ("fateline", "23")):
        url = page_url(args, program, NEW_YEAR, age)
        with Tab(browser, url) as page:
            click(page, "#quick")
            page.wait_for("window.synthra.clock !== %d" % NEW_YEAR)
            wait_end(page)
            clock = page.evaluate("window.synthra.clock")
            sent = page_bytes(page, "new TextEncoder().encode(window.synthra.answers)")
            with tempfile.TemporaryDirectory(dir=scratch) as folder:
                same_as_console(args, page, program, sent, folder, clock, age)
            no_refusal("the quick character", page.evaluate("window.synthra.stdout"))
            if program == "synthra":
                with tempfile.TemporaryDirectory(dir=scratch) as folder:
                    files, members = console_crowd(args, folder, "--clock", str(clock), "1")
                member = members[0]
                check("the quick character's answers", sent, files[member["file"] + ".answers"])
                check("its sheet's name", page.evaluate("window.synthra.sheet.name"), member["file"])


def play_finish(args, browser, scratch):
    """Finish for me, after a few answers of the player's own."""
    for typed in ("r\nt\n", "e\ns\n6\n7\n5\n6\n5\n6\n7\n5\n8\ny\ny\n1\n4\ny\n", "e\n"):
        with Tab(browser, page_url(args, "synthra", NEW_YEAR + 7)) as page:
            type_keys(page, typed)
            page.wait_for("window.synthra.answers.length === %d && window.synthra.waiting" % len(typed))
            click(page, "#finish")
            wait_end(page)
            sent = page_bytes(page, "new TextEncoder().encode(window.synthra.answers)")
            if not sent.startswith(typed.encode()):
                raise Failure("the answers typed before Finish are not the run's first")
            with tempfile.TemporaryDirectory(dir=scratch) as folder:
                same_as_console(args, page, "synthra", sent, folder, NEW_YEAR + 7)
            no_refusal("the finished run", page.evaluate("window.synthra.stdout")[200:])


def make_crowd(page, options):
    """window.synthra.makeCrowd(options) in the page: its members, or the
    message it was refused with."""
    page.evaluate("window.__crowd = undefined; window.synthra.makeCrowd(%s).then("
                  "(m) => { window.__crowd = m; }, (e) => { window.__crowd = {error: e.message}; })"
                  % json.dumps(options))
    page.wait_for("window.__crowd !== undefined", timeout=120)
    return page.evaluate("window.__crowd")


def play_crowds(args, browser, scratch):
    """Crowds made through the hook, against synthra-crowd at the same
    clock: each member's answers, sheet and replay link, the cards, the JSON
    and the archive of actor files."""
    crowds = [
        ({"program": "synthra", "count": 4, "clock": 1900000000, "natures": True},
         ["--clock", "1900000000", "--natures", "4"]),
        ({"program": "fateline", "count": 3, "clock": 1900000100, "age": "20-22"},
         ["-p", "fateline", "--clock", "1900000100", "--age", "20-22", "3"]),
        ({"program": "synthra", "count": 2, "clock": 1900000200, "roles": [4, 35], "age": "18"},
         ["--clock", "1900000200", "--role", "Solo", "--role", "Netrunner", "--age", "18", "2"]),
    ]
    with Tab(browser, page_url(args, "synthra")) as page:
        for options, console_options in crowds:
            members = make_crowd(page, options)
            if "error" in members:
                raise Failure("the crowd was refused: " + members["error"])
            with tempfile.TemporaryDirectory(dir=scratch) as folder:
                files, listed = console_crowd(args, folder, "--cards", "--json", "--foundry",
                                              *console_options)
                check("the members' names", [m["name"] for m in members], [m["name"] for m in listed])
                for member, line in zip(members, listed):
                    check(member["name"] + "'s line",
                          [member["program"], str(member["clock"]), str(member["age"]), member["role"]],
                          [line["program"], line["clock"], line["age"], line["role"]])
                    check(member["name"] + "'s answers", b64url_bytes(member["answers"]),
                          files[line["file"] + ".answers"])
                    check(member["name"] + "'s sheet", member["sheet"].encode(), files[line["file"]])
                    fragment = member["replayLink"].split("#", 1)[1]
                    if "clock=%s" % line["clock"] not in fragment:
                        raise Failure("the replay link names another clock: " + fragment)
                page.wait_for("document.querySelector('#crowd-cards iframe') !== null && "
                              "document.getElementById('crowd-json').href.startsWith('blob:') && "
                              "document.getElementById('crowd-foundry').href.startsWith('blob:')",
                              timeout=60)
                check("the cards", page.evaluate("window.synthra.crowdCards").encode(),
                      files["cards.html"])
                with tempfile.TemporaryDirectory(dir=scratch) as downloads:
                    name, data = download(browser, page, downloads, "crowd-json")
                    if len(members) > 1:
                        check("the JSON", (name, data), ("crowd.json", files["crowd.json"]))
                with tempfile.TemporaryDirectory(dir=scratch) as downloads:
                    name, data = download(browser, page, downloads, "crowd-foundry")
                    archive = zipfile.ZipFile(io.BytesIO(data))
                    if archive.testzip() is not None:
                        raise Failure("the archive of actor files is damaged")
                    check("the actor files",
                          {n: archive.read(n) for n in archive.namelist()},
                          {n: files[n] for n in files if n.endswith(".foundry.json")})
        # A crowd the page cannot make says why, and makes nothing.
        for options, said in (({"count": 65}, "1 to 64"), ({"count": 2, "age": "15"}, "16 to 28"),
                              ({"program": "fateline", "count": 2, "natures": True}, "no natures")):
            refused = make_crowd(page, options)
            if said not in refused.get("error", ""):
                raise Failure(f"{options} was not refused with {said!r}: {refused}")
            check("the status line", page.evaluate("document.getElementById('crowd-status').textContent"),
                  refused["error"])


def play_crowd_form(args, browser, scratch):
    """The crowd's form, filled in and sent as a player does: the members
    listed with a link each, the cards shown."""
    with Tab(browser, page_url(args, "synthra")) as page:
        # The roles are listed once the page is idle; then a player fills the form in.
        page.wait_for("document.getElementById('crowd-roles').options.length === 45", timeout=30)
        page.evaluate("document.getElementById('crowd-count').value = '2';"
                      "document.getElementById('crowd-program').value = 'fateline';"
                      "document.getElementById('crowd-age').value = '25'")
        click(page, "#make-crowd")
        page.wait_for("document.querySelectorAll('#crowd-members li a').length === 2 && "
                      "document.querySelector('#crowd-cards iframe') !== null", timeout=60)
        links = page.evaluate("Array.from(document.querySelectorAll('#crowd-members a'), (a) => a.href)")
        for link in links:
            if "program=fateline" not in link or "age=25" not in link:
                raise Failure("a member's link does not replay it: " + link)
        # The first member's link plays it again, sheet and all.
        members = page.evaluate("window.synthra.crowd")
    with Tab(browser, links[0]) as again:
        wait_end(again)
        check("the replayed sheet", again.evaluate("window.synthra.sheet.text"), members[0]["sheet"])


CASES = [
    ("a quick character is the crowd's member at its clock", play_quick),
    ("Finish for me takes over a run begun by hand", play_finish),
    ("crowds made in the page are the console's crowds", play_crowds),
    ("a crowd made through its form", play_crowd_form),
]
