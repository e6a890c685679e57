#!/usr/bin/env bash
# synthra-sheet --html --cards in a real browser, headless chromium: eight
# fateline cards or four synthra cards (old characters with many skills and
# long names, or the largest vampire) print on one page of A4 and of US
# Letter, each named after its file, and no card is cut by a page break; a word of 300 letters stays inside its card, printed and
# on a screen 390 pixels wide, where nothing runs past the screen's edge.
#
# Usage: cards_browser_test.sh SYNTHRA_SHEET SYNTHRA FATELINE LIBFAKETIME
set -euo pipefail
sheet_tool=$(realpath "$1") synthra=$(realpath "$2") fateline=$(realpath "$3")
faketime_lib=$(realpath "$4") here=$(dirname "$(realpath "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/cards-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
# frozen SECONDS COMMAND...: the command under a clock frozen at SECONDS.
frozen() {
  LD_PRELOAD=$faketime_lib FAKETIME=$(date -u -d "@$1" '+%Y-%m-%d %H:%M:%S') \
    TZ=UTC "${@:2}"
}
# chromium_run, on_paper and pages.
. "$here/chromium.sh"

# -- Sixteen fateline histories and eight synthra characters, all of age
# 28, the most years a history holds. Each synthra character is a psychic
# Solo with INT and REF 10, whose 20 pickup points buy 20 skills at level
# 1, so 30 skills, printed with their long names.
for ((i = 0; i < 16; ++i)); do
  printf 'life%d\n' "$i" | frozen "$((1000000000 + 86400 * i))" "$fateline" 28 >/dev/null
done
solo='e\ns\n10\n10\n5\n6\n5\n6\n7\n5\n8\ny\nn\nc\n4\ns\n'
solo+='4\n4\n4\n4\n4\n4\n4\n4\n4\n4\ny\nn\nn\ny\ne\n6\ny\n'
for n in $(seq 0 12) 22 $(seq 24 29); do solo+="c\n$n\n1\n"; done
for ((i = 0; i < 8; ++i)); do
  printf "${solo}28\nsolo$i\nl\n" | frozen "$((1234567890 + 86400 * i))" "$synthra" >/dev/null
  [ "$(grep -c '^(' "solo$i")" -eq 30 ] || fail "solo$i does not hold 30 skills"
done

# check_cards NAME PER_PAGE FILE...: the cards of FILE... printed on A4 and
# on US Letter, at least PER_PAGE to a page: every page but the last holds
# PER_PAGE cards or more, and each card's first text (its Handle line) and
# last text (the heading of the year of age 27) stand on the same page.
check_cards() {
  local name=$1 per_page=$2 size n p starts ends counts
  shift 2
  "$sheet_tool" --html --cards -o "$name.html" "$@"
  for size in A4 letter; do
    on_paper "$name.html" "$size" "$name-$size.html"
    chromium_run pdf "$name-$size.html" "$name-$size.pdf"
    n=$(pages "$name-$size.pdf") counts=""
    [ "$n" -le $(( ($# + per_page - 1) / per_page )) ] ||
      fail "$# $name cards take $n $size pages, fewer than $per_page a page"
    for ((p = 1; p <= n; ++p)); do
      pdftotext -f "$p" -l "$p" "$name-$size.pdf" page.txt
      starts=$(grep -o 'Handle:' page.txt | wc -l)
      ends=$(grep -Eo '(^|[[:space:]])27 [A-Z]' page.txt | wc -l)
      [ "$starts" -eq "$ends" ] ||
        fail "$size page $p of the $name cards begins $starts cards and ends $ends"
      [ "$p" -eq "$n" ] || [ "$starts" -ge "$per_page" ] ||
        fail "$size page $p holds $starts $name cards, fewer than $per_page"
      counts+=" $starts"
    done
    [ "$(grep -o 'Handle:' <(pdftotext "$name-$size.pdf" -) | wc -l)" -eq $# ] ||
      fail "the $size pages do not hold all $# $name cards"
    local file
    for file in "$@"; do
      grep -q "Handle: $file\b" <(pdftotext "$name-$size.pdf" -) ||
        fail "no $size card is named $file"
    done
    echo "$# $name cards on $n $size page(s), so many a page:$counts; none cut"
  done
}
# The largest synthra character: a vampire of age 28 with many pickups,
# its 25 quirks and 12 years, four copies of it.
python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import players
players.play_synthra(sys.argv[2], sys.argv[3], ".", 28, "vampire", 1022, "vampire")' \
  "$here" "$synthra" "$faketime_lib"
for i in 1 2 3; do cp vampire "vampire$i"; done
check_cards fateline 8 life{0..15}
check_cards synthra 4 solo{0..7}
check_cards vampire 4 vampire vampire{1..3}

# -- A fateline card's years: one line each, its details in few words.
pdftotext -layout fateline-A4.pdf fateline.txt
grep -Eq '^ *(16|17|18|19|2[0-7]) [A-Z][^:]*: [A-Z]' fateline.txt ||
  fail "no fateline year shows its detail"
echo "fateline years with their details"

# -- A word of 300 letters in the family's first line of a card in the left
# column: it wraps, and every piece of it stays left of the page's middle,
# where the card ends.
word=$(printf 'x%.0s' {1..300})
"$sheet_tool" --json solo0 |
  python3 -c 'import json, sys; c = json.load(sys.stdin)
c["family"]["rank"] = "Family rank: " + sys.argv[1]; json.dump(c, sys.stdout)' "$word" >long.json
"$sheet_tool" --html --cards -o long.html long.json
on_paper long.html A4 long-A4.html
chromium_run pdf long-A4.html long.pdf
pdftotext -bbox long.pdf long.bbox.html
python3 - long.bbox.html <<'PY' || fail "the long word runs out of its card"
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
width = float(re.search(r'<page width="([\d.]+)"', text).group(1))
words = re.findall(r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>', text)
pieces = [(float(a), float(b), w) for a, b, w in words if re.fullmatch(r"x+", w)]
letters = sum(len(w) for _, _, w in pieces)
right = max(b for _, b, _ in pieces)
print("the long word: %d letters in %d lines, its right edge at %.0f of %.0f pt"
      % (letters, len(pieces), right, width))
sys.exit(0 if letters == 300 and len(pieces) > 1 and right < width / 2 else 1)
PY

# -- On a screen 390 pixels wide: nothing wider than the screen, and every
# element of every card inside its card.
measure='<script>addEventListener("load", () => {
  const out = [];
  if (document.documentElement.scrollWidth > innerWidth)
    out.push("the page is " + document.documentElement.scrollWidth + " px wide");
  for (const card of document.querySelectorAll(".card")) {
    const edge = card.getBoundingClientRect();
    for (const e of card.querySelectorAll("*")) {
      const r = e.getBoundingClientRect();
      if (r.left < edge.left - 0.5 || r.right > edge.right + 0.5)
        out.push(card.id + ": " + e.tagName + " runs out of its card");
    }
  }
  document.body.setAttribute("data-faults", out.join("; ") || "none");
  document.body.setAttribute("data-cards", document.querySelectorAll(".card").length);
});</script>'
"$sheet_tool" --html --cards -o screen.html long.json life0 solo1
python3 -c 'import sys; p = open(sys.argv[1]).read(); open(sys.argv[1], "w").write(p.replace("</body>", sys.argv[2] + "</body>"))' \
  screen.html "$measure"
SIZE=390,900 chromium_run dom screen.html screen.dom
grep -q 'data-cards="3"' screen.dom || fail "the screen does not show three cards"
faults=$(sed -n 's/.*data-faults="\([^"]*\)".*/\1/p' screen.dom)
[ "$faults" = none ] || fail "at 390 px: $faults"
SIZE=390,1600 chromium_run png screen.html screen.png
echo "390 px wide: three cards, nothing outside them"
echo "cards browser test passed"
