#!/usr/bin/env bash
# Starts the game, given as $1, with one of the tables that it ships broken in each way, and expects it to stop at
# once with one line that names the table and what is wrong with it. A table that still reads, but lacks rows that the
# game asks for, is as broken as one that cannot be read.
set -euo pipefail
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

fail() { echo "FAILED: $1" >&2; exit 1; }

# break TABLE HOW REASON
break_and_start() {
    local table=$1 how=$2 reason=$3 copy=$scratch/$2
    mkdir -p "$copy/assets/data"
    cp "$game" "$copy/"  # beside a copy of the program, since it finds its assets beside itself
    for part in "$(dirname "$game")"/assets/*; do
        [[ $(basename "$part") == data ]] || ln -s "$part" "$copy/assets/"
    done
    cp "$(dirname "$game")"/assets/data/*.csv "$copy/assets/data/"
    local broken=$copy/assets/data/$table shipped
    shipped=$(dirname "$game")/assets/data/$table
    rm "$broken"
    case $how in
        missing) ;;
        empty) : >"$broken" ;;
        cut) head -c 13 "$shipped" >"$broken" ;;
        without-the-intro) grep -v '^CUT_Intro,' "$shipped" >"$broken" ;;
        pipe) mkfifo "$broken" ;;
        endless) ln -s /dev/zero "$broken" ;;
        huge) head -c $((3 << 20)) /dev/zero | tr '\0' x >"$broken" ;;
    esac

    local status=0
    XDG_DATA_HOME=$scratch/saves SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        timeout 20 "$copy/$(basename "$game")" 2>"$copy/said" >/dev/null || status=$?
    [[ $status == 1 ]] || fail "$table $how: the game ended with $status"
    local lines
    lines=$(grep -c '^QuellanPyxa: ' "$copy/said") || true
    [[ $lines == 1 ]] || fail "$table $how: $lines lines of explanation"
    grep -q "^QuellanPyxa: .*/$table: $reason\$" "$copy/said" || fail "$table $how: $(grep '^QuellanPyxa' "$copy/said")"
}

break_and_start Credits.csv missing "No such file or directory"
break_and_start Credits.csv pipe "not a regular file"
break_and_start Dialogue.csv endless "not a regular file"
break_and_start Dialogue.csv huge "larger than 1 MB"
break_and_start Dialogue.csv empty "has no row for .* and [0-9]* more"
break_and_start Dialogue.csv cut "has no row for .* and [0-9]* more"
break_and_start Dialogue.csv without-the-intro "has no row for CUT_Intro"
