#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: when
# everything is present it only runs dpkg-query and returns.
#   scripts/install-deps.sh           the build, the program and the tests
#   scripts/install-deps.sh --clang   also clang with its sanitizer and fuzzer
#                                     runtimes (scripts/sanitize.sh, scripts/fuzz.sh)
set -euo pipefail

packages=(
  build-essential cmake
  # The real package names: a name another package only provides is never
  # found installed, and would send every run to the registry.
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  # Qt's own texts (standard buttons and dialogs) in Italian and French.
  qt6-translations-l10n
  # The desktop-integration test brings an installed prefix's MIME types up to date.
  shared-mime-info
  # The time zone database behind QTimeZone (zones, their rules, zone1970.tab).
  tzdata
  fonts-liberation libbenchmark-dev zlib1g-dev libdxflib-dev
  # Printing hands the page to the CUPS scheduler and follows the job there.
  libcups2-dev
  # The print-queue test: a private CUPS scheduler with a cups-pdf queue, and
  # the tools that read the PDF it writes. The test starts its own scheduler;
  # the machine's printing set-up is left alone.
  cups-daemon cups-client printer-driver-cups-pdf poppler-utils
)
for arg in "$@"; do
  case "$arg" in
    # llvm-14 brings llvm-symbolizer, which turns sanitizer reports into file:line.
    --clang) packages+=(clang-14 libclang-rt-14-dev llvm-14) ;;
    *) echo "usage: $0 [--clang]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
