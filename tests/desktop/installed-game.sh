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
    cat "${log:-game.log}" 2>/dev/null || true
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

# Answers the window of the message box with the title given, by default the one that says why the game does not
# start.
find_box() {
    local window title=${1:-铃铛酒店无法启动}
    # xdotool does not match the box's title by name.
    for window in $(xdotool search --class '.*'); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$title" ] && echo "$window" && return 0
    done
    return 1
}

# Runs the game, which must refuse to start: it shows a box, which a player closes, and then it exits as the terminal
# says. The terminal's text goes to failure.log.
refused_with_box() {
    "$@" >failure.log 2>&1 &
    local pid=$! box
    box=$(eventually find_box) || { kill $pid; fail "no box says why the game does not start: $*"; }
    # A key that comes before a busy desktop has given the box its focus is lost: the player presses it again.
    eventually press_return_until exited $pid || { kill $pid; fail "the box does not close: $*"; }
    ! wait $pid || fail "the game starts: $*"
    eventually box_gone || fail "the box stays after it is closed"
}

exited() {
    ! kill -0 "$1" 2>/dev/null
}

shows_window() {
    xdotool search --onlyvisible --pid "$1" >/dev/null
}

box_gone() {
    ! find_box "$@" >/dev/null
}

# Presses Return in the box, and answers whether the condition that follows holds half a second later. Every other
# time the player clicks the box's one button instead, in the middle of its bottom row, as a desktop may give the box
# no key.
press_return_until() {
    # A box that another one follows is pressed in turn.
    local next
    next=$(find_box ${title:+"$title"}) && box=$next
    presses=$((${presses:-0} + 1))
    if [ $((presses % 2)) = 1 ]; then
        xdotool key --window "$box" Return 2>/dev/null || true
    else
        local width height
        eval "$(xdotool getwindowgeometry --shell "$box" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=' | tr A-Z a-z)"
        [ -n "${width:-}" ] && xdotool mousemove --window "$box" $((width / 2)) $((height - 26)) click 1 2>/dev/null
    fi
    sleep 0.5
    "$@"
}

# What a player would see where the game does not go on: whether the box and the game are still there.
seen() {
    if box_gone "$@"; then echo "the box is closed"; else echo "the box is still open"; fi
    box_gone || echo "a box says that the game cannot start"
    if exited $pid; then echo "the game has exited"; else echo "the game runs, without a window"; fi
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

# A save that cannot be read is set aside and told in a box; once the player closes it, the game plays on anew.
damaged=$scratch/damaged
mkdir "$damaged"
head -c 4096 /dev/urandom >garbage.db
cp garbage.db "$damaged/preferences.db"
log=damaged.log
$game --profile "$damaged" >$log 2>&1 &
pid=$!
title=铃铛酒店的存档已损坏
box=$(eventually find_box "$title") || fail "no box says that the save cannot be read"
! xdotool search --onlyvisible --pid $pid >/dev/null || fail "the game's window opens before the box is closed"
eventually press_return_until shows_window $pid ||
    fail "the game does not go on after the box: $(seen "$title" | paste -sd ';' | sed 's/;/; /')"
cmp -s garbage.db "$damaged/preferences.db.damaged-1" || fail "the damaged save is not kept as it was"
kill -TERM $pid
wait $pid || fail "the game does not close cleanly after a damaged save"
echo "1 passed, 0 failed"
