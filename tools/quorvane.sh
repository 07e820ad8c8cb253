#!/usr/bin/env bash
# Installs what is missing, builds, then starts the program ("run") or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build ccache lld pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libpcre2-dev unrtf poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

case "${1:-run}" in
  run)
    # The program and its install folder only; the tests are built by "test".
    cmake --build "$build" --parallel "$(nproc)" --target quorvane
    exec "$build/Quorvane/quorvane"
    ;;
  test)
    # A test that hangs fails after half an hour, a limit no test comes near
    # on a busy machine (the slowest take minutes there under the sanitizers).
    limit=1800
    cmake --build "$build" --parallel "$(nproc)"
    # The engine's own tests once more, built with AddressSanitizer and
    # UndefinedBehaviorSanitizer (whose larger frames need a larger stack for
    # the same script recursion depth).
    asan=build-asan
    cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_ASAN=ON >/dev/null
    cmake --build "$asan" --parallel "$(nproc)" --target test_platform_vb test_platform_vbscript
    (ulimit -s 16384 && cd "$asan" && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --output-on-failure --parallel "$(nproc)" --timeout "$limit" -R '^(Scripts/Conformance|Engine|HostClass|RegExpSearch|TextSearch|Escapes/RegExpEscapes|RegExpEscapes|VbRules|VbError|Variant)\.')
    cd "$build"
    exec ctest --output-on-failure --parallel "$(nproc)" --timeout "$limit"
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
