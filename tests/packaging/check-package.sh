#!/usr/bin/env bash
# Checks of the Debian package in DEBDIR, unpacked into a temporary root as dpkg would lay it out:
#   check-package.sh contents|calc|gui|depends|lintian|mime DEBDIR
#   check-package.sh manuals PAGE...      (roff warnings and lost symbols in the manual pages)
#   check-package.sh metadata METAINFO DESKTOP   (languages, placeholders, the developer element)
#   check-package.sh desktop DESKTOP             (desktop-file-validate)
# TALVIRO_SOURCE_DIR and TALVIRO_VERSION come from CTest.
set -euo pipefail

check=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$check" = manuals ]; then
  macron=$'\xcc\x84' # U+0304, the bar of x̄ and S_x̄
  for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -l -Tutf8 "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    # The terminal rendering drops a combining bar that a character other than a blank follows
    # ("S_x̄," shows as "S_x,"): every bar of the source is still on the page.
    written=$(grep -o "$macron" "$page" | wc -l)
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -o "$macron" | wc -l)
    [ "$written" -eq "$shown" ] || fail "$page: $written bars written, $shown shown"
  done
  exit 0
fi

if [ "$check" = metadata ]; then
  metainfo=$1 desktop=$2
  ! grep -n 'example\.\(org\|com\|net\)' "$metainfo" "$desktop" || fail "a placeholder address"
  # Both forms of the developer: <developer id> for appstream 1.0, <developer_name> for the 0.16 of
  # Debian 12, which ignores the other.
  grep -q '<developer id=' "$metainfo" || fail "no <developer>"
  grep -q '<developer_name>[A-Za-z]' "$metainfo" || fail "no English <developer_name>"
  grep -q '<developer_name xml:lang="ru">' "$metainfo" || fail "no Russian <developer_name>"
  for tag in name summary; do
    grep -q "<$tag>[A-Za-z]" "$metainfo" || fail "no English <$tag>"
    grep -q "<$tag xml:lang=\"ru\">" "$metainfo" || fail "no Russian <$tag>"
  done
  for language in ru en; do
    grep -q "<lang>$language</lang>" "$metainfo" || fail "no <lang>$language</lang> in <languages>"
  done
  for key in Name Comment; do
    grep -q "^$key=[A-Za-z]" "$desktop" || fail "no English $key"
    grep -q "^$key\[ru\]=" "$desktop" || fail "no Russian $key"
  done
  # The menus' categories are the metadata's: Education and Science, with Physics under them.
  grep -qx 'Categories=Education;Science;Physics;' "$desktop" || fail "categories: $(grep ^Categories= "$desktop")"
  categories=$(sed -n 's|.*<category>\(.*\)</category>.*|\1|p' "$metainfo" | tr '\n' ';')
  [ "Categories=$categories" = "$(grep ^Categories= "$desktop")" ] || fail "metadata categories $categories"
  exit 0
fi

if [ "$check" = desktop ]; then
  # desktop-file-validate with every finding failing, but the one hint that two main categories
  # (Education and Science, as the metadata has them) list the program in both menus: that is the aim.
  findings=$(desktop-file-validate "$1" 2>&1 | grep -v 'contains more than one main category' || true)
  [ -z "$findings" ] || fail "desktop-file-validate: $findings"
  exit 0
fi

if [ "$check" = lintian ] && ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (scripts/install-deps installs it)"
  exit 77
fi

debs=("$1"/talviro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one talviro_*.deb in $1, found: ${debs[*]}"
deb=${debs[0]}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

case $check in
contents)
  # The help viewer looks beside the executable, then in <data folder>/talviro/help.hlp.
  for path in usr/bin/talviro usr/bin/talviro-calc usr/lib/x86_64-linux-gnu/talviro/libtalviro-features.so \
    usr/lib/x86_64-linux-gnu/talviro/libtalviro-report-reader.so usr/share/talviro/help.hlp \
    usr/share/applications/talviro.desktop usr/share/metainfo/org.talviro.Talviro.metainfo.xml usr/share/mime/packages/talviro.xml \
    usr/share/icons/hicolor/scalable/apps/talviro.svg \
    usr/share/man/man1/talviro.1.gz usr/share/man/man1/talviro-calc.1.gz usr/share/doc/talviro/copyright usr/share/doc/talviro/examples/profile.ini \
    usr/share/man/ru/man1/talviro.1.gz usr/share/man/ru/man1/talviro-calc.1.gz \
    usr/share/locale/en/LC_MESSAGES/talviro-calc.mo usr/share/locale/ru/LC_MESSAGES/talviro-calc.mo; do
    [ -f "$root/$path" ] || fail "missing /$path"
  done
  # The chart, report and printing module that talviro loads from ../lib/<multiarch>/talviro on first use.
  module=$root/usr/lib/x86_64-linux-gnu/talviro/libtalviro-features.so
  ! ldd "$module" | grep -q 'not found' || fail "the feature module misses libraries: $(ldd "$module" | grep 'not found')"
  nm -D --defined-only "$module" | grep -q ' talviroMakeFeatureModule$' || fail "the feature module has no entry point"
  reader=$root/usr/lib/x86_64-linux-gnu/talviro/libtalviro-report-reader.so
  ! ldd "$reader" | grep -q 'not found' || fail "the report reader misses libraries: $(ldd "$reader" | grep 'not found')"
  [ "$(nm -D --defined-only "$reader" | awk '$2 == "T" { print $3 }')" = talviroReadReportPdf ] ||
    fail "the report reader exports: $(nm -D --defined-only "$reader" | awk '$2 == "T" { print $3 }' | tr '\n' ' ')"
  cmp "$TALVIRO_SOURCE_DIR/resources/help.hlp" "$root/usr/share/talviro/help.hlp" || fail "help.hlp differs from the source"
  grep -q '^#context 1\b' "$root/usr/share/talviro/help.hlp" || fail "help.hlp has no topic of context 1"
  for size in 48 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/talviro.png
    file "$png" | grep -q "PNG image data, $size x $size" || fail "bad icon: $(file "$png")"
  done
  # The metadata as installed: its launchable names the desktop entry beside it.
  appstreamcli validate-tree --no-net "$root" || fail "the installed metadata does not validate"
  for page in "$root"/usr/share/man/man1/*.gz "$root"/usr/share/man/ru/man1/*.gz; do
    gzip -t "$page" || fail "$page is not gzip"
  done
  ;;
calc)
  calc=$root/usr/bin/talviro-calc
  [ "$("$calc" --version)" = "talviro-calc $TALVIRO_VERSION" ] || fail "--version says: $("$calc" --version)"
  # The worked example, compared with what the command-line tests expect of the build tree's binary.
  data=$TALVIRO_SOURCE_DIR/tests/cli/data
  "$calc" --sheets --student 2.3 --decimal-separator . "$data/worked.csv" >"$root/worked.out"
  diff -u "$data/worked-sheets.txt" "$root/worked.out" || fail "the worked example computes differently"
  # qpdf is not loaded at start-up; a report PDF is read with the reader module of ../lib/<multiarch>/talviro.
  ! ldd "$calc" | grep -q qpdf || fail "talviro-calc links qpdf: $(ldd "$calc" | grep qpdf)"
  qpdf --empty --add-attachment "$data/worked.csv" --key=talviro-document.csv -- "$root/report.pdf"
  "$calc" --check --json --decimal-separator . "$root/report.pdf" >"$root/report.json" || true
  grep -q '"status":"ok"' "$root/report.json" || fail "the report PDF is not read: $(head -c 600 "$root/report.json")"
  # The catalogues beside it, under <prefix>/share/locale.
  first=$(LANGUAGE=en "$calc" --help | head -n 1 | cut -d ' ' -f 1)
  [ "$first" = "Usage:" ] || fail "LANGUAGE=en --help starts with: $first"
  ;;
gui)
  # Starts from the package and is still running (its event loop) a few seconds later.
  status=0
  # Its own data folder: the end by timeout leaves a recovery copy, which must not reach the user's.
  data=$(mktemp -d)
  XDG_DATA_HOME=$data QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/talviro" || status=$?
  rm -rf "$data"
  [ $status -eq 124 ] || fail "talviro ended with status $status instead of running"
  [ "$("$root/usr/bin/talviro" -V)" = "talviro $TALVIRO_VERSION" ] || fail "-V says: $("$root/usr/bin/talviro" -V)"
  ;;
depends)
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # The package names of the Depends entries, one a line ("libc6 (>= 2.34)" gives "libc6").
  names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
  for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 libjpeg62-turbo libqpdf29 libzip4 libstdc++6; do
    grep -qxF "$lib" <<<"$names" || fail "Depends names no $lib"
  done
  ;;
lintian)
  # Every finding down to the pedantic and informational ones (the hardening notes among them) fails,
  # except the one every first upload of a package gets: its changelog closes no bug report.
  findings=$(lintian --pedantic --display-info --suppress-tags initial-upload-closes-no-bugs "$deb" 2>&1 |
    grep -E '^[EWIPX]: ' || true)
  [ -z "$findings" ] || fail "lintian --pedantic reports:
$findings"
  ;;
mime)
  # The documents have a type of their own: *.talviro.csv, or a file that starts with the headings of the
  # measurement table, is text/x-talviro; any other CSV file stays text/csv, and the package claims only
  # its own type, so mail readers (mailcap) and file managers keep opening CSV files in the spreadsheet.
  # Everything runs on private data folders: the database is built from the package's XML and the
  # standard types alone.
  share=$root/share
  mkdir -p "$share/mime/packages" "$root/home" "$root/files"
  cp /usr/share/mime/packages/freedesktop.org.xml "$root/usr/share/mime/packages/talviro.xml" "$share/mime/packages/"
  update-mime-database "$share/mime" 2>/dev/null
  export XDG_DATA_HOME=$root/home XDG_DATA_DIRS=$share
  document=$TALVIRO_SOURCE_DIR/tests/cli/data/worked.csv
  cp "$document" "$root/files/lab.talviro.csv"
  cp "$document" "$root/files/lab.csv"       # a document named as any CSV is any CSV
  cp "$document" "$root/files/lab"           # no name to go by: the heading record tells
  sed '1s/^\xEF\xBB\xBF//' "$document" >"$root/files/lab-without-bom"
  tr ';' '\t' <"$document" >"$root/files/lab-tabbed" # saved again by a spreadsheet
  printf 'a;b\n1;2\n' >"$root/files/prices.csv"
  printf 'a;b\n1;2\n' >"$root/files/prices.talviro.csv"
  for expected in lab.talviro.csv=text/x-talviro lab.csv=text/csv lab=text/x-talviro \
    lab-without-bom=text/x-talviro lab-tabbed=text/x-talviro prices.csv=text/csv prices.talviro.csv=text/x-talviro; do
    file=$root/files/${expected%%=*} type=${expected#*=}
    got=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
    [ "$got" = "$type" ] || fail "gio info: ${expected%%=*} is $got, not $type"
    got=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$file")
    [ "$got" = "$type" ] || fail "xdg-mime query filetype: ${expected%%=*} is $got, not $type"
  done
  grep -qx 'MimeType=text/x-talviro;' "$root/usr/share/applications/talviro.desktop" ||
    fail "the desktop entry claims $(grep ^MimeType= "$root/usr/share/applications/talviro.desktop")"

  # The mailcap entries that Debian's update-mime makes of the package's desktop entry, written into a
  # private ~/.mailcap (its folders are constants of the script, so a copy of it reads the package's).
  sed -e "s|^my \$appsdir\t*=.*|my \$appsdir = \"$root/usr/share/applications\";|" \
      -e "s|^my \$mimedir\t*=.*|my \$mimedir = \"$root/no-mime-packages\";|" /usr/sbin/update-mime >"$root/update-mime"
  grep -q "^my \$appsdir = \"$root" "$root/update-mime" || fail "update-mime has changed: its folders are not where they were"
  HOME=$root/home perl "$root/update-mime" --local
  mailcap=$root/home/.mailcap
  echo "mailcap: $(grep -v '^#' "$mailcap" | grep .)"
  grep -q '^text/x-talviro; talviro %s' "$mailcap" || fail "no mailcap entry for text/x-talviro"
  ! grep -v '^#' "$mailcap" | grep -v '^text/x-talviro;' | grep -q '[^[:space:]]'  || fail "the package claims other types in mailcap"
  DISPLAY=:0 MAILCAPS=$mailcap run-mailcap --norun --action=view "text/x-talviro:$root/files/lab.talviro.csv" 2>&1 |
    grep -q '^talviro ' || fail "run-mailcap does not open a document in talviro"
  ! DISPLAY=:0 MAILCAPS=$mailcap run-mailcap --norun --action=view "text/csv:$root/files/prices.csv" 2>/dev/null |
    grep -q talviro || fail "run-mailcap opens a CSV file in talviro"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
