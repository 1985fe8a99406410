#!/usr/bin/env bash
# Baut das libFuzzer-Ziel fuzz_ZIEL mit clang (ASan und UBSan) in einem eigenen
# Bauverzeichnis und lässt es SEKUNDEN lang laufen.
#   fuzz/laufe.sh ZIEL SEKUNDEN [weitere libFuzzer-Optionen]
# Korpus: fuzz/korpus-ZIEL/ (Saat aus tests/data/ und vom Ziel selbst erzeugt),
# Funde: fuzz/funde-ZIEL/. Bauverzeichnis: $KELVORA_FUZZBAU oder build-fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "Aufruf: $0 ZIEL SEKUNDEN [libFuzzer-Optionen]" >&2
  exit 2
fi
ziel="$1"
sekunden="$2"
shift 2

source scripts/gemeinsam.sh
pakete_installieren cmake ninja-build clang libclang-rt-14-dev libmspack-dev

bau="${KELVORA_FUZZBAU:-build-fuzz}"
if [ ! -f "$bau/CMakeCache.txt" ]; then
  cmake -S . -B "$bau" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVORA_FUZZ=ON -DKELVORA_GUI=OFF -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF \
    -DKELVORA_SANITIZE=ON
fi
cmake --build "$bau" --target "fuzz_$ziel" --parallel 2
programm="$bau/fuzz/fuzz_$ziel"

korpus="fuzz/korpus-$ziel"
funde="fuzz/funde-$ziel"
mkdir -p "$korpus" "$funde"

# Saat: passende Dateien aus tests/data (für Modelle auch die Beispiele), dazu was
# das Ziel selbst erzeugt.
quellen=(tests/data)
case "$ziel" in
  modelldatei|simulationslauf) muster='*.dyn'; quellen+=(examples) ;;
  gleichungen) muster='*.txt' ;;
  xmile) muster='*.xmile' ;;
  profildatei) muster='*.ini' ;;
  *) muster='*' ;;
esac
for q in "${quellen[@]}"; do
  if [ ! -d "$q" ]; then
    echo "Saatordner $q fehlt." >&2
    exit 2
  fi
  find "$q" -type f -iname "$muster" -exec cp -n {} "$korpus"/ \;
done
KELVORA_SAAT="$korpus" "$programm" -runs=0 "$korpus" >/dev/null 2>&1 || true

# UBSan bricht beim ersten Befund ab, damit libFuzzer ihn als Fund meldet.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1"
exec "$programm" -max_total_time="$sekunden" -print_final_stats=1 \
  -artifact_prefix="$funde/" "$@" "$korpus"
