#!/usr/bin/env bash
# Times `zem-hotkeys list`, `check`, `export`, `set --dry-run` and `apply-set` of 200 bindings on a user's
# file of 10,000 entries (default) merged with a system file of 2,000, shaped as users have them,
# five runs each after a warm-up; prints the median. apply-set writes to a copy made anew before
# each run, outside the time taken.
#   bench/bench_cli.sh [BUILD_DIR] [ENTRIES]
set -euo pipefail
build=${1:-build-release}
entries=${2:-10000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/user" "$work/system"
# Files as users have them: real key names of every kind, mixed letter case, thousands of
# programs, most not installed (bench/realisticfiles.h).
"$build/bench/bench_files" "$work/user/keyshortcutrc" "$work/system/keyshortcutrc" "$entries" $((entries / 5))
export ZEM_USER_DIR="$work/user" ZEM_SYSTEM_DIR="$work/system"
# A desktop user's PATH, so that looking programs up costs what it costs them.
export PATH="$HOME/.local/bin:$HOME/bin:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/local/games:/usr/games:/snap/bin"
awk 'BEGIN { printf "["; for (i = 0; i < 200; i++) printf "%s{\"key\": \"Ctrl+Alt+Shift+F%d\", \"target\": \"xterm -T %d\"}", (i ? ", " : ""), i % 35 + 1, i; print "]" }' >"$work/list.json"
# Only the first 35 keys differ; the rest are the same keys again, and --force lets the later win.
cp "$work/user/keyshortcutrc" "$work/original"
commands=("list" "check" "export" "set Ctrl+Alt+Shift+Super+F1 xterm --dry-run" "apply-set $work/list.json --force")
for command in "${commands[@]}"; do
    times=()
    for run in 0 1 2 3 4 5; do
        cp "$work/original" "$work/user/keyshortcutrc"
        start=$(date +%s%N)
        # shellcheck disable=SC2086
        "$build/src/zem-hotkeys" $command >/dev/null || [ "${command%% *}" = check ] || [ "${command%% *}" = export ] || { echo "bench_cli: $command failed" >&2; exit 1; }
        end=$(date +%s%N)
        [ "$run" -gt 0 ] && times+=($(((end - start) / 1000000)))
    done
    sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    echo "zem-hotkeys ${command%% *}, $entries + $((entries / 5)) entries: median ${sorted[2]} ms (runs: ${times[*]} ms)"
done
