# Headless chromium and poppler for the printed-page tests; sourced by them,
# which set `work` (their scratch folder) and `fail` first.

# chromium MODE HTML OUT: prints to PDF, dumps the DOM or takes a screenshot,
# with a new empty profile, no network services and no sandbox only as root.
# SIZE=W,H sets the window of a dump or screenshot (900,1300 otherwise).
chromium_run() {
  local profile flags
  profile=$(mktemp -d "$work/profile.XXXXXX")
  flags=(--headless --disable-gpu --disable-quic --no-first-run
         --disable-background-networking --disable-component-update
         --disable-sync "--user-data-dir=$profile")
  [ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
  case $1 in
    pdf) timeout 120 chromium "${flags[@]}" --no-pdf-header-footer \
           "--print-to-pdf=$3" "file://$work/$2" >/dev/null 2>&1 ;;
    dom) timeout 120 chromium "${flags[@]}" "--window-size=${SIZE:-900,1300}" \
           --dump-dom "file://$work/$2" >"$3" 2>/dev/null ;;
    png) timeout 120 chromium "${flags[@]}" "--window-size=${SIZE:-900,1300}" \
           --hide-scrollbars "--screenshot=$work/$3" "file://$work/$2" >/dev/null 2>&1 ;;
  esac
  rm -rf "$profile"
  [ -s "$3" ] || fail "chromium $1 of $2 wrote nothing"
}

# The page printed on paper of `size` (A4 or letter).
on_paper() { sed "s|</style>|@page { size: $2; }</style>|" "$1" >"$3"; }
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
