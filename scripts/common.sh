# shellcheck shell=bash
# What ./run and ./check share: installing what is missing, and building.

readonly BUILD_PACKAGES=(g++ make cmake libsdl2-dev)

has_command() { command -v "$1" >/dev/null; }
has_header() { echo "#include <$1>" | c++ -E -x c++ - >/dev/null 2>&1; }

# Looks for what a Debian package provides, so that the answer holds on other systems too.
is_installed() {
  case $1 in
    g++) has_command c++ ;;
    libsdl2-dev) has_command sdl2-config || has_header SDL2/SDL_version.h ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    xvfb) has_command Xvfb ;;
    *) has_command "$1" ;;
  esac
}

install_missing() {
  local package missing=() as_root=()
  for package; do is_installed "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0

  ((EUID == 0)) || as_root=(sudo)
  if ! has_command apt-get || ! has_command "${as_root[0]:-env}"; then
    echo "Please install these first (the names are Debian's): ${missing[*]}" >&2
    return 1
  fi
  echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}" >&2
  # One broken package source need not stop the rest.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build ROOT FOLDER TARGET [CMAKE_OPTION...] builds in ROOT/build/FOLDER, silently unless it fails.
build() {
  local root=$1 folder=$1/build/$2 target=$3 log
  shift 3
  if ! log=$(cmake -S "$root" -B "$folder" "$@" 2>&1 &&
    cmake --build "$folder" --target "$target" --parallel "$(nproc)" 2>&1); then
    echo "$log" >&2
    return 1
  fi
}
