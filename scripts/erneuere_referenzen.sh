#!/usr/bin/env bash
# Schreibt die Referenzläufe tests/data/referenz/MODELL.VERFAHREN.csv neu: jedes
# Beispielmodell mit beiden Verfahren, wie der Test sie rechnet (--exakt: Zahlen
# bitgenau). Nur mit Absicht aufrufen (nach einer gewollten Änderung der
# Ergebnisse) und den Unterschied lesen.
#   scripts/erneuere_referenzen.sh [BAUVERZEICHNIS]   (Vorgabe: build)
set -euo pipefail
cd "$(dirname "$0")/.."
bau="${1:-build}"
cmake --build "$bau" --target kelvora-sim
mkdir -p tests/data/referenz
for modell in examples/*.dyn; do
  name=$(basename "$modell" .dyn)
  for methode in euler runge-kutta; do
    "$bau/kelvora-sim" --exakt --saat 1 --methode "$methode" \
      -o "tests/data/referenz/$name.$methode.csv" "$modell"
  done
done
git status --short tests/data/referenz
