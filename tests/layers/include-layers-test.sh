#!/usr/bin/env bash
# Runs tools/include-layers on small made-up trees: a downward include passes, an upward one
# fails and is named, an allowed upward one passes, and a malformed allow-list is refused.
set -euo pipefail
tool="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/include-layers"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$tree/src/grid" "$tree/src/flow" "$tree/src/platform"
printf '#include "grid/Rows.h"\n#include "platform/World.h"\n' >"$tree/src/flow/Panel.cpp"
printf '#include "platform/World.h"\n' >"$tree/src/grid/Rows.h"
"$tool" --root "$tree" >"$tree/out" || fail "downward includes refused: $(cat "$tree/out")"
grep -q 'flow -> grid .* 1$' "$tree/out" || fail "flow -> grid not counted: $(cat "$tree/out")"

printf '#include "flow/Panel.h"\n' >>"$tree/src/grid/Rows.h"
printf '  #  include "grid/Rows.h"\n' >"$tree/src/platform/Engine.cpp"
if "$tool" --root "$tree" >"$tree/out"; then fail "upward includes passed"; fi
grep -q 'UPWARD   src/grid/Rows.h:2: flow/Panel.h' "$tree/out" || fail "grid -> flow not named"
grep -q 'UPWARD   src/platform/Engine.cpp:1: grid/Rows.h' "$tree/out" ||
    fail "platform -> grid not named"

printf 'src/grid/Rows.h flow/Panel.h  # kept for now\nsrc/platform/Engine.cpp grid/Rows.h\n' \
    >"$tree/allow"
"$tool" --root "$tree" --allow "$tree/allow" >"$tree/out" ||
    fail "allowed lines refused: $(cat "$tree/out")"

printf 'src/grid/Rows.h\n' >"$tree/allow"
if "$tool" --root "$tree" --allow "$tree/allow" >"$tree/out" 2>&1; then
    fail "a malformed allow-list was accepted"
fi
echo "include-layers behaves"
