#!/usr/bin/env bash
# Times `zem-hotkeys list`, `check`, `set --dry-run` and `apply-set` of 200 bindings on a user's
# file of 10,000 entries (default) merged with a system file of 2,000, five runs each after a
# warm-up; prints the median. apply-set writes to a copy made anew before each run, outside the
# time taken.
#   bench/bench_cli.sh [BUILD_DIR] [ENTRIES]
set -euo pipefail
build=${1:-build-release}
entries=${2:-10000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/user" "$work/system"
generate() { # entries, offset
    awk -v n="$1" -v o="$2" 'BEGIN {
        print "[ShortCutKeys]";
        split("Ctrl| Alt| Super| Ctrl|Alt| Ctrl|Shift| Alt|Shift| Ctrl|Super|", mods, " ");
        for (i = o; i < o + n; i++) {
            key = mods[i % 7 + 1] "F" (i % 35 + 1) "|x" i;  # unreadable keys too, as in real files
            if (i % 3 == 0) key = mods[i % 7 + 1] sprintf("%c", 97 + i % 26);
            if (i % 2) print key "=ZEMWM_CLOSE"; else print key "=\"sh -c true " i "\"";
        }
    }'
}
generate "$entries" 0 >"$work/user/keyshortcutrc"
generate $((entries / 5)) $((entries - entries / 10)) >"$work/system/keyshortcutrc"
export ZEM_USER_DIR="$work/user" ZEM_SYSTEM_DIR="$work/system"
awk 'BEGIN { printf "["; for (i = 0; i < 200; i++) printf "%s{\"key\": \"Ctrl+Alt+Shift+F%d\", \"target\": \"xterm -T %d\"}", (i ? ", " : ""), i % 35 + 1, i; print "]" }' >"$work/list.json"
# Only the first 35 keys differ; the rest are the same keys again, and --force lets the later win.
cp "$work/user/keyshortcutrc" "$work/original"
commands=("list" "check" "set Ctrl+Alt+Shift+F1 xterm --dry-run" "apply-set $work/list.json --force")
for command in "${commands[@]}"; do
    times=()
    for run in 0 1 2 3 4 5; do
        cp "$work/original" "$work/user/keyshortcutrc"
        start=$(date +%s%N)
        # shellcheck disable=SC2086
        "$build/src/zem-hotkeys" $command >/dev/null || [ "${command%% *}" = check ] || { echo "bench_cli: $command failed" >&2; exit 1; }
        end=$(date +%s%N)
        [ "$run" -gt 0 ] && times+=($(((end - start) / 1000000)))
    done
    sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    echo "zem-hotkeys ${command%% *}, $entries + $((entries / 5)) entries: median ${sorted[2]} ms (runs: ${times[*]} ms)"
done
