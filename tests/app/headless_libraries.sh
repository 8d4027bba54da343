#!/usr/bin/env bash
# A headless run (one frame of `sim`, with its local remote-config read) loads none of the
# window, sound, drawing or network libraries: they stay in the front-end module.
set -euo pipefail
binary="$1"
loaded=$(printf 'frames 1\n' |
    LD_DEBUG=files "$binary" sim --quiet --script - --set tutorial=false 2>&1 >/dev/null |
    grep -oE 'file=[^ ]+' | sort -u)
grep -q 'file=libsqlite3' <<<"$loaded" || { echo "LD_DEBUG listed no libraries" >&2; exit 1; }
for library in libSDL2 libcairo libpango librsvg libcurl slidegate-frontend; do
    if grep -q "file=[^ ]*$library" <<<"$loaded"; then
        echo "slidegate sim loaded $library" >&2
        exit 1
    fi
done
