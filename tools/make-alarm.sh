#!/usr/bin/env bash
# Synthesises assets/alarm.wav with sox: a soft rising chime of four bell
# notes (C5, E5, G5, C6), each a sine with a quieter octave partial, a gentle
# attack and a long fading tail, 2.5 seconds in all, 16-bit mono at 22050 Hz,
# peaking at -6 dBFS. Dither is off, so a rerun gives the same bytes.
# Usage: tools/make-alarm.sh   (needs the Debian package sox)
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/assets/alarm.wav"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sox=(sox -D -R --no-show-progress)
rate=22050
i=0
for note in 523.25:0.00 659.25:0.30 783.99:0.60 1046.50:0.90; do
  freq=${note%%:*}
  start=${note##*:}
  octave=$(awk -v f="$freq" 'BEGIN { print f * 2 }')
  "${sox[@]}" -n -r $rate -c 1 -b 16 -e signed "$work/f$i.wav" synth 1.6 sine "$freq" vol 0.8
  "${sox[@]}" -n -r $rate -c 1 -b 16 -e signed "$work/o$i.wav" synth 1.6 sine "$octave" vol 0.2
  "${sox[@]}" -m "$work/f$i.wav" "$work/o$i.wav" "$work/n$i.wav" \
    fade h 0.02 fade l 0 1.6 1.5 pad "$start" 0
  i=$((i + 1))
done
"${sox[@]}" -m "$work"/n0.wav "$work"/n1.wav "$work"/n2.wav "$work"/n3.wav \
  -r $rate -c 1 -b 16 -e signed "$work/mix.wav" trim 0 2.5 fade t 0 2.5 0.15 norm -6
cp "$work/mix.wav" "$out"
