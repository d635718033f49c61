#!/usr/bin/env bash
# Remakes the pictures of the game's screens in docs/ (the README's and docs/english.md's) from
# the built program, or checks that they are current.
#   tools/update-pictures.sh [--build DIR]           rewrites docs/*.png (not docs/web-page.png)
#   tools/update-pictures.sh [--build DIR] --check   makes them in a scratch folder and fails,
#                                                    naming them, when any differs from docs/
# Each picture is a --screenshot of a headless run of a recorded game or a fixed seed, from the
# shipped Data.dat, so it changes only when what the game shows changes.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build"
if [ "${1:-}" = --build ]; then
  build="$(cd "$2" && pwd)"
  shift 2
fi
check=0
[ "${1:-}" = --check ] && check=1
program="$build/purnakka"
[ -x "$program" ] || { echo "update-pictures: no $program; build first" >&2; exit 2; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
out="$scratch/pictures"
mkdir "$out"
game="$top/tests/data/autopilot-game.txt"

# One headless run in a fresh folder holding the shipped record; the screenshots land in $out.
shots() {
  rm -rf "$scratch/run" && mkdir "$scratch/run"
  cp "$top/data/Data.dat" "$scratch/run/Data.dat"
  (cd "$scratch/run" && "$program" --headless "$@" >/dev/null)
}
# "FRAME:NAME ..." as --screenshot options into $out.
at() {
  for shot in "$@"; do printf -- '--screenshot\n%s:%s/%s.png\n' "${shot%%:*}" "$out" "${shot#*:}"; done
}

mapfile -t o < <(at 825:title 901:keys)
shots --seed 1 --frames 1000 "${o[@]}"
mapfile -t o < <(at 350:story 4945:boss-fight 6000:level 8720:level-intro)
shots --input "$game" "${o[@]}"

# The English screens.
mapfile -t o < <(at 100:en-banner 950:en-keys 1150:en-cast 1350:en-stats)
shots --lang en --seed 1 --frames 1500 "${o[@]}"
mapfile -t o < <(at 350:en-story-1 500:en-story-2 700:en-story-3 2450:en-level-intro \
  4880:en-boss-intro 5440:en-episode-intro 11450:en-ending-1 11600:en-ending-2 \
  11750:en-ending-3 11900:en-name)
shots --lang en --input "$game" "${o[@]}"
mapfile -t o < <(at 5:en-password)
shots --lang en --input "$top/docs/weapons-tour.txt" --frames 100 "${o[@]}"
# The game won, its statistics page: the recording with the title's Escape a little later.
sed 's/^11901 key escape/11990 key escape/' "$game" >"$scratch/won.txt"
mapfile -t o < <(at 11960:en-stats-won)
shots --lang en --input "$scratch/won.txt" "${o[@]}"

if [ $check = 1 ]; then
  stale=()
  for picture in "$out"/*.png; do
    cmp -s "$picture" "$top/docs/$(basename "$picture")" || stale+=("docs/$(basename "$picture")")
  done
  if [ ${#stale[@]} -gt 0 ]; then
    echo "update-pictures: not what the game shows now: ${stale[*]} (tools/update-pictures.sh remakes them)" >&2
    exit 1
  fi
  echo "update-pictures: the $(ls "$out" | wc -l) pictures in docs/ are current"
else
  cp "$out"/*.png "$top/docs/"
  git -C "$top" status --short -- docs
fi
