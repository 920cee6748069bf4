#!/usr/bin/env bash
# Runs tst_screens on X servers of its own, as HiDPI desktops set them up: a 1200x750 screen at
# scale factor 1.5 and a 1600x1000 one at 2 (both 800x500 logical pixels), and a 1600x1000 one
# whose fonts are at 192 dpi through Xft.dpi, as most X11 desktops set it.
#   screens.sh TST_SCREENS
set -euo pipefail
test=$1
run() {
    local size=$1 scale=$2 dpi=$3
    echo "screens: ${size}, scale ${scale}, Xft.dpi ${dpi}"
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" \
        bash -c 'echo "Xft.dpi: $1" | xrdb -merge && exec "$2"' _ "$dpi" "$test"
}
run 1200x750 1.5 96
run 1600x1000 2 96
run 1600x1000 1 192
