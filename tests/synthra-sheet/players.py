"""Players for the console programs: synthra sessions of a chosen age and
nature, answered prompt by prompt as a player would, and fateline runs, both
under a frozen clock so that the same arguments always make the same sheet.

A session waits for the program to show a prompt and block reading its
standard input (its current system call, from /proc) before it answers, so
it never guesses at timing.
"""

import datetime
import os
import random
import re
import select
import subprocess
import time

NATURES = ("none", "vampire", "lycanthrope", "were-wolf", "psychic")


def frozen_env(faketime_lib, clock):
    stamp = datetime.datetime.fromtimestamp(clock, datetime.timezone.utc)
    # The rest of the environment stays: a sanitized build needs its options.
    return dict(os.environ, TZ="UTC", LD_PRELOAD=faketime_lib,
                FAKETIME=stamp.strftime("%Y-%m-%d %H:%M:%S"))


def _waiting_for_input(pid):
    """True while the process blocks in read() on its descriptor 0."""
    try:
        with open(f"/proc/{pid}/syscall") as f:
            fields = f.read().split()
    except OSError:
        return False
    return len(fields) >= 2 and fields[0] == "0" and int(fields[1], 16) == 0


def _split_points(rng, left, count, lowest):
    """A level for the next of `count` entries sharing `left` points, each
    from `lowest` to 10, leaving the rest a share they can spend."""
    if count == 1:
        return max(lowest, min(10, left))
    high = min(10, left - lowest * (count - 1))
    low = max(lowest, left - 10 * (count - 1))
    return rng.randint(low, high) if low <= high else lowest


class _Player:
    def __init__(self, rng, age, nature, name):
        self.rng, self.age, self.nature, self.name = rng, age, nature, name

    def answer(self, prompt):
        rng, last = self.rng, prompt.rstrip("\n").split("\n")[-1]
        m = re.search(r"Min = (-?\d+), Max = (-?\d+)", last)
        if m:
            return str(rng.randint(int(m.group(1)), int(m.group(2))))
        m = re.search(r"not one of (\w+)", last)
        if m:
            return rng.choice(m.group(1))
        m = re.search(r"(\d+) (character|skill) points, +(\d+) (?:stats|skills) left", last)
        if m:
            lowest = 2 if m.group(2) == "character" else 1
            return str(_split_points(rng, int(m.group(1)), int(m.group(3)), lowest))
        if "acceptable" in last:
            return "y" if rng.random() < 0.85 else "n"
        if "vampire?" in last:
            return "y" if self.nature == "vampire" else "n"
        if "(l/w)" in last:
            return "l" if self.nature == "lycanthrope" else "w"
        if "were-wolf?" in last:
            return "y" if self.nature in ("lycanthrope", "were-wolf") else "n"
        if "Psychic abilities" in last:
            return "y" if self.nature == "psychic" else "n"
        if "file name" in last:
            return self.name
        if "age for this" in last:
            return str(self.age)
        if "character points between" in last:
            return str(rng.randint(20, 90))
        if "Skill number" in last:
            return str(rng.randint(0, 110))
        if "Role number" in last:
            return str(rng.randint(0, 44))
        m = re.search(r"\(([a-z](?:/[a-z])+)\)", last)
        if m:
            letters = m.group(1).split("/")
            if "c" in letters and rng.random() < 0.75:
                return "c"
            return rng.choice(letters)
        if "stop" in last.lower() or "another" in last.lower():
            return rng.choice("yn")
        return str(rng.randint(0, 30))


def play_synthra(synthra, faketime_lib, folder, age, nature, seed, name,
                 clock=1767225600, limit=4000):
    """Plays one synthra session in `folder`; returns the sheet's path."""
    player = _Player(random.Random(seed), age, nature, name)
    p = subprocess.Popen([synthra], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, cwd=folder,
                         env=frozen_env(faketime_lib, clock + seed))
    out, shown, answers = p.stdout.fileno(), b"", 0
    while True:
        if select.select([out], [], [], 0)[0]:
            data = os.read(out, 1 << 16)
            if not data:
                break
            shown += data
        elif p.poll() is not None:
            break
        elif shown and _waiting_for_input(p.pid):
            # Only a prompt shown since the last answer is waiting for one:
            # just after an answer the program may still be seen in the
            # read that takes it.
            if select.select([out], [], [], 0)[0]:
                continue  # the prompt is still on its way
            answers += 1
            if answers > limit:
                p.kill()
                raise RuntimeError(f"synthra session {seed} does not end")
            reply = player.answer(shown.decode("latin-1")[-400:])
            shown = b""
            p.stdin.write((reply + "\n").encode())
            p.stdin.flush()
        else:
            time.sleep(0.0002)
    if p.wait() != 0:
        raise RuntimeError(f"synthra session {seed} ended with status {p.returncode}")
    return os.path.join(folder, name)


def run_fateline(fateline, faketime_lib, folder, age, seed, name,
                 clock=1767225600):
    """One fateline history of `age` in `folder`; returns the sheet's path."""
    subprocess.run([fateline, str(age)], input=(name + "\n").encode(), cwd=folder,
                   env=frozen_env(faketime_lib, clock + seed),
                   stdout=subprocess.DEVNULL, check=True)
    return os.path.join(folder, name)
