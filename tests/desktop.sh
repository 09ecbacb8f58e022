#!/usr/bin/env bash
# desktop.sh PROGRAM_DIR CASE runs a real executable as a user would: from an empty folder, with the
# shipped data, on a private X display. It waits for conditions, never for a fixed time.
set -euo pipefail

# For each case: the program, then its steps. A step is one of the functions below, with its
# argument after a colon.
declare -A CASES=(
  [GYROSCAN]="GYROSCAN motion end:space"
  [LENSPIN]="LENSPIN picture key:1 key:Return motion end:Escape"
  [TWIRLS]="TWIRLS picture key:x key:BackSpace key:0 key:KP_Enter motion end:Up"
  [KALEIDOS]="KALEIDOS motion end:F1"
  [GOOWARPS]="GOOWARPS motion end:Return"
  [RIPPLERS]="RIPPLERS motion end:space"
  [WOBBLERS]="WOBBLERS motion end:space"
  [NEBULOUS]="NEBULOUS motion end:space"
  [LAVALENS]="LAVALENS motion end:space"
  [GELFLOWS]="GELFLOWS motion key:shift key:ctrl key:alt motion end:space"
  [QUARTETS]="QUARTETS motion key:space motion end:space"
  [BANDWAVE]="BANDWAVE picture key:space motion key:c key:x motion end:Escape"
  [FLAMEBOX]="FLAMEBOX motion end:space"
  [INFERNO]="INFERNO motion end:space"
  [EMBOSSER]="EMBOSSER picture key:2 key:Return key:k motion end:q"
  [SWIRLPOT]="SWIRLPOT motion end:space"
  [RINGTUBE]="RINGTUBE motion end:space"
  [BEACONER]="BEACONER motion end:space"
  [ORBITALS]="ORBITALS motion key:w key:space motion key:space motion end:Q"
  [SHOWREEL]="SHOWREEL motion key:a motion key:a motion key:a motion key:a motion end:a"
  [TOOT]="TOOT picture sound end:space heard_to_the_end printed:Listen"
  [interrupted]="LENSPIN picture signal:INT printed:Vsync"
  [terminated]="TOOT sound signal:TERM"
  [resized]="LAVALENS motion resize:1 resize:333 motion end:space"
  [no_sound_device]="TOOT printed:Bye"
  [no_display]="GYROSCAN refused:display"
)
readonly PATIENCE_S=120

fail() {
  echo "$case_name: $*" >&2
  cat "$work/stderr" >&2
  exit 1
}

is_running() { kill -0 "$program_pid" 2>/dev/null; }
has_ended() { ! is_running; }

# wait_for DESCRIPTION CONDITION...
wait_for() {
  local deadline=$((SECONDS + PATIENCE_S))
  until "${@:2}"; do
    is_running || "${@:2}" || fail "ended before $1"
    ((SECONDS < deadline)) || fail "gave up waiting for $1"
    sleep 0.05
  done
}

# Xvfb keeps its screen in a file, whose last bytes are the pixels. Black is all zeros.
screen() { tail -c $((640 * 480 * 4)) "$work/Xvfb_screen0"; }
is_lit() { (($(screen | tr -d '\0' | wc -c) > 0)); }
has_moved() {
  pictures[$(screen | cksum)]=seen
  ((${#pictures[@]} >= 8))
}
find_window() { window=$(xdotool search --onlyvisible --name "^$program\$" 2>/dev/null); }
heard_bytes() { tr -d '\200' <"$work/sound.raw"; }
is_sounding() { [[ -e $work/sound.raw ]] && (($(heard_bytes | wc -c) > 10000)); }
press_unless_ended() { has_ended || ! key "$1"; }

expect_exit_code() {
  wait_for "the end" has_ended
  local code=0
  wait "$program_pid" || code=$?
  ((code == $1)) || fail "exit code $code"
}

# The steps.

picture() {
  wait_for "the window" find_window
  wait_for "a picture" is_lit
  xdotool windowfocus --sync "$window"
}

motion() {
  picture
  local -A pictures=()
  wait_for "the picture to move" has_moved
}

key() { xdotool key "$1"; }
resize() { xdotool windowsize --sync "$window" "$1" "$1"; }
sound() { wait_for "sound" is_sounding; }

# Some programs need a key more than once: to get past their report, or to cut their pauses short.
end() {
  is_running || fail "ended before it was asked to"
  wait_for "the end" press_unless_ended "$1"
}

signal() { kill "-$1" "$program_pid"; }

# The last sound ends in a 0, sent four times.
heard_to_the_end() { (($(heard_bytes | tail -c 4 | tr -d '\0' | wc -c) == 0)) || fail "sound cut off"; }

printed() { wait_for "the text $1" grep -q "$1" "$work/stdout"; }

refused() {
  expect_exit_code 1
  [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q "$1" "$work/stderr" || fail "no clear message"
  exit 0
}

start_display() {
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 640x480x24 -fbdir "$work" -nocursor -noreset -nolisten tcp \
    3>"$work/display" 2>/dev/null &
  read -r number <"$work/display"
  export DISPLAY=:$number
}

clean_up() {
  jobs -p | xargs -r kill 2>/dev/null || true
  wait
  rm -rf "$work"
}

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: Xvfb and xdotool are needed"
  exit 77
fi

program_dir=$1
case_name=$2
read -r program steps <<<"${CASES[$case_name]}"
work=$(mktemp -d)
trap clean_up EXIT
mkdir "$work/folder"
touch "$work/stdout" "$work/stderr"

unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR XMODIFIERS SDL_VIDEODRIVER
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw
[[ $case_name == no_sound_device ]] && SDL_DISKAUDIOFILE=$work/nowhere/sound.raw
[[ $case_name == no_display ]] || start_display

(cd "$work/folder" && exec "$program_dir/$program") >"$work/stdout" 2>"$work/stderr" &
program_pid=$!

for step in $steps; do "${step%%:*}" "${step#*:}"; done

expect_exit_code 0
[[ ! -s $work/stderr ]] || fail "wrote to standard error"
[[ -z $(ls -A "$work/folder") ]] || fail "left a file behind"
[[ $program == TOOT || ! -e $work/sound.raw ]] || fail "opened the sound device"
