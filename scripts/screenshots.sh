#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the pictures of docs/screenshots on the offscreen platform at scales 1 and 2: the main
# panel with a graph, the data editor and the linear algebra panel (tools/screenshots). Needs a
# build in build/ (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target pentro_screenshots >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for scale in 1 2; do
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/share QT_SCALE_FACTOR=$scale \
    build/pentro_screenshots docs/screenshots
done
