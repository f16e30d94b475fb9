# The project's version, the publisher's identity and the source archive.
# Sourced after TABLETOP_ROOT is set (common.sh), not run.

# The project's version, from the project() line of CMakeLists.txt.
project_version() {
  sed -n 's/^project(tabletop VERSION \([0-9][0-9.]*\).*/\1/p' "$TABLETOP_ROOT/CMakeLists.txt"
}

# The file that names who publishes tabletop: home page, issue tracker,
# AppStream ids and the package's maintainer.
TABLETOP_IDENTITY="$TABLETOP_ROOT/packaging/identity.cmake"

# The AppStream component id, which also names the desktop entry, as
# $TABLETOP_IDENTITY sets it.
tabletop_app_id() {
  sed -n 's/^set(TABLETOP_APP_ID \([^ )]*\))$/\1/p' "$TABLETOP_IDENTITY"
}

# identity_placeholders [FILE]: the settings of FILE (default
# $TABLETOP_IDENTITY) that still hold a reserved placeholder, a name under
# the top-level domain "invalid" (or a reverse-DNS id of one), one a line;
# nothing once all are real.
identity_placeholders() {
  grep -v '^ *#' "${1:-$TABLETOP_IDENTITY}" | grep -E '(^|[ ("<])invalid[.]|[.]invalid([/:>") ]|$)'
}

# write_source_archive FILE: the source archive of the commit checked out,
# gzipped tar with every file in a folder tabletop-VERSION/; what
# scripts/release ships and scripts/check-fresh-machine builds.
write_source_archive() {
  local version
  version=$(project_version)
  [ -n "$version" ] || { echo "error: no project version in CMakeLists.txt" >&2; return 1; }
  git -C "$TABLETOP_ROOT" archive --format=tar.gz --prefix="tabletop-$version/" -o "$1" HEAD
}
