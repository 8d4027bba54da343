#!/usr/bin/env bash
# The window's first picture is shown before the sound mixer is loaded (it is opened with the
# sound device, after that picture), and the mixer and the icons' reader are loaded once the
# game runs on. SDL's offscreen video and dummy sound drivers stand in for a display and a device.
set -euo pipefail
slidegate=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

# Loaded libraries and log lines in the order they came, up to the first frame shown.
LD_DEBUG=files "$slidegate" play --frames 3 --verbose --data-dir "$dir" >"$dir/out" 2>&1
before=$(sed -n '1,/first frame shown/p' "$dir/out")
after=$(sed -n '/first frame shown/,$p' "$dir/out")
if [[ -z $before || -z $after ]]; then
  echo "the log never said the first frame was shown:" >&2
  tail -20 "$dir/out" >&2
  exit 1
fi
if grep -q 'file=[^ ]*libSDL2_mixer' <<<"$before"; then
  echo "SDL2_mixer was loaded before the first frame was shown" >&2
  exit 1
fi
for library in libSDL2_mixer librsvg; do
  if ! grep -q "file=[^ ]*$library" "$dir/out"; then
    echo "$library was never loaded" >&2
    exit 1
  fi
done
if grep -q 'no sound device' "$dir/out"; then
  echo "the dummy sound device did not open:" >&2
  grep 'no sound device' "$dir/out" >&2
  exit 1
fi
