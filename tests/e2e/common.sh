# What the scripts that run the built program share, sourced once `quorel` names the
# program and `emulator` the array that runs it (empty to run it natively): the program
# run as from a console, a path as the program reads it, a run's exit status with its
# output in "$work", and a failure.

if [ ${#emulator[@]} -gt 0 ]; then
  native_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; } # wine's Z: is the root folder
  run() { "${emulator[@]}" "$quorel" "$@"; }
else
  native_path() { printf '%s' "$1"; }
  run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quorel" "$@"; } # no display needed
fi
# The status of a run whose standard output and error land in "$work/out" and "$work/err".
status_of() { local status=0; run "$@" >"$work/out" 2>"$work/err" || status=$?; echo "$status"; }
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
