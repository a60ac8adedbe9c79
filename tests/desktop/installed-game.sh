#!/usr/bin/env bash
# Installs the build in $1 and uses the game from there as a person would. Run it under an X server.
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
# Started from a folder that has nothing of the game in it, it must find its content from its own place.
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
export XDG_DATA_HOME=$scratch/home SDL_AUDIODRIVER=no-such-card
game=$scratch/usr/bin/bellhop

fail() {
    echo "FAILED: $1"
    cat game.log 2>/dev/null || true
    exit 1
}

# Repeats a command until it succeeds, for half a minute at most.
eventually() {
    for _ in $(seq 60); do
        "$@" && return 0
        sleep 0.5
    done
    return 1
}

# Waits for the message box that says why the game does not start, and answers its window.
find_box() {
    local window
    # xdotool does not match the box's title by name.
    for window in $(xdotool search --class '.*'); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = '铃铛酒店无法启动' ] && echo "$window" && return 0
    done
    return 1
}

# Runs the game, which must refuse to start: it shows a box, which a player closes, and then it exits as the terminal
# says. The terminal's text goes to failure.log.
refused_with_box() {
    "$@" >failure.log 2>&1 &
    local pid=$! box
    box=$(eventually find_box) || { kill $pid; fail "no box says why the game does not start: $*"; }
    xdotool key --window "$box" Return
    ! wait $pid || fail "the game starts: $*"
    ! find_box >/dev/null || fail "the box stays after it is closed"
}

entry=$scratch/usr/share/applications/bellhop.desktop
[ -f "$entry" ] || fail "no desktop entry is installed"
grep -qx 'Exec=bellhop' "$entry" || fail "the desktop entry does not start the installed game"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -s "$scratch/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon is not installed"

message=$(env -u DISPLAY -u WAYLAND_DISPLAY $game 2>&1) && fail "the game starts without a display"
grep -qi display <<<"$message" || fail "a missing display is not explained: $message"

echo '<fontconfig/>' >no-fonts.conf
refused_with_box env FONTCONFIG_FILE=$PWD/no-fonts.conf $game
grep -q fonts-noto-cjk failure.log || fail "a missing font is not explained: $(cat failure.log)"

$game >game.log 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid $pid) || fail "no window opens"
refused_with_box $game
grep -q "in use" failure.log || fail "a second game on the same profile is not explained: $(cat failure.log)"
# With a driver that draws nowhere, as in tools and tests, nothing waits for a player.
timeout 20 env SDL_VIDEODRIVER=dummy $game 2>/dev/null && fail "a second game starts on the same profile"
[ $? = 1 ] || fail "a game without a desktop waits for a player to close a box"

# In a window wider than 16:9 the consent's green button lies here; once it is pressed, the choice is in the save.
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 2560 1080
consent() {
    xdotool mousemove --window "$window" 1480 816 click 1
    grep -qs yinsixieyi "$XDG_DATA_HOME"/bellhop/*
}
eventually consent || fail "a click does not reach the consent's button"

kill -TERM $pid
wait $pid || fail "the game does not close cleanly"
! grep -v -i 'sound' game.log | grep -q '^error' || fail "the game logged an error"
echo "1 passed, 0 failed"
