# The page's content packages (sourced by build.sh), made with emscripten's file_packager
# from the desktop build's own content bake (a native build of the nibblet_content target in
# $WEB/bake: the same rules, the same outputs).
#
#   nibblet.data      the content folder's data, the baked pictures and sounds, the Latin and
#                     Cyrillic fonts: everything the menu and the forest need
#   habitat-<name>.data  a later habitat's scene, pictures and sounds, fetched the first time
#                     the player goes there (packages.json lists them)
#   voice-<code>.data the cards read aloud in one language
#   cjk.data          the Chinese, Japanese and Korean fonts, cut down to the characters of
#                     the game's texts (4 MB instead of 46)
#
# Left out of the page: the half-size pictures (the low-end preset falls back to the full
# ones), the print-size covers of the card sheets, the SVG sources and sound recipes. The
# baked WAV sounds are packed as Ogg Vorbis (the clip loader takes either): a tenth the size.
BAKE="$WEB/bake"
STAGE="$WEB/stage"
FILE_PACKAGER="${FILE_PACKAGER:-/usr/share/emscripten/tools/file_packager.py}"

bake_content() {
  local t0; t0=$(date +%s)
  cmake -S "$ROOT" -B "$BAKE" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNIBBLET_BENCH=OFF \
    >"$LOGS/bake-configure.log" 2>&1 ||
    { tail -30 "$LOGS/bake-configure.log" >&2; echo "web: configuring the content bake failed" >&2; exit 1; }
  cmake --build "$BAKE" --target nibblet_content -j "$JOBS" >"$LOGS/bake.log" 2>&1 ||
    { grep -m20 -B2 -A5 'FAILED\|rror' "$LOGS/bake.log" >&2; echo "web: baking the content failed" >&2; exit 1; }
  echo "web: content baked in $(( $(date +%s) - t0 )) s"
}

# stage_link SRC DST: DST mirrors SRC through hard links (a copy where links cannot be made).
stage_link() {
  mkdir -p "$(dirname "$2")"
  cp -al "$1" "$2" 2>/dev/null || cp -a "$1" "$2"
}

# The baked sounds as Ogg Vorbis, kept in $WEB/ogg and made again only when their WAV changed.
stage_sounds() {
  local from="$BAKE/baked/Resources/sound" to="$1/baked/Resources/sound" cache="$WEB/ogg"
  local wav rel ogg
  while IFS= read -r wav; do
    rel="${wav#"$from"/}"
    if [[ "$rel" == *.wav ]]; then
      ogg="$cache/${rel%.wav}.ogg"
      if [ ! -f "$ogg" ] || [ "$wav" -nt "$ogg" ]; then
        mkdir -p "$(dirname "$ogg")"
        sox "$wav" -C 5 "$ogg.tmp.ogg" && mv "$ogg.tmp.ogg" "$ogg"
      fi
      stage_link "$ogg" "$to/${rel%.wav}.ogg"
    else
      stage_link "$wav" "$to/$rel"
    fi
  done < <(find "$from" -type f | sort)
}

stage_main() {
  local s="$STAGE/nibblet"
  local item
  for item in Scenes Resources localization BuildList.json fonts.json; do
    stage_link "$ROOT/content/$item" "$s/content/$item"
  done
  local baked="$BAKE/baked/Resources"
  for item in "$baked"/*; do
    case "$(basename "$item")" in Voice|print|sound) continue ;; esac
    stage_link "$item" "$s/baked/Resources/$(basename "$item")"
  done
  find "$s/baked" -name '*@half.png' -delete -o -name '*@half.opaque.json' -delete
  stage_sounds "$s"
  # The fonts sit where the font table names them.
  local font
  while IFS= read -r font; do
    [[ "$font" == *CJK* ]] && continue
    stage_link "$font" "$s$font"
  done < <(font_files)
}

# Every font file the font table names, once.
font_files() {
  python3 -c 'import json,sys; print("\n".join(sorted({f["file"] for f in json.load(open(sys.argv[1]))["fonts"].values()})))' \
    "$ROOT/content/fonts.json"
}

# The CJK collections cut down to the game's characters (tools/web/subset_cjk.py), made
# again when a text of the content or the script changed.
stage_cjk() {
  local cut="$WEB/cjk-fonts" stamp="$WEB/cjk-fonts/.made"
  if [ ! -f "$stamp" ] || [ -n "$(find "$ROOT/content" "$ROOT/tools/web/subset_cjk.py" -newer "$stamp" \
       \( -name '*.csv' -o -name '*.json' -o -name '*.py' \) -print -quit)" ]; then
    rm -rf "$cut"
    /usr/bin/python3 "$ROOT/tools/web/subset_cjk.py" "$ROOT/content" "$cut" >"$LOGS/cjk-fonts.log" 2>&1 ||
      { cat "$LOGS/cjk-fonts.log" >&2; echo "web: cutting the CJK fonts failed" >&2; exit 1; }
    touch "$stamp"
  fi
  local font
  while IFS= read -r font; do
    if [[ "$font" == *CJK* ]]; then stage_link "$cut$font" "$STAGE/cjk$font"; fi
  done < <(font_files)
}

stage_voices() {
  local dir
  for dir in "$BAKE/baked/Resources/Voice"/*; do
    stage_link "$dir" "$STAGE/voice-$(basename "$dir")/baked/Resources/Voice/$(basename "$dir")"
  done
}

# pack NAME: $STAGE/NAME becomes $WEB/NAME.data with its loader $WEB/NAME.data.js.
pack() {
  local maps=() top
  for top in "$STAGE/$1"/*; do maps+=("$(basename "$top")@/$(basename "$top")"); done
  (cd "$STAGE/$1" && python3 "$FILE_PACKAGER" "$WEB/$1.data" --preload "${maps[@]}" \
    --js-output="$WEB/$1.data.js" --no-node >"$LOGS/pack-$1.log" 2>&1) ||
    { cat "$LOGS/pack-$1.log" >&2; echo "web: packing $1 failed" >&2; exit 1; }
}

package_content() {
  local t0; t0=$(date +%s)
  rm -rf "$STAGE" && mkdir -p "$STAGE"
  rm -f "$WEB"/*.data "$WEB"/*.data.js "$WEB/packages.json"
  stage_main
  stage_cjk
  stage_voices
  # The later habitats leave the first package, each for one of its own fetched on the first visit.
  python3 "$ROOT/tools/web/page/split_habitats.py" --stage "$STAGE" --first nibblet \
    --build-list "$ROOT/content/BuildList.json" --out "$WEB" >"$LOGS/split-habitats.log"
  local dir
  for dir in "$STAGE"/*; do pack "$(basename "$dir")"; done
  echo "web: content packed in $(( $(date +%s) - t0 )) s"
}
