#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that scripts/package.sh made: lintian finds no error and no warning
# in it, it unpacks into a temporary root with dpkg -x, has its files in their places, needs no
# video stack, the installed programs run from those files alone (the desktop program's --help
# and --version without a display), and the desktop entry, the AppStream metadata and the MIME
# type pass their validators without a remark.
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

# Lintian at its default level; the package's overrides (the maintainer's mail address) are
# not printed.
lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>"$tmp/lintian.err" || {
  cat "$tmp/lintian.err" >&2
  cat "$tmp/lintian.log" >&2
  fail "lintian found errors or warnings"
}
[ ! -s "$tmp/lintian.log" ] || { cat "$tmp/lintian.log" >&2; fail "lintian printed remarks"; }

depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks Qt's runtime"
grep -q 'libasound2' <<<"$depends" || fail "Depends lacks ALSA, which plays the sounds"
if grep -E -q 'libqt6multimedia|libavcodec|libavformat|gstreamer' <<<"$depends"; then
  fail "Depends pulls in a video stack: $depends"
fi
share=$root/usr/share
for f in usr/bin/pentrovane usr/bin/pentrovane-cli \
  usr/share/applications/org.pentrovane.Pentrovane.desktop \
  usr/share/metainfo/org.pentrovane.Pentrovane.metainfo.xml \
  usr/share/mime/packages/pentrovane.xml \
  usr/share/icons/hicolor/scalable/apps/pentrovane.svg \
  usr/share/icons/hicolor/48x48/apps/pentrovane.png \
  usr/share/icons/hicolor/256x256/apps/pentrovane.png \
  usr/share/man/man1/pentrovane.1.gz usr/share/man/man1/pentrovane-cli.1.gz \
  usr/share/bash-completion/completions/pentrovane-cli \
  usr/share/doc/pentrovane/copyright usr/share/doc/pentrovane/changelog.gz \
  usr/share/lintian/overrides/pentrovane; do
  [ -s "$root/$f" ] || fail "$f is missing"
done
# The help pages are inside the program; none is installed beside it.
[ ! -e "$share/pentrovane" ] || fail "usr/share/pentrovane is installed but never read"

# The installed programs, run from the temporary root with an empty home.
home=$tmp/home
mkdir -p "$home"
cli=$root/usr/bin/pentrovane-cli
[ "$("$cli" '2+3')" = 5 ] || fail "pentrovane-cli '2+3' does not print 5"
HOME=$home "$cli" --status "$tmp/work.pnv" 'A = 7' >/dev/null
# --help and --version need no display; an unknown option gives the usage and 2.
gui=$root/usr/bin/pentrovane
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --version)" = "pentrovane $(
  dpkg-deb -f "$deb" Version)" ] || fail "pentrovane --version without a display"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --help | grep -q '^Usage: pentrovane' ||
  fail "pentrovane --help without a display"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" --no-such-option 2>"$tmp/usage.log" ||
  status=$?
[ "$status" -eq 2 ] && grep -q '^usage: pentrovane' "$tmp/usage.log" ||
  fail "pentrovane --no-such-option ended with $status"
status=0
HOME=$home XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=offscreen \
  timeout 2 "$root/usr/bin/pentrovane" "$tmp/work.pnv" >"$tmp/gui.log" 2>&1 || status=$?
# Still running when the time was up (124): the program started and waits for its user.
[ "$status" -eq 124 ] || { cat "$tmp/gui.log" >&2; fail "pentrovane ended with $status"; }
# A start without a sound server says nothing about sound.
if grep -i -E 'audio|alsa|sound' "$tmp/gui.log" >&2; then fail "pentrovane spoke of sound at start"; fi

desktop-file-validate "$share/applications/org.pentrovane.Pentrovane.desktop" \
  >"$tmp/desktop.log" 2>&1 || { cat "$tmp/desktop.log" >&2; fail "desktop-file-validate failed"; }
[ ! -s "$tmp/desktop.log" ] || { cat "$tmp/desktop.log" >&2; fail "desktop-file-validate remarks"; }
appstreamcli validate --pedantic --no-net "$share/metainfo/org.pentrovane.Pentrovane.metainfo.xml" \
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
