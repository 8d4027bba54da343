#!/usr/bin/env bash
# Installs the build into a temporary prefix, marks the installed first level, and runs the
# installed binary from / : the level it shows must be the installed one, and a picture drawn
# by the installed front-end module shows it too.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/slidegate lib/slidegate/slidegate-frontend.so share/applications/slidegate.desktop share/man/man6/slidegate.6 \
         share/icons/hicolor/scalable/apps/slidegate.svg \
         share/icons/hicolor/48x48/apps/slidegate.png share/slidegate/assets/Levels/1.json; do
    [[ -e "$prefix/$f" ]] || { echo "missing after install: $f" >&2; exit 1; }
done
grep -q '^Categories=Game;LogicGame;$' "$prefix/share/applications/slidegate.desktop"
sed -i 's/"name": "[^"]*"/"name": "installed copy"/' "$prefix/share/slidegate/assets/Levels/1.json"
cd /
printf 'frames 10\nexpect /ui/UIInGame/txtLevelName == "installed copy"\n' |
    "$prefix/bin/slidegate" sim --quiet --script - --set tutorial=false
printf 'frames 2\nexpect /ui/UIInGame/txtLevelName == "installed copy"\n' |
    "$prefix/bin/slidegate" shot --quiet --script - --set tutorial=false --size 54x96 \
        --out "$prefix/shot.png"
[[ -s "$prefix/shot.png" ]] || { echo "the installed binary drew no picture" >&2; exit 1; }
