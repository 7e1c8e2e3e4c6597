# Runs a program on a virtual X display and drives it as a user would: windows are found
# by their exact titles and get keys through the window manager's focus. Sourced by the
# real-window test and the screenshot script; needs Xvfb, openbox, xdotool,
# xprop and xwininfo.

# Starts Xvfb on a free display (of size $X11_SCREEN, 1024x768x24 unless set) with openbox
# on it, exports DISPLAY, and stops both when the calling shell exits.
x11_start() {
  local ready number
  ready=$(mktemp -u)
  mkfifo "$ready"
  Xvfb -displayfd 3 -screen 0 "${X11_SCREEN:-1024x768x24}" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  x11_server=$!
  trap x11_stop EXIT
  read -r -t 30 number <"$ready" || true
  rm -f "$ready"
  [ -n "${number:-}" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$number"
  openbox >/dev/null 2>&1 &
  x11_wm=$!
  x11_until "openbox to manage the display" \
    eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}

x11_stop() {
  kill "${x11_wm:-}" "${x11_server:-}" 2>/dev/null || true
  wait 2>/dev/null || true
}

# Runs the command until it succeeds; fails after 30 seconds, naming what it waited for.
x11_until() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "timed out waiting for $what" >&2
      return 1
    fi
    sleep 0.1
  done
}

# The ids of the visible windows titled exactly $1. (xdotool's --name is a regular
# expression that ignores case, so "Quorel" would also find the hidden "quorel".)
x11_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
  done
  return 0
}

# Whether the window is shown; a window without a title counts too.
x11_visible() {
  xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Waits for a visible window titled $1 that is none of the ids that follow, gives it the
# focus and prints its id.
x11_wait_window() {
  local title=$1
  shift
  x11_found=
  x11_until "a window titled \"$title\"" x11_find_new "$title" "$@" || return 1
  x11_focus "$x11_found" || return 1
  echo "$x11_found"
}

x11_find_new() {
  local title=$1 id
  shift
  for id in $(x11_windows "$title"); do
    [[ " $* " == *" $id "* ]] || { x11_found=$id; return 0; }
  done
  return 1
}

# Waits until the window is no longer shown.
x11_wait_hidden() {
  x11_until "window $1 to close" eval "! x11_visible $1"
}

# Gives the window the focus and waits until it has it. Asked again until then: a window
# of wine's that its own chooser has just left takes no focus for a moment.
x11_focus() {
  x11_until "the focus on window $1" eval "xdotool windowactivate $1 2>/dev/null || xdotool windowfocus $1;
    sleep 0.1; [ \"\$(xdotool getwindowfocus)\" = $1 ]"
}

# Gives the window the focus back and types keys into it.
x11_keys() {
  local id=$1
  shift
  x11_focus "$id" || return 1
  xdotool key --delay 50 "$@"
}

# Clicks the close box in the title bar that openbox draws above the window.
x11_close_box() {
  local x y w top
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4}
                                  /Width:/ {print "w=" $2}')"
  top=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//' | cut -d, -f3)
  xdotool mousemove --sync $((x + w - 11)) $((y - top / 2)) click 1
}

# Double-clicks a place of the window, given in the window's own coordinates.
x11_double_click() {
  xdotool mousemove --window "$1" --sync "$2" "$3" click --repeat 2 --delay 80 1
}

# Waits up to 30 seconds for the process to end and returns its exit status.
x11_wait_exit() {
  x11_until "process $1 to end" eval "! kill -0 $1 2>/dev/null"
  wait "$1"
}
