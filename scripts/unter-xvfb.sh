#!/usr/bin/env bash
# Führt ein Qt-Programm unter Xvfb aus, mit dem echten X-Fenstersystem (xcb) statt
# offscreen: für Bilder, wie ein Mensch sie sieht. Ohne xvfb-run wird es
# übersprungen (Rückgabe 77, die ctest als "übersprungen" zählt).
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "Xvfb fehlt (xvfb-run nicht gefunden): Test übersprungen."
  exit 77
fi
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
