#!/usr/bin/env bash
# Startet das gebaute kelvora mit einem Beispielmodell unter Xvfb und nimmt
# das Fenster als docs/screenshot.png auf.
#   docs/bildschirmfoto.sh [BAUVERZEICHNIS] [MODELL.dyn]
set -euo pipefail
cd "$(dirname "$0")/.."
bau="${1:-build}"
modell="${2:-examples/raeuber_beute.dyn}"
werkzeug="$(mktemp -d)"
trap 'rm -rf "$werkzeug"' EXIT
c++ -std=c++17 -fPIC docs/bildschirmfoto.cpp -o "$werkzeug/bildschirmfoto" \
  $(pkg-config --cflags --libs Qt6Gui)
cat > "$werkzeug/lauf.sh" <<INNEN
"$bau/kelvora" "$modell" &
programm=\$!
sleep 4
QT_QPA_PLATFORM=xcb "$werkzeug/bildschirmfoto" docs/screenshot.png 5 5 630 460
kill \$programm
INNEN
# Das Rahmenfenster steht bei (5, 5) und ist 630 x 460 groß.
xvfb-run -a -s "-screen 0 1024x768x24" bash "$werkzeug/lauf.sh"
echo "docs/screenshot.png geschrieben"
