#!/usr/bin/env bash
# Runs every benchmark and prints its figures. usage: bench/run-all.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

echo "== embedded assets"
"$build/bench/asset_lookup_bench"

echo "== cold start"
if [ -n "${DISPLAY:-}" ]; then
  "$build/bench/cold_start_bench" "$build/orvanta" "$build/bench/minimal_webkit_window" 5
else
  xvfb-run -a -s "-screen 0 1600x1000x24" "$build/bench/cold_start_bench" "$build/orvanta" "$build/bench/minimal_webkit_window" 5
fi

for script in bench/*.ts; do
  [ -e "$script" ] || continue
  echo "== $script"
  npx tsx "$script"
done
