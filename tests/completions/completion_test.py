#!/usr/bin/env python3
"""The bash completions of synthra-crowd and synthra-sheet, typed into an
interactive bash as a user types them.

Each command line is completed by readline itself (Tab, or Ctrl-T bound to
insert-completions for every match at once) and then run; the programs are
stood in for by a shell function that prints the words it was given, so a
case reads the command line as the shell parsed it, quoting and all. The
cases run twice: with bash-completion loaded and the scripts found where the
package installs them (share/bash-completion/completions/, loaded on the
first Tab), and in a bare bash that sources the scripts itself.

usage: completion_test.py CROWD_COMPLETION SHEET_COMPLETION [BASH_COMPLETION]
"""
import os
import pty
import re
import select
import shutil
import sys
import tempfile
import time

TAB, ALL = "\t", "\x14"  # Ctrl-T: insert-completions

# Every role of the role menu, as a user names it after --role.
ROLE_COUNT = 45

# (what is typed before Enter, the words the program then gets)
CASES = [
    ("synthra-crowd --pro" + TAB, ["--program"]),
    ("synthra-crowd --na" + ALL, ["--names", "--natures"]),
    ("synthra-crowd --program " + ALL, ["--program", "fateline", "synthra"]),
    ("synthra-crowd -p s" + TAB, ["-p", "synthra"]),
    ("synthra-crowd --program=f" + TAB, ["--program=fateline"]),
    ("synthra-crowd --role Bl" + TAB, ["--role", "Black Marketeer"]),
    ('synthra-crowd --role "Bl' + TAB, ["--role", "Black Marketeer"]),
    ("synthra-crowd --role 'Bl" + TAB, ["--role", "Black Marketeer"]),
    ("synthra-crowd --role=Bl" + TAB, ["--role=Black Marketeer"]),
    ("synthra-crowd --role Rogue\\ H" + TAB, ["--role", "Rogue Hunter"]),
    ("synthra-crowd -r \\'D" + TAB, ["-r", "'Dorpher StreetPunk"]),
    ("synthra-crowd -r \"'D" + TAB, ["-r", "'Dorpher StreetPunk"]),
    ("synthra-crowd --role J" + ALL, ["--role", "Jockey", "Journalist/Correspondent"]),
    ("synthra-crowd --role Pi" + ALL, ["--role", "Pimp/Pusher", "Pirate"]),
    ("synthra-crowd -o pa" + TAB, ["-o", "party/"]),
    ("synthra-crowd --output=pa" + TAB, ["--output=party/"]),
    ("synthra-crowd --names my" + TAB, ["--names", "my names.txt"]),
    ("synthra-crowd --names party." + TAB, ["--names", "party.txt"]),
    # COUNT, --age and --clock are numbers: no file is offered for them.
    ("synthra-crowd pa" + ALL, ["pa"]),
    ("synthra-crowd --age pa" + ALL, ["--age", "pa"]),
    ("synthra-crowd -c pa" + ALL, ["-c", "pa"]),
    ("synthra-sheet --j" + TAB, ["--json"]),
    ("synthra-sheet --h" + ALL, ["--help", "--html"]),
    ("synthra-sheet --html my" + TAB, ["--html", "my names.txt"]),
    ("synthra-sheet -o party." + TAB, ["-o", "party.txt"]),
    ("synthra-sheet --output=party." + TAB, ["--output=party.txt"]),
    # The actor's name is anything: nothing is offered.
    ("synthra-sheet --name pa" + ALL, ["--name", "pa"]),
    ("synthra-sheet --foundry-module party." + TAB, ["--foundry-module", "party.txt"]),
    ("synthra-sheet --title pa" + ALL, ["--title", "pa"]),
]


class Shell:
    """An interactive bash on a pseudo-terminal, in the folder `cwd`."""

    def __init__(self, cwd, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(cwd)
            os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], env)
        self.output = ""

    def run(self, keys, marker, timeout=5):
        """Types `keys`, then returns what the shell printed up to the end of
        the first line that holds `marker`."""
        os.write(self.fd, keys.encode())
        deadline = time.monotonic() + timeout
        pattern = re.compile(re.escape(marker) + r"[^\n]*\n")
        while not (found := pattern.search(self.output)):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise TimeoutError(f"no {marker!r} after {keys!r}; the shell showed:\n"
                                   + self.output[-2000:])
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:  # the shell is gone
                chunk = b""
            if not chunk:
                raise EOFError(f"bash ended after {keys!r}:\n{self.output[-2000:]}")
            self.output += chunk.decode(errors="replace")
        seen, self.output = self.output[:found.end()], self.output[found.end():]
        return seen

    def close(self):
        os.write(self.fd, b"exit\n")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if os.waitpid(self.pid, os.WNOHANG)[0]:
                break
            time.sleep(0.05)
        else:
            os.kill(self.pid, 9)
            os.waitpid(self.pid, 0)
        os.close(self.fd)


def words_typed(shell, keys):
    """The words the program gets from the line typed as `keys` and Enter,
    or None when the line leaves a quote open (the shell waits for more)."""
    try:
        seen = shell.run(keys + "\n", "ARGS:")
    except TimeoutError:
        shell.run("\x03", "^C")
        time.sleep(0.2)  # bash drops what is typed as it takes Ctrl-C
        shell.run("echo RE''SET\n", "RESET")
        return None
    line = seen[seen.rindex("ARGS:") + len("ARGS:"):]
    return re.findall(r"\x1f([^\x1f\r\n]*)", line.rstrip("\r\n"))


def check_mode(name, setup, env, cwd):
    """The cases in one shell set up by `setup`; returns the failures."""
    failures = []
    shell = Shell(cwd, env)
    try:
        stand_in = "printf ARGS:; printf '\\037%s' \"$@\"; echo"
        shell.run(setup + "; bind '\"\\C-t\": insert-completions'"
                  f"; synthra-crowd() {{ {stand_in}; }}; synthra-sheet() {{ {stand_in}; }}"
                  "; echo RE''ADY\n", "READY")
        for keys, expected in CASES:
            got = words_typed(shell, keys)
            if got != expected:
                failures.append(f"{name}: {keys!r} gave {got}, expected {expected}")
        roles = (words_typed(shell, "synthra-crowd --role " + ALL) or [""])[1:]
        padded = [r for r in roles if r != r.strip() or "  " in r or r.endswith(")")]
        sample = ["Solo", "Netrunner", "Black Marketeer", "Inquisitor Predator"]
        if (len(set(roles)) != ROLE_COUNT or len(roles) != ROLE_COUNT or padded
                or not set(sample) <= set(roles)):
            failures.append(f"{name}: --role offers {roles}; expected {ROLE_COUNT} distinct "
                            f"names without padding or tag, {sample} among them")
    finally:
        shell.close()
    return failures


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    crowd, sheet = (os.path.abspath(p) for p in sys.argv[1:3])
    bash_completion = sys.argv[3] if len(sys.argv) == 4 else ""
    work = tempfile.mkdtemp(prefix="completion-test-")
    try:
        cwd = os.path.join(work, "cwd")
        os.makedirs(os.path.join(cwd, "party"))
        for file in ("party.txt", "my names.txt"):
            open(os.path.join(cwd, file), "w").close()
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": work,
               "TERM": "dumb", "INPUTRC": "/dev/null", "PS1": "$ ", "LC_ALL": "C.UTF-8",
               "HISTFILE": "/dev/null"}
        modes = [("bare bash", f"source {crowd}; source {sheet}", env)]
        if bash_completion:
            # Where the package puts them: bash-completion loads each on the
            # first Tab after its command's name.
            share = os.path.join(work, "share")
            installed = os.path.join(share, "bash-completion", "completions")
            os.makedirs(installed)
            shutil.copy(crowd, os.path.join(installed, "synthra-crowd"))
            shutil.copy(sheet, os.path.join(installed, "synthra-sheet"))
            modes.append(("bash-completion", f"source {bash_completion}",
                          dict(env, XDG_DATA_DIRS=share)))
        else:
            print("bash-completion is not installed: the completions are checked "
                  "in a bare bash only")
        failures = []
        for name, setup, mode_env in modes:
            failures += check_mode(name, setup, mode_env, cwd)
    finally:
        shutil.rmtree(work)
    for failure in failures:
        print(failure)
    checks = len(modes) * (len(CASES) + 1)  # each case, and the whole role list
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
