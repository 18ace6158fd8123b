#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made: it unpacks into a temporary root with
# dpkg -x, has its files in their places, the installed programs run from those files alone,
# and the desktop entry, the AppStream metadata and the MIME type pass their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
debs=(build/pentrovane_*_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "check-package: expected one build/pentrovane_*.deb" >&2; exit 1; }
deb=${debs[0]}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
dpkg -x "$deb" "$root"
fail() {
  echo "check-package: $*" >&2
  exit 1
}

dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks Qt's runtime"
share=$root/usr/share
for f in usr/bin/pentrovane usr/bin/pentrovane-cli \
  usr/share/applications/org.pentrovane.Pentrovane.desktop \
  usr/share/metainfo/org.pentrovane.Pentrovane.metainfo.xml \
  usr/share/mime/packages/pentrovane.xml \
  usr/share/icons/hicolor/scalable/apps/pentrovane.svg \
  usr/share/icons/hicolor/48x48/apps/pentrovane.png \
  usr/share/icons/hicolor/256x256/apps/pentrovane.png \
  usr/share/man/man1/pentrovane.1 usr/share/man/man1/pentrovane-cli.1 \
  usr/share/bash-completion/completions/pentrovane-cli \
  usr/share/pentrovane/help/Welcome.html; do
  [ -s "$root/$f" ] || fail "$f is missing"
done

# The installed programs, run from the temporary root with an empty home.
home=$tmp/home
mkdir -p "$home"
cli=$root/usr/bin/pentrovane-cli
[ "$("$cli" '2+3')" = 5 ] || fail "pentrovane-cli '2+3' does not print 5"
HOME=$home "$cli" --status "$tmp/work.pnv" 'A = 7' >/dev/null
status=0
HOME=$home XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=offscreen \
  timeout 2 "$root/usr/bin/pentrovane" "$tmp/work.pnv" >"$tmp/gui.log" 2>&1 || status=$?
# Still running when the time was up (124): the program started and waits for its user.
[ "$status" -eq 124 ] || { cat "$tmp/gui.log" >&2; fail "pentrovane ended with $status"; }

desktop-file-validate "$share/applications/org.pentrovane.Pentrovane.desktop" \
  >"$tmp/desktop.log" 2>&1 || { cat "$tmp/desktop.log" >&2; fail "desktop-file-validate failed"; }
appstreamcli validate --no-net "$share/metainfo/org.pentrovane.Pentrovane.metainfo.xml" \
  >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log" >&2; fail "appstreamcli failed"; }

# The MIME type: a status file is known by its extension and, under another name, by its first
# bytes.
update-mime-database "$share/mime" >/dev/null 2>&1
cp "$tmp/work.pnv" "$tmp/work.data"
for f in work.pnv work.data; do
  type=$(XDG_DATA_DIRS=$share XDG_DATA_HOME=$tmp/none gio info -a standard::content-type \
    "$tmp/$f" | sed -n 's/.*standard::content-type: //p')
  [ "$type" = application/x-pentrovane-status ] || fail "$f is $type"
done

bash -n "$share/bash-completion/completions/pentrovane-cli" || fail "the bash completion"
echo "check-package: $(basename "$deb") installs and runs"
