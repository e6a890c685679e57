#!/usr/bin/env bash
# synthra-sheet --html in a real browser, headless chromium: a typical
# synthra sheet prints on at most two pages of A4 and of US Letter; three
# characters print as three sheets, each starting a new page; the rendered
# page holds every value of every sheet; a screenshot is not blank; and the
# page asks for nothing outside itself.
#
# Usage: browser_test.sh SYNTHRA_SHEET SYNTHRA FATELINE LIBFAKETIME
set -euo pipefail
sheet_tool=$(realpath "$1") synthra=$(realpath "$2") fateline=$(realpath "$3")
faketime_lib=$(realpath "$4") here=$(dirname "$(realpath "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/browser-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
frozen() { LD_PRELOAD=$faketime_lib FAKETIME="$1" TZ=UTC "${@:2}"; }

# chromium_run, on_paper and pages.
. "$here/chromium.sh"

# -- Sheets: a typical synthra character with long names, and two fateline
# histories, one of them given as JSON.
answers='e\ns\n6\n7\n5\n6\n5\n6\n7\n5\n8\ny\nn\nc\n4\ns\n'
answers+='4\n4\n4\n4\n4\n4\n4\n4\n4\n4\ny\nn\nn\nn\nc\n19\n10\nc\n21\n3\n24\n\nl\n'
printf "$answers" | frozen "2026-01-01 00:00:00" "$synthra" >/dev/null
mv charfile typical
printf '\n' | frozen "2026-01-01 00:00:00" "$fateline" 20 >/dev/null
mv lifefile life20
printf '\n' | frozen "2001-09-09 01:46:40" "$fateline" 27 >/dev/null
mv lifefile life27
"$sheet_tool" --json life27 >life27.json

# -- A typical sheet: at most two pages on either paper.
"$sheet_tool" --html -o typical.html typical
for size in A4 letter; do
  on_paper typical.html "$size" "typical-$size.html"
  chromium_run pdf "typical-$size.html" "typical-$size.pdf"
  n=$(pages "typical-$size.pdf")
  [ "$n" -ge 1 ] && [ "$n" -le 2 ] || fail "the typical sheet takes $n $size pages"
  echo "typical sheet: $n $size page(s)"
done

# -- Three characters: three sheets, each beginning a page.
"$sheet_tool" --html -o party.html typical life20 life27.json
on_paper party.html A4 party-A4.html
chromium_run pdf party-A4.html party.pdf
n=$(pages party.pdf)
starts=0
for ((p = 1; p <= n; ++p)); do
  pdftotext -f "$p" -l "$p" -layout party.pdf page.txt
  # The page's first line of text is a sheet's heading.
  if awk 'NF { found = /CHARACTER SHEET/; exit } END { exit !found }' page.txt; then
    starts=$((starts + 1))
  elif [ "$p" -eq 1 ]; then
    fail "the first page does not begin a sheet"
  fi
done
[ "$starts" -eq 3 ] || fail "$starts of $n pages begin a sheet, not 3"
echo "three characters: $n pages, 3 of them begin a sheet"

# -- The rendered page holds every value of every sheet.
chromium_run dom party.html party.dom
"$sheet_tool" --json typical life20 life27.json >party.json
python3 - party.dom party.json <<'PY' || fail "values missing from the page"
import html, json, re, sys
dom = open(sys.argv[1], encoding="utf-8").read()
body = dom[dom.index("<body"):]
text = " ".join(html.unescape(re.sub(r"<[^>]+>", " ", body)).split())
missing = []
def walk(value, where):
    if isinstance(value, dict):
        for k, v in value.items():
            if k not in ("format", "version", "program", "skill_names"):
                walk(v, where + "/" + k)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            walk(v, where + "/" + str(i))
    elif isinstance(value, bool) or value is None:
        pass
    else:
        shown = " ".join(str(value).split())
        if where.endswith("/cost"):
            shown = ("+" if value >= 0 else "") + str(value)
        if shown and shown not in text:
            missing.append(where + ": " + shown)
characters = json.load(open(sys.argv[2]))
for i, c in enumerate(characters):
    walk(c, "/" + str(i))
for m in missing:
    print("not on the page:", m)
print("checked", len(characters), "characters")
sys.exit(1 if missing else 0)
PY
grep -q 'Handle:' party.dom || fail "no Handle line"
[ "$(grep -o 'class="sheet"' party.dom | wc -l)" -eq 3 ] || fail "not three sheets"

# -- Self-contained: no script, no outside request, no web font.
if grep -Eiq '<script|<link|<img|<iframe|@import|@font-face|url\(|https?:' party.html; then
  fail "the page refers to something outside it"
fi

# -- A screenshot that is not blank.
chromium_run png typical.html typical.png
python3 - typical.png <<'PY' || fail "the screenshot is blank"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n"
pos, chunks, header = 8, b"", None
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR": header = struct.unpack(">IIBBBBB", body)
    if kind == b"IDAT": chunks += body
    pos += 12 + length
width, height, depth, colour = header[:4]
channels = {2: 3, 6: 4}[colour]
raw = zlib.decompress(chunks)
stride = width * channels
rows, prev, pos = [], bytearray(stride), 0
for y in range(height):
    f = raw[pos]; line = bytearray(raw[pos + 1:pos + 1 + stride]); pos += 1 + stride
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b = prev[i]; c = prev[i - channels] if i >= channels else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line); prev = line
dark = sum(1 for line in rows for x in range(0, stride, channels) if line[x] < 100)
share = dark / (width * height)
print("screenshot %dx%d, %.1f%% dark pixels" % (width, height, 100 * share))
sys.exit(0 if share > 0.01 else 1)
PY
echo "browser test passed"
