#!/usr/bin/env bash
# Bakes one sound recipe into a WAV file with sox.
# A recipe is a list of sox command lines (without "sox"); "#" starts a comment.
# @OUT names the output; @T1 .. @T9 name temporary WAV files shared between lines,
# so a recipe can make parts and mix them. Words are split on white space.
set -euo pipefail
recipe="$1"
out="$2"
mkdir -p "$(dirname "$out")"
tmpdir="$(mktemp -d)"
trap 'rm -rf "$tmpdir"' EXIT
lineno=0
while IFS= read -r line || [ -n "$line" ]; do
  lineno=$((lineno + 1))
  line="${line%%#*}"
  [ -z "${line// }" ] && continue
  read -ra words <<< "$line"
  args=()
  for w in "${words[@]}"; do
    w="${w//@OUT/$out}"
    for i in 1 2 3 4 5 6 7 8 9; do w="${w//@T$i/$tmpdir/t$i.wav}"; done
    args+=("$w")
  done
  if ! sox -q "${args[@]}"; then
    echo "bake_sound: $recipe:$lineno: sox failed" >&2
    exit 1
  fi
done < "$recipe"
[ -s "$out" ] || { echo "bake_sound: $recipe wrote no $out" >&2; exit 1; }
