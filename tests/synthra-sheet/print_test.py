#!/usr/bin/env python3
"""synthra-sheet --html printed by headless Chromium on A4 and US Letter, a
whole party of characters at once, read back page by page with poppler:

- a corpus of synthra characters of every age from 16 to 28 and every
  nature (the largest a vampire of age 28 with 25 quirks, another with 39
  skills of long names), and fateline histories of every age, prints on at
  most two pages for at least 99% of them on each paper, and on at most
  three for any;
- a history too long for two pages runs on to a third, numbered so, and
  skills too many for the back's first page take pages of their own;
- every page after a character's first starts with the running header (the
  Handle line, the role, the age and its own number, "page 3 of 3");
- the years read in age order across the pages, column by column;
- each page names its character, from the file's name, on its Handle line;
- a year's heading and its lines stand on the same page;
- the front holds the fields filled in during play;
- fateline's front names its history adjustments and has empty boxes for
  the statistics and empty skill lines;
- a psychic character's categories are given in words;
- a 300-character word in Wear and a 200-character year heading stay
  inside the page's right margin.

Usage: print_test.py SYNTHRA_SHEET SYNTHRA FATELINE LIBFAKETIME
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import players  # noqa: E402

PAPERS = {"A4": (595.3, 841.9), "letter": (612.0, 792.0)}  # points
RIGHT_MARGIN = 11 / 25.4 * 72  # the page's side margin, 11 mm, in points
PLAY_LABELS = ("WOUNDS AND ARMOUR", "LIGHT", "SERIOUS", "CRITICAL", "MORTAL 0",
               "MORTAL 6", "BTM", "SAVE", "HEAD SP", "TORSO SP", "R. ARM SP",
               "L. ARM SP", "R. LEG SP", "L. LEG SP", "WEAPONS", "TYPE", "WA",
               "DAMAGE", "SHOTS", "ROF", "RANGE", "REL", "CONC", "CYBERWARE",
               "HUMANITY COST", "GEAR", "NOTES", "INITIATIVE", "Current Humanity",
               "CASH ON HAND", "no effect", "REF \u22122",
               "REF, INT, CL halved, round up",
               "REF, INT and CL to a third, rounded up; a death save each turn")
STAT_NAMES = {"INT": "Intelligence", "REF": "Reflexes", "CL": "Cool",
              "TECH": "Technical Ability", "LK": "Luck", "ATT": "Attractiveness",
              "MA": "Movement Allowance", "EMP": "Empathy", "BOD": "Body Type",
              "PSY": "Psyche", "REP": "Reputation", "RUN": "Run", "LEAP": "Leap",
              "HUM": "Humanity", "BTM": "Body Type Modifier", "LIFT": "Lift",
              "SAVE": "Save"}

failures = []


def check(what, ok):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def flat(text):
    return " ".join(text.split())


def print_pdf(html, pdf):
    profile = tempfile.mkdtemp(dir=os.path.dirname(pdf))
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--user-data-dir=" + profile, "--no-pdf-header-footer",
             "--print-to-pdf=" + pdf]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    subprocess.run(["chromium"] + flags + ["file://" + html], timeout=180,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shutil.rmtree(profile, ignore_errors=True)
    if not os.path.getsize(pdf):
        raise RuntimeError("chromium printed nothing for " + html)


def page_texts(pdf, layout=False):
    """The text of each page, in reading order (columns one after another),
    or as laid out, line by line across the page."""
    text = subprocess.run(["pdftotext"] + (["-layout"] if layout else []) + [pdf, "-"],
                          capture_output=True, text=True, check=True).stdout
    return text.split("\f")[:-1]


def words_beyond_margin(pdf, width, first, last):
    """The words of pages first..last whose right edge passes the margin."""
    out = subprocess.run(["pdftotext", "-bbox", "-f", str(first), "-l", str(last), pdf, "-"],
                         capture_output=True, text=True, check=True).stdout
    limit = width - RIGHT_MARGIN + 0.5
    return [w for x, w in re.findall(r'xMax="([\d.]+)"[^>]*>([^<]*)<', out) if float(x) > limit]


def sheets_of(pages):
    """The page numbers (from 1) of each character, split where a page opens
    with the front's heading; the rest must open with the running header."""
    sheets = []
    for number, text in enumerate(pages, 1):
        if first_line(text).lstrip().startswith("CHARACTER SHEET"):
            sheets.append([number])
        else:
            check(f"page {number} continues a sheet", bool(sheets))
            if sheets:
                sheets[-1].append(number)
    return sheets


def first_line(page):
    return next((line for line in page.split("\n") if line.strip()), "")


def running_header_ok(page, character, number, pages):
    head = flat(first_line(page))
    role = " ".join(character.get("role", "").split())
    return (head.startswith("Handle:") and head.endswith(f"page {number} of {pages}") and
            f"age {character['age']}" in head and role in head)


def year_headings(pdf):
    """Each year's heading as (page, left edge, top, age), from the words'
    boxes: "Age" and then "NN:"."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"],
                         capture_output=True, text=True, check=True).stdout
    found = []
    for number, page in enumerate(out.split("<page ")[1:], 1):
        words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)<', page)
        for (x, y, word), (_, _, after) in zip(words, words[1:]):
            if word == "Age" and re.fullmatch(r"\d+:", after):
                found.append((number, float(x), float(y), int(after[:-1])))
    return found


def check_sheet(paper, width, headings, pages, lines, numbers, character, name, handle):
    texts = [flat(pages[n - 1]) for n in numbers]
    # The name, from the file's, on the front's Handle line and atop every
    # later page.
    for n in numbers:
        check(f"{paper} {name}: page {n} names {handle}",
              f"Handle: {handle}" in flat(lines[n - 1].split("\n\n")[0]))
    for k, n in enumerate(numbers[1:], 2):
        check(f"{paper} {name}: page {n} has the running header of its page {k} "
              f"of {len(numbers)}: {flat(first_line(lines[n - 1]))!r}",
              running_header_ok(lines[n - 1], character, k, len(numbers)))
    # The years read in age order, page after page, each page's left column
    # before its right, each column down.
    found = sorted((n, x > width / 2, y, age) for n, x, y, age in headings
                   if n in numbers)
    ages = [age for *_, age in found]
    check(f"{paper} {name}: the years in age order: {ages}",
          ages == [y["age"] for y in character["history"]])
    front = texts[0]
    for label in PLAY_LABELS:
        check(f"{paper} {name}: the front has {label}", label in front)
    if character["program"] == "fateline":
        # Empty boxes for the statistics and skills, for a game master
        # completing the person by hand.
        check(f"{paper} {name}: empty statistics and skills on fateline's front",
              "STATISTICS INT REF CL TECH" in front and
              "SKILLS TAG SKILL LEVEL TAG SKILL LEVEL WEAPONS" in front)
        check(f"{paper} {name}: history adjustments", "HISTORY ADJUSTMENTS" in front)
        changed = [(k, v) for k, v in character["statistics"].items() if v]
        if not changed:
            check(f"{paper} {name}: no adjustment is 'none'",
                  re.search(r"HISTORY ADJUSTMENTS none", front) is not None)
        for key, value in changed:
            shown = f"{STAT_NAMES[key]} ({key}) {'+' if value > 0 else ''}{value}"
            check(f"{paper} {name}: adjustment {shown}", shown in front)
    else:
        check(f"{paper} {name}: statistics", "STATISTICS" in front)
        psychic = character["natures"]["psychic"]
        whole = " ".join(texts)
        if psychic:
            check(f"{paper} {name}: psychic categories in words",
                  "Psychic categories: " in whole and "PsyCat" not in whole)
    for year in character["history"]:
        heading = flat(f"Age {year['age']}: {year['heading']}")
        # A word longer than its column wraps within itself.
        where = [i for i, t in enumerate(texts)
                 if heading.replace(" ", "") in t.replace(" ", "")]
        check(f"{paper} {name}: '{heading}' on a page", len(where) >= 1)
        if where:
            page = texts[where[0]].replace(" ", "")
            for line in year["lines"]:
                check(f"{paper} {name}: '{line}' beside '{heading}'",
                      line.replace(" ", "") in page)


def long_history_character(largest):
    """The largest character with each line of its years said twice: too
    long a history for two pages."""
    c = json.loads(json.dumps(largest))
    for year in c["history"]:
        year["lines"] = [line + " and again, " + line for line in year["lines"]]
    return c


def many_skills_character(any_synthra):
    """A synthra character holding as many skills as its list has room for,
    each with a long name and a description: more than the back's first
    page holds above the look."""
    c = json.loads(json.dumps(any_synthra))
    c["skill_names"] = "long"
    c["skills"] = [{"category": "REF", "name": f"Pilot Vehicle {i:03}",
                    "description": "Drive or fly a vehicle through trouble", "level": 3}
                   for i in range(120)]
    return c


def long_word_character(any_synthra):
    """A synthra character with a 300-character word in Wear and a
    200-character year heading, made from a generated one."""
    c = json.loads(json.dumps(any_synthra))
    c["look"]["clothing"] = "W" * 300
    if not c["history"]:
        c["history"] = [{"age": 16, "heading": "", "lines": []}]
        c["age"] = 17
    c["history"][0]["heading"] = "H" * 200
    return c


def main():
    sheet_tool, synthra, fateline, faketime_lib = map(os.path.abspath, sys.argv[1:5])
    work = tempfile.mkdtemp(prefix="print-test.", dir=os.environ.get("TMPDIR"))
    try:
        run(sheet_tool, synthra, fateline, faketime_lib, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("print test passed")
    return 0


def run(sheet_tool, synthra, fateline, faketime_lib, work):
    sheets = []
    for i in range(65):
        age, nature = 16 + i % 13, players.NATURES[i % 5]
        sheets.append(players.play_synthra(synthra, faketime_lib, work, age, nature,
                                           i, f"synthra-{i:02}"))
    # The largest: a vampire of age 28 with many pickups, its history on a
    # third page.
    sheets.append(players.play_synthra(synthra, faketime_lib, work, 28, "vampire", 1022,
                                       "vampire-28"))
    for i in range(20):
        sheets.append(players.run_fateline(fateline, faketime_lib, work, 16 + (i * 5) % 13,
                                           i, f"fateline-{i:02}"))
    characters = json.loads(subprocess.run([sheet_tool, "--json"] + sheets,
                                           capture_output=True, check=True).stdout)
    ages = {c["age"] for c in characters}
    check("the corpus covers the ages 16 to 28", ages == set(range(16, 29)))
    corpus = len(characters)
    extra = {"three": long_history_character(characters[65]),
             "skills": many_skills_character(characters[65]),
             "long": long_word_character(characters[0])}
    extra_files = []
    for name, character in extra.items():
        extra_files.append(os.path.join(work, name + ".json"))
        with open(extra_files[-1], "w") as f:
            json.dump(character, f)
        characters.append(json.loads(open(extra_files[-1]).read()))
    html = os.path.join(work, "party.html")
    subprocess.run([sheet_tool, "--html", "-o", html] + sheets + extra_files, check=True)
    page = open(html, encoding="utf-8").read()

    for paper, (width, _) in PAPERS.items():
        sized = os.path.join(work, f"party-{paper}.html")
        with open(sized, "w", encoding="utf-8") as f:
            f.write(page.replace("</style>", f"@page {{ size: {paper}; }}</style>", 1))
        pdf = os.path.join(work, f"party-{paper}.pdf")
        print_pdf(sized, pdf)
        pages, lines = page_texts(pdf), page_texts(pdf, layout=True)
        headings = year_headings(pdf)
        split = sheets_of(lines)
        check(f"{paper}: {len(split)} sheets for {len(characters)} characters",
              len(split) == len(characters))
        if len(split) != len(characters):
            continue
        counts = [len(numbers) for numbers in split[:corpus]]
        two = sum(1 for n in counts if n <= 2)
        print(f"{paper}: {two} of {len(counts)} characters on at most 2 pages, "
              f"the longest on {max(counts)}", flush=True)
        check(f"{paper}: at least 99% on at most 2 pages", two >= 0.99 * len(counts))
        check(f"{paper}: none on more than 3 pages", max(counts) <= 3)
        # So that a third page's year order and number are checked too.
        check(f"{paper}: the twice-told history runs on to a third page",
              len(split[corpus]) == 3)
        handles = [os.path.basename(s) for s in sheets] + list(extra)
        for k, (numbers, character) in enumerate(zip(split, characters)):
            check_sheet(paper, width, headings, pages, lines, numbers, character,
                        f"character {k}", handles[k])
        # Skills beyond a page above the look take pages of their own,
        # numbered with the rest, each skill shown once.
        skill_pages = split[corpus + 1]
        shown = " ".join(flat(pages[n - 1]) for n in skill_pages)
        check(f"{paper}: 120 long-named skills on pages of their own: {len(skill_pages)}",
              len(skill_pages) > 3)
        check(f"{paper}: each of the 120 skills shown once",
              all(shown.count(f"Pilot Vehicle {i:03}") == 1 for i in range(120)))
        long_pages = split[-1]
        beyond = words_beyond_margin(pdf, width, long_pages[0], long_pages[-1])
        check(f"{paper}: the long texts stay inside the page: {beyond[:3]}", not beyond)
        shown = "".join(flat(pages[n - 1]).replace(" ", "") for n in long_pages)
        check(f"{paper}: the long word is all shown", "W" * 300 in shown.replace("\n", ""))


if __name__ == "__main__":
    sys.exit(main())
