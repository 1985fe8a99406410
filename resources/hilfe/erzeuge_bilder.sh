#!/usr/bin/env bash
# Erzeugt die Bilder des Handbuchs neu (resources/hilfe/bilder) aus dem gebauten
# Programm: unter Xvfb, wenn vorhanden, sonst offscreen.
#   resources/hilfe/erzeuge_bilder.sh [BAUVERZEICHNIS]
set -euo pipefail
cd "$(dirname "$0")/../.."
bau="${1:-build}"
cmake --build "$bau" --target handbuchbilder
if command -v xvfb-run >/dev/null 2>&1; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bau/handbuchbilder" resources/hilfe/bilder .
else
  QT_QPA_PLATFORM=offscreen "$bau/handbuchbilder" resources/hilfe/bilder .
fi
echo "Bilder nach resources/hilfe/bilder geschrieben"
