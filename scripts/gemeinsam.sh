# Gemeinsame Schritte von ./run und ./test (wird mit "source" geladen).

KELVORA_PAKETE=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  fonts-liberation xvfb xauth
  qt6-translations-l10n python3 clang poppler-utils
  libpugixml-dev
  libmspack-dev
  libxbyak-dev
)

# Installiert nur, was fehlt; ohne fehlende Pakete wird nichts aufgerufen.
pakete_installieren() {
  local fehlend=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      fehlend+=("$p")
    fi
  done
  if [ ${#fehlend[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installiere: ${fehlend[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${fehlend[@]}"
}

# Teilt Argumente: -D… gehen an cmake (CMAKE_OPTIONEN), der Rest bleibt (REST).
optionen_teilen() {
  CMAKE_OPTIONEN=()
  REST=()
  local a
  for a in "$@"; do
    case "$a" in
      -D?*) CMAKE_OPTIONEN+=("$a") ;;
      *) REST+=("$a") ;;
    esac
  done
}

# Konfiguriert und baut im Verzeichnis $1; weitere Argumente sind cmake-Optionen
# (-D…). Ein neues Verzeichnis bekommt Ninja und RelWithDebInfo; ein vorhandenes
# behält seine Einstellungen und übernimmt nur die neuen Optionen.
bauen() {
  local dir="$1"
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  elif [ $# -gt 0 ]; then
    cmake -S . -B "$dir" "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
