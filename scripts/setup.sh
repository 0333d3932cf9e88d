#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing (python3 plans the screens' holder
# lists at configure time, so every preset needs it).
# Usage: scripts/setup.sh [preset]   ci also needs the style gate's clang-format and clang-tidy, the fuzz
#                                    smoke's clang and libFuzzer, ccache (ci and fuzz build through it) and
#                                    valgrind (the main road's memory check);
#                                    fuzz also needs clang and ccache, clang needs clang; `bench` also
#                                    installs the peer libraries some benchmarks compare against (never needed
#                                    by builds or tests).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libprotobuf-dev protobuf-compiler
  nlohmann-json3-dev libssl-dev libspdlog-dev libfmt-dev libpcre2-dev libicu-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
case "${1:-}" in
  "" | dev | asan | release) ;;
  ci) packages+=(clang-format clang-tidy clang-14 libclang-rt-14-dev ccache valgrind) ;;
  fuzz) packages+=(clang-14 libclang-rt-14-dev ccache) ;;
  clang) packages+=(clang-14 libclang-rt-14-dev) ;;
  bench) packages+=(libbox2d-dev libchipmunk-dev libbulletml-dev) ;;
  *)
    echo "setup: unknown preset $1" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all build packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
