#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when an option the program's --help lists is missing from its man page.
#   check-man-page.sh PROGRAM MAN-PAGE
set -eu
status=0
for option in $(QT_QPA_PLATFORM=offscreen "$1" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  # The man page writes each dash as \-; an X11-style option may have one dash there.
  escaped=$(printf '%s' "${option#--}" | sed 's/-/\\\\-/g; s/^/\\\\-/')
  grep -q -e "$escaped" "$2" || { echo "$2 does not name $option" >&2; status=1; }
done
exit "$status"
