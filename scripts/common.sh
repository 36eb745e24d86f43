# Sourced by scripts/run, test, gallery and fuzz from the repository's root.
# QV_JOBS: how many compile jobs and test programs run at once, all cores when unset.
QV_JOBS="${QV_JOBS:-$(nproc)}"
if ! [[ "$QV_JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "$(basename "$0"): QV_JOBS must be a whole number above 0, not \"$QV_JOBS\"" >&2
  exit 2
fi
export QV_JOBS

# The one release build with tests: the desktop host's run, the road and the gallery share it.
RELEASE_BUILD=build/release

configure_release() {
  cmake -S . -B "$RELEASE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=ON > /dev/null
}
