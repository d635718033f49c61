#!/usr/bin/env bash
# The installed game: `cmake --install` lays out the program, the shipped record, the desktop
# entry, the icons (a scalable one among them), the AppStream data and the manual page, and they
# validate; the installed
# program keeps its record in the user's data folder. With "package", also the Debian package:
# lintian finds nothing down to its info tags, and the program unpacked from it runs headless.
# Usage: install_test.sh BUILD_DIR VERSION [package]
set -euo pipefail
build="$1" version="$2" what="${3:-install}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs a program headless in a fresh folder with its own data home; sets $ran to that folder.
run_headless() {
  local program="$1"; shift
  ran="$(mktemp -d "$work/run.XXXX")"
  (cd "$ran" && XDG_DATA_HOME="$ran/data-home" HOME="$ran/home" \
     "$program" --headless --seed 1 --frames 40 "$@" >"$ran/out" 2>&1) ||
    fail "$program $* ended with status $?: $(cat "$ran/out")"
}

# The user's record is put in the data folder from the shipped one, and used there.
check_user_record() {
  local program="$1" shipped="$2"
  run_headless "$program" --user-record
  cmp -s "$shipped" "$ran/data-home/purnakka/Data.dat" ||
    fail "--user-record did not put the shipped record in the data folder"
  [ -e "$ran/Data.dat" ] && fail "the run left a record in the working directory"
  # A headless run elsewhere (a replay, a test) never reaches for the player's record.
  local plain
  plain="$(mktemp -d "$work/plain.XXXX")"
  (cd "$plain" && XDG_DATA_HOME="$plain/data-home" HOME="$plain/home" \
     "$program" --headless --frames 2000 >"$plain/out" 2>&1) && fail "a headless run found a record"
  [ -e "$plain/data-home" ] && fail "a headless run without --user-record used the data folder"
  # The way to a record that it names is the installed program's, not the source tree's.
  grep -q "tools/play.sh" "$plain/out" && fail "the installed program points at tools/play.sh"
  grep -q -- "--user-record" "$plain/out" || fail "no way to a record named: $(cat "$plain/out")"
  # A damaged player's record is kept aside under a name that says so, the installed record
  # takes its place, and the game says so and plays on.
  local record="$ran/data-home/purnakka/Data.dat"
  printf 'Pepe\r\n 123' >"$record"
  (cd "$ran" && XDG_DATA_HOME="$ran/data-home" HOME="$ran/home" \
     "$program" --headless --seed 1 --frames 2000 --user-record >"$ran/damaged.out" 2>&1) ||
    fail "a damaged user's record stopped the game: $(cat "$ran/damaged.out")"
  cmp -s "$shipped" "$record" || fail "the installed record did not take the damaged one's place"
  [ "$(cat "$record.damaged")" = "$(printf 'Pepe\r\n 123')" ] || fail "the damaged record was not kept"
  grep -q "kept as $record.damaged" "$ran/damaged.out" || fail "nothing said: $(cat "$ran/damaged.out")"
  echo "ok: $program keeps the record in \$XDG_DATA_HOME/purnakka, and a damaged one aside"
}

# The libretro core and its info file, where Debian's RetroArch looks, in a build that has the
# core: the frontend lists it and loads it.
check_core() {
  local root="$1" core
  [ -f "$build/purnakka_libretro.so" ] || return 0
  core="$(ls "$root"/lib/*/libretro/purnakka_libretro.so 2>/dev/null || true)"
  [ -n "$core" ] || fail "no libretro core in $root/lib/<multiarch>/libretro"
  [ -f "$root/share/libretro/info/purnakka_libretro.info" ] || fail "no info file for the core"
  grep -qx 'supports_no_game = "true"' "$root/share/libretro/info/purnakka_libretro.info" ||
    fail "the info file does not say that the core needs no content"
  [ "$(nm -D --defined-only "$core" | awk '{ print $3 }' | grep -vc '^retro_')" = 0 ] ||
    fail "the core exports more than the libretro interface"
  echo "ok: the libretro core and its info file are in place"
}

if [ "$what" = install ]; then
  root="$work/root"
  cmake --install "$build" --prefix "$root" >/dev/null
  for f in bin/purnakka share/games/purnakka/Data.dat \
           share/applications/io.purnakka.purnakka.desktop \
           share/metainfo/io.purnakka.purnakka.metainfo.xml \
           share/doc/purnakka/copyright share/man/man6/purnakka.6.gz; do
    [ -f "$root/$f" ] || fail "cmake --install did not lay out $f"
  done
  for size in 16 22 24 32 48 64 128 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/purnakka.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size pixels a side"
  done
  svg="$root/share/icons/hicolor/scalable/apps/purnakka.svg"
  [ -f "$svg" ] || fail "no scalable icon"
  python3 -c 'import sys, xml.etree.ElementTree as x; r = x.parse(sys.argv[1]).getroot(); sys.exit(r.tag != "{http://www.w3.org/2000/svg}svg")' "$svg" ||
    fail "the scalable icon is no SVG"
  desktop-file-validate "$root/share/applications/io.purnakka.purnakka.desktop"
  appstreamcli validate --no-net "$root/share/metainfo/io.purnakka.purnakka.metainfo.xml"
  [ "$("$root/bin/purnakka" --version)" = "purnakka $version" ] || fail "--version"
  # The manual page reads without complaint and describes the options that --help lists, and
  # only those, each with its whole description.
  manual="$(MANWIDTH=100 man --warnings -l "$root/share/man/man6/purnakka.6.gz" 2>"$work/man.err")"
  [ -s "$work/man.err" ] && fail "the manual page: $(cat "$work/man.err")"
  help="$("$root/bin/purnakka" --help)"
  listed="$(grep -oE -- '^  --[a-z-]+' <<<"$help" | tr -d ' ' | sort)"
  # The page's own source: each option is a tag line after .TP, "\fB\-\-name\fR ...".
  described="$(zcat "$root/share/man/man6/purnakka.6.gz" | awk 'tag && /^\\fB\\-/ { print } { tag = /^\.TP/ }' |
    sed -E 's/^\\fB([^\\]|\\-)*/&\n/; s/\n.*//; s/^\\fB//; s/\\-/-/g' | sort)"
  [ "$listed" = "$described" ] || fail "the manual page describes $(echo $described), --help lists $(echo $listed)"
  unwrapped="$(MANWIDTH=10000 man -l "$root/share/man/man6/purnakka.6.gz" 2>/dev/null | tr -s ' ')"
  while read -r description; do
    grep -qF -- "$description" <<<"$unwrapped" || fail "the manual page lacks or cuts \"$description\""
  done < <("$build/option_rows" | cut -f 5)
  awk 'length($0) > 80 { exit 1 }' <<<"$help" || fail "a line of --help is wider than 80 columns"
  check_user_record "$root/bin/purnakka" "$root/share/games/purnakka/Data.dat"
  check_core "$root"
  echo "ok: the installed files are in place and validate"
else
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
  deb="$(ls "$work"/out/purnakka_*.deb)"
  info="$(dpkg-deb -f "$deb")"
  grep -q '^Section: games$' <<<"$info" || fail "the package is not in section games"
  for library in libsdl2 libpng; do
    grep '^Depends:' <<<"$info" | grep -q "$library" || fail "the package does not depend on $library"
  done
  # Clean at the info level too: hardened, stripped as Debian strips, the data where its games
  # policy puts it, the licence in its machine-readable form.
  lintian --display-info --fail-on error,warning,info "$deb" || fail "lintian reports tags"
  dpkg-deb -x "$deb" "$work/unpacked"
  # The licence, in Debian's machine-readable form.
  copyright="$work/unpacked/usr/share/doc/purnakka/copyright"
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
  grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not give the MIT (Expat) licence"
  check_user_record "$work/unpacked/usr/games/purnakka" "$work/unpacked/usr/share/games/purnakka/Data.dat"
  check_core "$work/unpacked/usr"
  echo "ok: the package builds, lintian finds nothing, and its program runs headless"
fi
