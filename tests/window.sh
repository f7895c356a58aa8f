#!/usr/bin/env bash
# Plays the real program with a mouse and a keyboard. It needs an X display.
# Usage: window.sh <tessaloo> <the library that holds it before a call into SDL>
set -euo pipefail
program=$1
hold=$2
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
is_held() { [ "$(cut -d ' ' -f 3 "/proc/$1/stat")" = T ]; }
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


# The program must end as a request to end makes it end, with status 1 and one line that says why.
ended_for() { # <the words of its line>
  eventually has_ended $running
  local status=0
  wait $running || status=$?
  [ $status = 1 ] || fail "it ended with status $status for $1; it said: $(cat "$XDG_DATA_HOME/errors")"
  [ "$(grep -c '^tessaloo: ' "$XDG_DATA_HOME/errors")" = 1 ] || fail "not one line for $1"
  ! grep '^held: ' "$XDG_DATA_HOME/errors" || fail "a call that met the loss returned for $1"
  grep -F "tessaloo: $1" "$XDG_DATA_HOME/errors" || fail "no word of $1"
}

# Ends the server of the display that the held program is shown on, lets the program go on, and checks how
# it ended. The server is gone, with every connection to it, before the program may notice.
ends_when_display_goes() { # <the server's process> <the display's name> <the signal that ends the server>
  eventually is_held $running
  kill -"$3" "$1"
  wait "$1" || true
  kill -CONT $running
  ended_for "the connection to the display $2 is lost"
}

# Plays one more shot of the resumed game, holds the program, and ends the display's server.
saved_when_display_goes() { # <the server's process> <the display's name> <the signal> <the moves then stored>
  enter_game 288
  click 100 400
  sleep 1
  kill -STOP $running
  ends_when_display_goes "$@"
  stored "\"hexShootMergeTotalMoves\":$4[,}]" || fail "the game was not saved when the display $2 went away"
}

# An X server of its own, which the test may end; DISPLAY names it, and `server` is its process.
own_display() {
  rm -f "$XDG_DATA_HOME/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$XDG_DATA_HOME/display" 2>/dev/null &
  server=$!
  eventually test -s "$XDG_DATA_HOME/display"
  export DISPLAY=:$(cat "$XDG_DATA_HOME/display")
}
shared_display=$DISPLAY
# The sanitizers' runtime wants to be loaded first, where the holding library must be.
holding=(env LD_PRELOAD="$hold" ASAN_OPTIONS=verify_asan_link_order=0)

echo "Resumed on an X display of its own, one more shot, saved when that display goes away in a wait for input"
own_display
start 2>"$XDG_DATA_HOME/errors"
saved_when_display_goes $server "$DISPLAY" TERM 4

echo "Resumed on an X display of its own, one more shot, saved when it crashes while a frame is shown"
own_display
cue=$XDG_DATA_HOME/hold
start "${holding[@]}" HOLD_BEFORE=SDL_GL_SwapWindow HOLD_WHEN="$cue" 2>"$XDG_DATA_HOME/errors"
enter_game 288
click 100 400
touch "$cue"
ends_when_display_goes $server "$DISPLAY" KILL
stored '"hexShootMergeTotalMoves":5[,}]' || fail "the game was not saved when the display crashed in a frame"

echo "Started on an X display of its own that crashes at each step of the start, it ends with its one line"
# The last one has the driver fault where the display's answer would have been.
for held in SDL_CreateWindow SDL_GL_CreateContext SDL_SetWindowIcon SDL_GL_SwapWindow "SDL_GL_CreateContext fault"; do
  read -r call then <<<"$held"
  own_display
  "${holding[@]}" HOLD_BEFORE="$call" HOLD_THEN="$then" "$program" 2>"$XDG_DATA_HOME/errors" &
  running=$!
  ends_when_display_goes $server "$DISPLAY" KILL
done

echo "A fault with the display still there is no lost display"
own_display
(
  ulimit -c 0
  exec "${holding[@]}" HOLD_BEFORE=SDL_SetWindowIcon HOLD_THEN=fault "$program" 2>"$XDG_DATA_HOME/errors"
) &
running=$!
eventually is_held $running
kill -CONT $running
eventually has_ended $running
if wait $running; then fail "it ended well after a fault"; fi
! grep -F 'is lost' "$XDG_DATA_HOME/errors" || fail "a fault of its own was taken for a lost display"
kill -TERM $server
wait $server || true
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
saved_when_display_goes $compositor tessaloo-test TERM 6

# The box that tells why the program ends waits for the player, but a request to end ends it, and the box
# with every process that shows it.
session=$(ps -o sid= $$)
box_is_gone() { # the other copy that runs, if any, aside
  ! windows | grep -qx "$box" && [ -z "$(pgrep -x -s "$session" tessaloo | grep -vx "${first:-0}")" ]
}
ends_with_its_box() { # <the request to end> <the words of its line>
  eventually shows_new_box
  kill -"$1" $running
  ended_for "$2"
  eventually box_is_gone
}

echo "The window destroyed or its connection killed from outside, the game is saved and the box heeds a request to end"
moves=6
for outside in "windowclose TERM the display $DISPLAY refused a request: BadWindow" \
  "windowkill HUP the connection to the display $DISPLAY is lost"; do
  read -r action request words <<<"$outside"
  start 2>"$XDG_DATA_HOME/errors"
  enter_game 288
  click 400 400
  sleep 1
  before=$(windows)
  xdotool "$action" "$window"
  ends_with_its_box "$request" "$words"
  moves=$((moves + 1))
  stored "\"hexShootMergeTotalMoves\":$moves[,}]" || fail "the game was not saved on $action"
done

echo "A start refused because another copy runs ends with its box on a request to end"
start
first=$running
before=$(windows)
"$program" 2>"$XDG_DATA_HOME/errors" &
running=$!
ends_with_its_box TERM "another copy is already running on "
kill -TERM $first
wait $first || fail "the first copy did not quit cleanly"
