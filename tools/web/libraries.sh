# The libraries of the web build, each from its Debian source package (sourced by
# build.sh). A library is rebuilt only when its Debian version differs from the one
# in its stamp ($SYSROOT/stamps/<name>); a library built on one that was rebuilt is
# rebuilt too (its stamp names the versions it was built against).

# Every library is static, optimised and built with exceptions on (the game catches
# the errors of its JSON, XML and command-line parsers).
WEB_CFLAGS="-O2 -fexceptions"
export EM_PKG_CONFIG_PATH="$SYSROOT/lib/pkgconfig:$SYSROOT/share/pkgconfig"
STAMPS="$SYSROOT/stamps"
BUILT_NOW=()

# lib_cmake SRC BUILD [CMAKE ARGS...]: configure, build and install with emcmake.
lib_cmake() {
  local src="$1" build="$2"; shift 2
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$SYSROOT" -DCMAKE_PREFIX_PATH="$SYSROOT" -DCMAKE_FIND_ROOT_PATH="$SYSROOT" \
    -DCMAKE_C_FLAGS="$WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$WEB_CFLAGS" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@"
  cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}

# with_library NAME PACKAGE BUILDER [DEPENDS ON...]: BUILDER SRC BUILD runs in a fresh
# unpack of PACKAGE's current version when the stamp is out of date.
with_library() {
  local name="$1" pkg="$2" builder="$3"; shift 3
  local ver key dir
  ver=$(apt_version "$pkg")
  key="$pkg $ver"
  local dep
  for dep in "$@"; do key="$key; $(cat "$STAMPS/$dep")"; done
  if [ -f "$STAMPS/$name" ] && [ "$(cat "$STAMPS/$name")" = "$key" ]; then
    return 0
  fi
  dir="$DEPS/$name-${ver//:/_}"
  echo "web: building $name $ver"
  local t0; t0=$(date +%s)
  apt_unpack "$pkg" "$ver" "$dir/src"
  rm -rf "$dir/build" && mkdir -p "$dir/build" "$STAMPS"
  # Not inside an if: a condition would switch off set -e in the builder.
  local rc=0
  set +e
  (set -e; cd "$dir/src"; "$builder" "$dir/src" "$dir/build") >"$LOGS/$name.log" 2>&1
  rc=$?
  set -e
  if [ $rc -ne 0 ]; then
    tail -40 "$LOGS/$name.log" >&2
    echo "web: building $name failed (whole log: $LOGS/$name.log)" >&2
    exit 1
  fi
  echo "$key" >"$STAMPS/$name"
  BUILT_NOW+=("$name")
  echo "web: $name built in $(( $(date +%s) - t0 )) s"
}

build_zlib() {
  # zlib's own configure knows a static-only build; its CMake file always adds the shared one.
  CHOST=wasm32 emconfigure ./configure --prefix="$SYSROOT" --static
  emmake make -j "$JOBS" CFLAGS="$WEB_CFLAGS -DHAVE_HIDDEN" libz.a
  emmake make install-libLTLIBRARIES install-data-am 2>/dev/null || emmake make install
}

build_libpng() {
  lib_cmake "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$SYSROOT"
}

build_freetype() {
  lib_cmake "$1" "$2" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$SYSROOT"
}

build_harfbuzz() {
  lib_cmake "$1" "$2" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF
}

build_sdl2() {
  lib_cmake "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

build_sdl2_image() {
  # PNG only, through libpng (not the bundled decoder).
  local off=()
  local f
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
  lib_cmake "$1" "$2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_DEPS_SHARED=OFF "${off[@]}"
}

build_sdl2_ttf() {
  lib_cmake "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON
}

# lib_configure [CONFIGURE ARGS...]: a static autotools build in the unpacked source.
lib_configure() {
  CFLAGS="$WEB_CFLAGS" emconfigure ./configure --prefix="$SYSROOT" --host=wasm32-unknown-linux \
    --disable-shared --enable-static "$@"
  emmake make -j "$JOBS"
  emmake make install
}

# Ogg and Vorbis through their configure scripts: their CMake files read type sizes from
# a compiled test program, which a wasm build does not give them.
build_libogg() {
  lib_configure
}

build_libvorbis() {
  lib_configure --with-ogg="$SYSROOT" --disable-oggtest --disable-docs --disable-examples
}

build_box2d() {
  lib_cmake "$1" "$2" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_pugixml() {
  lib_cmake "$1" "$2" -DPUGIXML_BUILD_TESTS=OFF
}

build_nlohmann_json() {
  lib_cmake "$1" "$2" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build_cli11() {
  lib_cmake "$1" "$2" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF \
    -DCLI11_PRECOMPILED=OFF
}

source "$ROOT/tools/web/icu.sh"

build_libraries() {
  with_library zlib zlib build_zlib
  with_library libpng libpng1.6 build_libpng zlib
  with_library freetype freetype build_freetype zlib
  with_library harfbuzz harfbuzz build_harfbuzz freetype
  with_library sdl2 libsdl2 build_sdl2
  with_library sdl2_image libsdl2-image build_sdl2_image sdl2 libpng
  with_library sdl2_ttf libsdl2-ttf build_sdl2_ttf sdl2 freetype harfbuzz
  with_library libogg libogg build_libogg
  with_library libvorbis libvorbis build_libvorbis libogg
  with_library box2d box2d build_box2d
  with_library pugixml pugixml build_pugixml
  with_library nlohmann_json nlohmann-json3 build_nlohmann_json
  with_library cli11 cli11 build_cli11
  with_library icu icu build_icu
  if [ ${#BUILT_NOW[@]} -gt 0 ]; then echo "web: libraries built: ${BUILT_NOW[*]}"; fi
}
