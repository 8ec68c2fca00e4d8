#!/usr/bin/env bash
# The quiz editor's screen-reader tree over AT-SPI: pelnora-edit on a copy of
# the sample in a private D-Bus session with accessibility on.
# Usage: atspi_editor.sh PATH-TO-PELNORA-EDIT SAMPLE (run under xvfb.sh by CTest).
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2/ris" "$work/"
export WORK="$work" PROGRAM="$program" HOME="$work"
exec dbus-run-session -- bash -c '
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" "$WORK" 2>/dev/null &
  pid=$!
  status=0
  /usr/bin/python3 "'"$here"'/atspi_editor.py" || status=$?
  kill $pid 2>/dev/null || true
  exit $status
' 2> >(grep -v -e "fd limit" -e "Activating service" -e "Successfully activated" -e "SpiRegistry" >&2)
