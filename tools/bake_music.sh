#!/usr/bin/env bash
# Bakes one music score into an Ogg Vorbis file: the score becomes MIDI (score_to_midi.py),
# fluidsynth plays it with a General MIDI soundfont, sox softens the last seconds so the
# track ends gently, brings it to one loudness and encodes it at the mixer's 48 kHz, so the
# game can stream it while it plays instead of converting it whole at load.
# Usage: bake_music.sh SCORE OUT.ogg PYTHON SOUNDFONT
set -euo pipefail
score="$1"
out="$2"
python="$3"
soundfont="$4"
# Every track sits at this average (RMS) level; peaks stay below -2 dBFS (the encoder adds a little).
target_rms=-20
fade_out=2.5
mkdir -p "$(dirname "$out")"
tmpdir="$(mktemp -d)"
trap 'rm -rf "$tmpdir"' EXIT
here="$(dirname "$0")"

"$python" "$here/score_to_midi.py" "$score" "$tmpdir/score.mid"
fluidsynth -n -i -q -r 48000 -g 0.5 -T wav -F "$tmpdir/raw.wav" "$soundfont" "$tmpdir/score.mid" >/dev/null
[ -s "$tmpdir/raw.wav" ] || { echo "bake_music: fluidsynth wrote nothing for $score" >&2; exit 1; }
# The renderer runs on past the last sound: cut that silence, then fade the release out.
sox -q "$tmpdir/raw.wav" "$tmpdir/cut.wav" rate 48000 channels 2 reverse silence 1 0.05 -70d reverse
sox -q "$tmpdir/cut.wav" "$tmpdir/soft.wav" fade q 0.02 -0 "$fade_out"

level() { sox "$tmpdir/soft.wav" -n stats 2>&1 | awk -v key="$1" '$0 ~ "^" key {print $NF; exit}'; }
rms="$(level "RMS lev dB")"
peak="$(level "Pk lev dB")"
gain="$(awk -v t="$target_rms" -v r="$rms" -v p="$peak" 'BEGIN {
  g = t - r; if (p + g > -2) g = -2 - p; printf "%.2f", g }')"
sox -q "$tmpdir/soft.wav" -C 3 "$out" gain "$gain"
[ -s "$out" ] || { echo "bake_music: $score wrote no $out" >&2; exit 1; }
