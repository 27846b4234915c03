#!/usr/bin/env bash
# Has a copy of the driver, given as $1, play with baked rooms of its own that are damaged one bit at a time: each error
# names the room's file, and no damaged byte reaches the output as it is.
set -euo pipefail
drive=$1
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }

# The driver finds the assets beside itself, so a copy of it sees these rooms and the rest of the real assets.
baked=$(cd "$(dirname "$drive")" && pwd)/assets
program=$scratch/program
rooms=$program/assets/rooms
mkdir -p "$rooms"
cp "$drive" "$program/qp-drive"
for asset in "$baked"/*; do [[ $(basename "$asset") == rooms ]] || ln -s "$asset" "$program/assets/"; done
ln -s "$baked"/rooms/* "$rooms/"

# Where the bytes first appear in a file.
offset() { LC_ALL=C grep -obUaF "$2" "$1" | head -n 1 | cut -d: -f1; }
# A damaged copy of the room, with one bit flipped at the offset.
damage() {
    local room=$1 at=$2 bit=$3 byte
    cp --remove-destination "$baked/rooms/$room.room" "$rooms/$room.room"
    byte=$(od -An -tu1 -j "$at" -N1 "$rooms/$room.room" | tr -d ' ')
    printf "\\$(printf '%03o' $((byte ^ (1 << bit))))" | dd of="$rooms/$room.room" bs=1 seek="$at" conv=notrunc status=none
}
# Plays the room, which must fail with one error, holding the words, after that many frames.
expect() {
    local words=$1 frames=$2 output
    shift 2
    ! output=$("$program/qp-drive" --frames 60 "$@" 2>&1) || fail "success with $* in a damaged room"
    [[ $(grep -c '^error in frame' <<<"$output") == 1 && $output == *"$words"* ]] ||
        fail "not one error, of '$words', with $*: $output"
    [[ $(tail -n 1 <<<"$output") == *"\"frames\":$frames,"* ]] || fail "not $frames frames with $*: $output"
    ! LC_ALL=C grep -q '[^[:print:][:space:]]' <<<"$output" || fail "raw bytes with $*: $output"
}

# The boot room places its sound controller under a damaged name: the game is stopped before it runs on without it.
damage gameInit $(($(offset "$baked/rooms/gameInit.room" game_sound) + 4)) 7
expect 'gameInit.room: places the unknown kind \"game\\xdfsound\"' 0
ln -sf "$baked/rooms/gameInit.room" "$rooms/"

# A background controller whose width of 0 becomes a sliver, as if the author had drawn it as a shape. The placement is
# its id, kind, name, layer and five numbers before the width.
kind=$(offset "$baked/rooms/fireAct1.room" oBGController)
name=$(od -An -tu4 -j $((kind + 13)) -N4 "$baked/rooms/fireAct1.room" | tr -d ' ')
damage fireAct1 $((kind + 13 + 4 + name + 4 + 5 * 8 + 7)) 0
expect 'fireAct1.room: oBGController is drawn as a shape, but starts without a mask' 60 --room fireAct1
