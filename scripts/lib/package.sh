# Shared by scripts/package and scripts/test: the Debian package made from a configured and built
# Release folder, and the checks it must pass before anyone installs it. Needs the source tree's top
# folder in $top.

# make_package BUILD-FOLDER OUT-FOLDER: makes larkspur_<version>_<arch>.deb in OUT-FOLDER from what
# `cmake --install` of BUILD-FOLDER puts in place and prints its path. CPack's working files stay in
# BUILD-FOLDER.
make_package() {
  local build out version arch deb
  build="$(cd "$1" && pwd)"
  mkdir -p "$2"
  out="$(cd "$2" && pwd)"
  version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
  arch="$(dpkg --print-architecture)"
  deb="larkspur_${version}_${arch}.deb"
  # Directories and files in the package get the modes Debian expects whatever the caller's umask.
  (umask 022 && cd "$build" && cpack -G DEB -B "$build/cpack" >&2)
  [ -f "$build/cpack/$deb" ] || { echo "cpack made no $deb" >&2; return 1; }
  mv -f "$build/cpack/$deb" "$out/$deb"
  echo "$out/$deb"
}

# check_package DEB: the package holds exactly the expected files, carries the fields a user and apt
# need, passes lintian, and its programs run from where it unpacks. Runs in a subshell of its own, so
# the temporary root goes whichever way the check ends.
check_package() (
  local deb="$1" version
  version="$(dpkg-deb -f "$deb" Version)"

  echo "Contents of $(basename "$deb") against scripts/lib/package-files.txt"
  diff -u "$top/scripts/lib/package-files.txt" \
    <(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$' | LC_ALL=C sort) ||
    { echo "The package's files differ from the expected set (- expected, + in the package)" >&2; return 1; }

  local depends section
  depends="$(dpkg-deb -f "$deb" Depends)"
  section="$(dpkg-deb -f "$deb" Section)"
  [ "$section" = hamradio ] || { echo "Section is '$section', not hamradio" >&2; return 1; }
  local needed
  for needed in fonts-liberation libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] ||
      { echo "Depends lacks $needed: $depends" >&2; return 1; }
  done

  echo "lintian $(basename "$deb")"
  lintian --fail-on error,warning --tag-display-limit 0 "$deb"

  local root
  root="$(mktemp -d "${TMPDIR:-/tmp}/larkspur-package.XXXXXX")"
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$deb" "$root"

  local news
  news="$(zcat "$root/usr/share/doc/larkspur/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
  [ "$news" = "$version" ] ||
    { echo "data/changelog's newest entry is $news, the package is $version" >&2; return 1; }
  grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/com.norvell.larkspur.metainfo.xml" ||
    { echo "data/com.norvell.larkspur.metainfo.xml names no release $version" >&2; return 1; }

  local hints
  hints="$(desktop-file-validate "$root/usr/share/applications/larkspur.desktop" 2>&1)" &&
    [ -z "$hints" ] || { echo "desktop-file-validate: $hints" >&2; return 1; }
  appstreamcli validate --no-net "$root/usr/share/metainfo/com.norvell.larkspur.metainfo.xml"

  echo "The installed programs, run from $root"
  local program said
  for program in larkspur larkspur-cli larkspur-sim; do
    said="$("$root/usr/bin/$program" --version)"
    echo "$said"
    [[ "$said" == *"$version"* ]] || { echo "$program --version does not name $version" >&2; return 1; }
  done
  local printout
  printout="$("$root/usr/bin/larkspur-cli" print "$root/usr/share/larkspur/demo.lkp")"
  grep -q "Demo radio" <<<"$printout" && grep -q "FT8 20M" <<<"$printout" ||
    { echo "larkspur-cli print of the sample lacks its comment or channels:" >&2; echo "$printout" >&2; return 1; }
  echo "larkspur-cli print of /usr/share/larkspur/demo.lkp: $(wc -l <<<"$printout") lines"
)
