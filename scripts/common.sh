# Sourced by the other scripts: the packages they need, and how a build folder is set up.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev xvfb xauth xdotool openbox x11-utils
               gnumeric pcb-rnd-core pcb-rnd-import-net)
bench_packages=(libgtest-dev libgmock-dev libbenchmark-dev)
# libFuzzer comes with clang's runtime; llvm names the lines of a fault's stack. Clang 14, Debian's
# default, rejects some of our ranges.
fuzz_packages=(clang-16 libclang-rt-16-dev llvm-16)
fuzz_compiler=clang++-16
fuzz_symbolizer=/usr/lib/llvm-16/bin/llvm-symbolizer

# need PACKAGE...: installs the Debian packages that are missing.
need() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Please see that its counterparts of these are installed:" >&2
    echo "  $*" >&2
    return
  fi
  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [OPTION...]: warnings are errors when CI is set.
configure() {
  cmake -S "$root" -B "$1" -G Ninja --log-level=WARNING \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-false}" "${@:2}"
}
