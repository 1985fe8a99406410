#!/bin/sh
# Startet ein Programm auf einem eigenen Xvfb-Bildschirm (1280 x 1024). Fehlt
# xvfb-run, wird der Test übersprungen (Rückgabe 77).
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "Xvfb fehlt (xvfb-run nicht gefunden): der geskriptete Lauf unter Xvfb wird übersprungen."
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"
