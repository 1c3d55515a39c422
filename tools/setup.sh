# Shared by ./play and ./test: installs what is missing, configures and builds.
# Sourced, not run; expects QM_ROOT to be set.

QM_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libpng-dev libvorbis-dev fonts-dejavu-core fonts-noto-core fonts-noto-color-emoji
  xvfb xauth
)

# Only ./test --fuzz needs these: clang and its libFuzzer and sanitizer runtimes.
QM_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

qm_install_packages() {
  local missing=()
  local p
  for p in "${QM_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null >/dev/null || return 1
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >/dev/null || return 1
}

qm_build() {
  local build="$QM_ROOT/build"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$QM_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || return 1
  fi
  local out rc=0
  out=$(cmake --build "$build" -- --quiet 2>&1) || rc=$?
  # Quiet when there was nothing to do.
  [ -n "$out" ] && printf '%s\n' "$out" | grep -v '^ninja: no work to do' || true
  return "$rc"
}
