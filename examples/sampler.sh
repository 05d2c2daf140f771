#!/usr/bin/env bash
# Writes the sample job:  examples/sampler.sh > examples/sampler.prn
set -eu

bytes() { printf '%b' "$(printf '\\x%02x' "$@")"; }
esc() { printf '\033%s' "$1" && if (($# > 1)); then bytes "${@:2}"; fi; }
say() { printf '%s' "$1"; }
newline() { printf '\r\n'; }
codes() { for ((code = $1; code <= $2; code++)); do bytes "$code"; done; }
go_to() { esc '$' $(($1 % 256)) $(($1 / 256)); } # in 1/60 inch
label() { esc '!' 0 && say "$1" && go_to 96; }

# band MODE PINS WIDTH INK TOP: one pass of the head over a picture. INK X Y succeeds at each dot.
band() {
    local mode=$1 pins=$2 width=$3 ink=$4 top=$5 x y byte=0 data=()
    for ((x = 0; x < width; x++)); do
        for ((y = top; y < top + pins; y++)); do
            if "$ink" "$x" "$y"; then byte=$((byte * 2 + 1)); else byte=$((byte * 2)); fi
            if ((y % 8 == 7)); then data+=("$byte") && byte=0; fi
        done
    done
    esc '*' "$mode" $((width % 256)) $((width / 256)) "${data[@]}"
}

# A ball of 80 by 80 dots, lit from the upper left and shaded by ordered dither.
dither=(0 8 2 10 12 4 14 6 3 11 1 9 15 7 13 5)
ball() {
    (((2 * $1 - 79) ** 2 + (2 * $2 - 79) ** 2 < 80 ** 2 &&
        (($1 - 27) ** 2 + ($2 - 25) ** 2 + 200) / 170 > dither[$2 % 4 * 4 + $1 % 4]))
}

# What an instrument might plot on 780 by 240 dots: a damped swing between its axes.
swing=()
for ((x = 0, position = 115000, speed = 0; x <= 780; x++)); do
    swing[x]=$((120 - position / 1000))
    speed=$((speed - position / 400 - speed / 150))
    position=$((position + speed))
done
plot() {
    (($1 == 0 || ($2 == 120 && $1 % 12 == 0) || ($2 - swing[$1]) * ($2 - swing[$1 + 1]) <= 0))
}

esc @
esc '!' 32 && say 'Stipplex' && esc '!' 0 && say '  dot-matrix printouts without the printer' && newline
newline

label 'Signs' && codes 0x21 0x3f && newline
label 'Latin' && codes 0x40 0x7e && newline
label 'Cyrillic' && codes 0xc0 0xfe && newline
label 'ESC R 1' && esc R 1 && say 'pRIWET, MIR! ' && codes 0xc1 0xda && bytes 32 0xff && newline
esc R 0 && newline

fox='The quick brown fox jumps over the lazy dog.'
label 'Pica' && say "$fox" && newline
label 'Elite' && esc '!' 1 && say "$fox" && newline
label 'Condensed' && esc '!' 4 && say "$fox" && newline
label 'Double width' && esc '!' 32 && say 'Pica ' && esc '!' 33 && say 'Elite '
esc '!' 36 && say 'Condensed' && newline
label 'Styles' && esc - 1 && say 'Underlined' && esc - 0
say ', E = mc' && esc S 0 && say 2 && esc T && say ', H' && esc S 1 && say 2 && esc T && say O
newline && newline

label 'Images' && say '8-dot' && go_to 216 && say '24-dot' && newline && newline
esc 3 24 # bands touch at a line spacing of 24/180 inch
for ((row = 0; row < 10; row++)); do
    go_to 96 && band 0 8 80 ball $((row * 8))
    go_to 216 && band 39 24 780 plot $((row * 24))
    newline
done
