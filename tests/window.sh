#!/usr/bin/env bash
# Plays the real program with a mouse and a keyboard. It needs an X display. Usage: window.sh <tessaloo>
set -euo pipefail
program=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME TESSALOO_SCREEN=480x800@240 SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
store=$XDG_DATA_HOME/Tessaloo/QuorlentTessaloo.json
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
  echo "FAILED: $*"
  cat "$store" 2>/dev/null
  exit 1
}

eventually() {
  for _ in $(seq 300); do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "$*"
}

has_ended() { ! kill -0 "$1" 2>/dev/null; }
stored() { grep -qsE "$1" "$store"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
shows() { # <x> <y> <colour>
  import -silent -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | grep -q "#$3"
}
shows_menu() { shows 470 790 13A538; }

start() { # [a command to start it with]
  "$@" "$program" &
  running=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tessaloo$')
  eventually shows_menu
  xdotool windowfocus --sync "$window"
}

# The first game of the menu is a Shoot game, in which any click is a move.
enter_game() { # <x of the overlay's button>
  click 240 200
  eventually shows 10 400 134[34]8[789]
  click "$1" 464
  eventually shows 10 400 042745
  sleep 1
}

windows() { xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Tessaloo".*/\1/p' | sort; }
# Whether a Wayland compositor shows its screen in a window of this display; `window` is then that window.
shows_compositor() {
  window=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n 1)
  [ -n "$window" ]
}
# Whether a window named as the program's has come since `before` was taken; `box` is then that window.
shows_new_box() {
  box=$(comm -13 <(echo "$before") <(windows) | head -n 1)
  [ -n "$box" ]
}

# The program must stop with one line on standard error and, where it has a display, the same words in a
# message box, which is closed here as a player would close it.
refuses() { # <expected words> <environment>...
  before=$(windows)
  env "${@:2}" "$program" 2>"$XDG_DATA_HOME/errors" &
  local refusing=$!
  if env "${@:2}" xdpyinfo >/dev/null 2>&1; then
    eventually shows_new_box
    xdotool windowfocus --sync "$box" key Return
  fi
  if wait "$refusing"; then fail "it started with ${*:2}"; fi
  [ "$(grep -c '' "$XDG_DATA_HOME/errors")" = 1 ] || fail "not one line for ${*:2}"
  grep -F "tessaloo: $1" "$XDG_DATA_HOME/errors" || fail "no word of $1"
}

refuses 'TESSALOO_SCREEN' TESSALOO_SCREEN=big
refuses 'there is no display to open a window on' -u DISPLAY
refuses "the display $DISPLAY refused the connection: " XAUTHORITY=/nonexistent
absent=0
while [ -e "/tmp/.X11-unix/X$absent" ]; do absent=$((absent + 1)); done
refuses "the display :$absent could not be opened (SDL: x11 not available)" DISPLAY=:$absent

echo "A new game, one shot, saved by hand"
start
refuses 'another copy is already running on '
enter_game 192
click 100 400
sleep 1
click 386 32
eventually stored '"hexShootMergeTotalMoves":1[,}]'
xdotool key Escape
eventually shows_menu
xdotool key Escape
wait $running || fail "Escape on the menu did not quit cleanly"

echo "Resumed with automatic saving, one more shot, saved by quitting"
sed -i 's/"_autoSave":0/"_autoSave":1/' "$store"
start
enter_game 288
click 400 400
sleep 1
kill -TERM $running
wait $running || fail "the program did not quit cleanly"
stored '"hexShootMergeTotalMoves":2[,}]' || fail "the resumed game was not saved"

echo "Resumed once more, one more shot, saved when the terminal hangs up"
start
enter_game 288
click 400 400
sleep 1
kill -HUP $running
wait $running || fail "the program did not quit cleanly on a hang-up"
stored '"hexShootMergeTotalMoves":3[,}]' || fail "the game was not saved on a hang-up"

echo "Started as nohup starts it, a hang-up leaves it running"
start nohup
kill -HUP $running
sleep 1
kill -0 $running 2>/dev/null || fail "a hang-up ended it, though hang-ups were to be ignored"
shows_menu || fail "the menu is gone after an ignored hang-up"
kill -TERM $running
wait $running || fail "the program did not quit cleanly"

echo "Started with closed standard streams, it opens them on /dev/null before any file of its own"
for closed in "0 1" 2; do
  start sh -c "exec \"\$0\" $(printf '%s>&- ' $closed)"
  for stream in $closed; do
    opened=$(readlink "/proc/$running/fd/$stream")
    [ "$opened" = /dev/null ] || fail "standard stream $stream, closed at start, is $opened"
  done
  kill -TERM $running
  wait $running || fail "the program did not quit cleanly with $closed closed"
done

# Plays one more shot of the resumed game, ends the server of the display it is shown on, and checks that
# the program ended as a request to end makes it end, with a line that says why.
saved_when_display_goes() { # <the server's process> <the display's name> <the moves then stored>
  enter_game 288
  click 100 400
  sleep 1
  # The server is gone, with every connection to it, before the program may notice.
  kill -STOP $running
  kill -TERM "$1"
  wait "$1" || true
  kill -CONT $running
  eventually has_ended $running
  if wait $running; then fail "the program ended well though the display $2 went away"; fi
  stored "\"hexShootMergeTotalMoves\":$3[,}]" ||
    fail "the game was not saved when the display $2 went away; it said: $(cat "$XDG_DATA_HOME/errors")"
  [ "$(grep -c '^tessaloo: ' "$XDG_DATA_HOME/errors")" = 1 ] || fail "not one line when the display $2 went away"
  grep -F "tessaloo: the connection to the display $2 is lost" "$XDG_DATA_HOME/errors" ||
    fail "no word of the lost display $2"
}

echo "Resumed on an X display of its own, one more shot, saved when that display goes away"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$XDG_DATA_HOME/display" 2>/dev/null &
server=$!
eventually test -s "$XDG_DATA_HOME/display"
shared_display=$DISPLAY
export DISPLAY=:$(cat "$XDG_DATA_HOME/display")
start 2>"$XDG_DATA_HOME/errors"
saved_when_display_goes $server "$DISPLAY" 4
export DISPLAY=$shared_display

echo "Resumed on a Wayland compositor, one more shot, saved when the compositor ends"
# The compositor shows its one screen in a window of this display, and the game fills that screen.
XDG_RUNTIME_DIR=$XDG_DATA_HOME/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
weston --backend=x11-backend.so --shell=kiosk-shell.so --no-config --idle-time=0 --width=480 --height=800 \
  --socket=tessaloo-test >"$XDG_DATA_HOME/compositor" 2>&1 &
compositor=$!
eventually test -S "$XDG_RUNTIME_DIR/tessaloo-test"
eventually shows_compositor
env -u DISPLAY WAYLAND_DISPLAY=tessaloo-test SDL_VIDEODRIVER=wayland "$program" 2>"$XDG_DATA_HOME/errors" &
running=$!
eventually shows_menu
saved_when_display_goes $compositor tessaloo-test 5
