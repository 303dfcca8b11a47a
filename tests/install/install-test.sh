#!/usr/bin/env bash
# Installs a build into a temporary prefix, checks that every file lies in its usual place
# (validated where the desktop's validators are installed), and runs the installed game
# headless from another directory.
#
#     install-test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
app_id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() {
    echo "install test: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}

binary="$prefix/bin/twofold"
font="$prefix/share/twofold/assets/DejaVuSans-Bold.ttf"
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
manual="$prefix/share/man/man6/twofold.6"
for file in "$binary" "$font" "$desktop" "$metainfo" "$manual"; do
    [ -s "$file" ] || fail "$file is missing"
done
[ -x "$binary" ] || fail "$binary is not executable"

# Each icon is a PNG of its size: the width and height stand in the IHDR chunk.
for size in 16 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -s "$icon" ] || fail "$icon is missing"
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width $height" = "$size $size" ] || fail "$icon is ${width}x${height}, not ${size}x${size}"
done

grep -q "^Icon=$app_id$" "$desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"
if command -v desktop-file-validate >/dev/null; then
    report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed: $report"
    [ -z "$report" ] || fail "desktop-file-validate reports: $report"
fi
if command -v appstreamcli >/dev/null; then
    report="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)" || fail "appstreamcli failed: $report"
    if grep -qE '^[EWIP]:' <<<"$report"; then fail "appstreamcli reports: $report"; fi
fi

# The manual page names every option the game's own help lists.
while read -r option; do
    grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" "$manual" || fail "the manual page lacks $option"
done < <("$binary" --help | grep -oE -- '--[a-z-]+' | sort -u)
grep -q '@[A-Z_]*@' "$manual" "$metainfo" && fail "a placeholder was left unfilled"

# The installed game, run from a directory that holds nothing of it, finds its own font.
elsewhere="$work/elsewhere"
mkdir "$elsewhere"
cd "$elsewhere"
printf 'start menu\nscreenshot %s 270 480\ndump\n' "$work/menu.png" >"$work/script.txt"
"$binary" --headless --verbose --script "$work/script.txt" --data-dir "$work/data" \
    >"$work/out.txt" 2>"$work/err.txt" || {
    cat "$work/err.txt" >&2
    fail "the installed game failed"
}
grep -qxF "font: $font" "$work/err.txt" ||
    fail "the installed game did not use its own font: $(grep '^font' "$work/err.txt" || true)"
grep -q '"scene":1' "$work/out.txt" || fail "no menu in the dump: $(cat "$work/out.txt")"
[ -s "$work/menu.png" ] || fail "no screenshot"
[ -s "$work/data/prefs.json" ] || fail "no preferences in the data directory"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the working directory: $(ls -A "$elsewhere")"
"$binary" --version | grep -q '^twofold ' || fail "no version"
echo "install test: installed and ran from $prefix"
