# Private apt configuration for fetching Debian source packages (sourced by build.sh).
# Everything lives under $WEB/apt: its own sources (deb-src twins of the machine's
# entries), lists and cache. The machine's apt configuration is only read.

APT_DIR="$WEB/apt"
APT_OPTS=()

web_apt_prepare() {
  mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$APT_DIR/parts"
  # Written aside and moved in only when changed: a changed source list reads the lists anew.
  python3 "$ROOT/tools/web/apt_sources.py" "$APT_DIR/new"
  local f
  for f in web.list:sources.list web.sources:parts/web.sources; do
    if ! cmp -s "$APT_DIR/new/${f%%:*}" "$APT_DIR/${f#*:}"; then mv "$APT_DIR/new/${f%%:*}" "$APT_DIR/${f#*:}"; fi
  done
  rm -rf "$APT_DIR/new"
  APT_OPTS=(-o "Dir::Etc::SourceList=$APT_DIR/sources.list" -o "Dir::Etc::SourceParts=$APT_DIR/parts"
    -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache"
    -o "Dir::Etc::Preferences=/dev/null" -o "Dir::Etc::PreferencesParts=$APT_DIR/parts"
    -o "APT::Sandbox::User=$(id -un)" -o "Debug::NoLocking=1" -q)
  # The lists are refreshed once a day: a rebuild the same day needs no network.
  local stamp="$APT_DIR/lists/.updated"
  if [ ! -f "$stamp" ] || [ -n "$(find "$stamp" -mmin +1440)" ] ||
     [ "$APT_DIR/parts/web.sources" -nt "$stamp" ] || [ "$APT_DIR/sources.list" -nt "$stamp" ]; then
    echo "web: reading the source package lists"
    apt-get "${APT_OPTS[@]}" update >"$LOGS/apt-update.log" 2>&1 ||
      { cat "$LOGS/apt-update.log" >&2; echo "web: apt-get update failed" >&2; exit 1; }
    touch "$stamp"
  fi
}

# apt_version PACKAGE: the newest version of a source package in the private lists.
apt_version() {
  local v
  v=$(apt-cache "${APT_OPTS[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/{print $2}' | sort -V | tail -1)
  if [ -z "$v" ]; then echo "web: no source package $1 in the apt lists" >&2; exit 1; fi
  echo "$v"
}

# apt_unpack PACKAGE VERSION DIR: the source package unpacked (with Debian's patches) into DIR.
apt_unpack() {
  local pkg="$1" ver="$2" dir="$3" dl="$SRC/$1_${2//:/_}"
  if [ ! -f "$dl/.fetched" ]; then
    rm -rf "$dl" && mkdir -p "$dl"
    (cd "$dl" && apt-get "${APT_OPTS[@]}" source --download-only "$pkg=$ver") >"$LOGS/$pkg-fetch.log" 2>&1 ||
      { cat "$LOGS/$pkg-fetch.log" >&2; echo "web: could not fetch $pkg $ver" >&2; exit 1; }
    touch "$dl/.fetched"
  fi
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  dpkg-source --no-check -x "$dl"/*.dsc "$dir" >"$LOGS/$pkg-unpack.log" 2>&1 ||
    { cat "$LOGS/$pkg-unpack.log" >&2; echo "web: could not unpack $pkg" >&2; exit 1; }
}
