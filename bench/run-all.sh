#!/usr/bin/env bash
# Runs every benchmark and prints its figures. usage: bench/run-all.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

# The window benchmarks need a display; without one, everything runs under a virtual one.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi

echo "== executable"
debug_sections=$(readelf -S -W "$build/orvanta" | grep -c ' \.debug_' || true)
echo "$build/orvanta: $(stat -c %s "$build/orvanta") bytes, $debug_sections debug sections" \
  "(debug information: $(stat -c %s "$build/orvanta.debug" 2>/dev/null || echo "no") bytes in orvanta.debug)"

echo "== embedded assets"
"$build/bench/asset_lookup_bench"

echo "== user state: load and save in the host"
"$build/bench/state_save_bench"

echo "== cold start"
"$build/bench/cold_start_bench" "$build/orvanta" "$build/bench/minimal_webkit_window" 5

# The window benchmarks need a display: the desktop's own, or a virtual one.
with_display() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1600x1000x24" "$@"; fi
}

echo "== user state: save and load from the page through the bridge"
ORVANTA_APP="$build/orvanta" with_display npx tsx bench/window/state-roundtrip.ts

echo "== own texts: 10,000 saved texts and the longest text, in the window"
ORVANTA_APP="$build/orvanta" with_display npx tsx bench/window/own-texts.ts

echo "== bookmarks: one toggle with 10,000 saved ayahs, in the window"
ORVANTA_APP="$build/orvanta" with_display npx tsx bench/window/bookmarks.ts

echo "== clicks answered: the desktop window beside Chromium on the same page"
ORVANTA_APP="$build/orvanta" with_display npx tsx bench/window/interactions.ts

for script in bench/*.ts; do
  [ -e "$script" ] || continue
  echo "== $script"
  npx tsx "$script"
done
