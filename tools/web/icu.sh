# ICU for the web build (sourced by libraries.sh).
#
# Debian's source package carries ICU's data as one prebuilt archive (icudt*l.dat),
# not as the text sources ICU's own data filter reads. So: a native build makes the
# data tools (icupkg, genccode); icupkg removes every item the game does not use
# (tools/web/icu_keep.py decides: collation, grapheme breaks, NFC, case mapping,
# likely subtags, for the game's ten languages); genccode turns the rest into a C
# array that becomes libicudata.a; then the common and i18n libraries are built with
# emconfigure. The filtered data's size is written to $WEB/logs/icu-data.txt.

build_icu() {
  local src="$1/source" build="$2"
  local native="$build/native" cross="$build/wasm" data="$build/data"
  mkdir -p "$native" "$cross" "$data"
  (cd "$native" && CC=gcc CXX=g++ "$src/configure" --disable-shared --enable-static --disable-tests --disable-samples \
    --disable-extras --disable-icuio --disable-layoutex --disable-dyload >configure.log)
  mkdir -p "$native/lib" "$native/bin" "$cross/lib"
  make -C "$native" config/icucross.mk config/icucross.inc
  local part
  for part in stubdata common i18n tools/toolutil tools/icupkg tools/genccode; do
    make -C "$native/$part" -j "$JOBS"
  done

  local dat; dat=$(ls "$src"/data/in/icudt*l.dat)
  local name; name=$(basename "$dat" .dat)
  "$native/bin/icupkg" -l "$dat" >"$data/all.txt"
  python3 "$ROOT/tools/web/icu_keep.py" "$data/all.txt" "$data/remove.txt"
  # Items left out are named by the kept ones (line breaks, dictionaries, ...): the game
  # never asks for those, so the dependency check is not wanted.
  "$native/bin/icupkg" --ignore-deps -r "$data/remove.txt" "$dat" "$data/$name.dat"
  "$native/bin/genccode" -d "$data" "$data/$name.dat"
  # The library looks for the data under its name without the byte-order letter (icudt72_dat).
  sed -i "s/\b${name}_dat\b/${name%l}_dat/" "$data/${name}_dat.c"
  {
    echo "ICU data: $(stat -c %s "$dat") bytes in Debian's archive, $(stat -c %s "$data/$name.dat") bytes kept"
    echo "items kept: $(( $(wc -l <"$data/all.txt") - $(wc -l <"$data/remove.txt") )) of $(wc -l <"$data/all.txt")"
  } | tee "$LOGS/icu-data.txt"

  # The wasm libraries: ICU has no fragment for emscripten; the Linux one fits (clang, ELF-like
  # object names, static archives). The data library is the filtered archive compiled in.
  (cd "$cross" && icu_cv_host_frag=mh-linux CFLAGS="$WEB_CFLAGS" CXXFLAGS="$WEB_CFLAGS" \
    emconfigure "$src/configure" --host=wasm32-unknown-linux --with-cross-build="$native" \
    --disable-shared --enable-static --disable-tools --disable-tests --disable-samples --disable-extras \
    --disable-icuio --disable-layoutex --disable-dyload --with-data-packaging=static \
    --prefix="$SYSROOT" >configure.log)
  for part in stubdata common i18n; do
    emmake make -C "$cross/$part" -j "$JOBS"
  done
  emcc $WEB_CFLAGS -I"$src/common" -c "$data/${name}_dat.c" -o "$data/${name}_dat.o"
  mkdir -p "$SYSROOT/lib" "$SYSROOT/include"
  rm -f "$SYSROOT/lib/libicudata.a"
  emar rcs "$SYSROOT/lib/libicudata.a" "$data/${name}_dat.o"
  cp "$cross/lib/libicuuc.a" "$cross/lib/libicui18n.a" "$SYSROOT/lib/"
  rm -rf "$SYSROOT/include/unicode"
  mkdir -p "$SYSROOT/include/unicode"
  cp "$src"/common/unicode/*.h "$src"/i18n/unicode/*.h "$SYSROOT/include/unicode/"
  # The configured platform header of the wasm build.
  if [ -f "$cross/common/unicode/platform.h" ]; then cp "$cross/common/unicode/platform.h" "$SYSROOT/include/unicode/"; fi
}
