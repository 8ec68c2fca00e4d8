#!/usr/bin/env bash
# The real program's screen-reader tree over AT-SPI, the bus screen readers
# read: starts pelnora on a small quiz in a private D-Bus session with
# accessibility on, and lets atspi_check.py walk and drive the tree.
# With --keys the game is played by keys alone, in Russian, the bridge on.
# Usage: atspi.sh PATH-TO-PELNORA [--keys] (run under xvfb.sh by CTest).
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Question 1 carries the right answer on every button, so any press is right.
mkdir -p "$work/ris"
cp "$here/../../sample/ris/owl.jpg" "$here/../../sample/ris/fox.jpg" "$work/ris/"
printf '2\r\nowl\r\nOwl\r\nOwl\r\nOwl\r\nOwl\r\nfox\r\nFox\r\nDog\r\nCat\r\nCow\r\n' > "$work/ris/ven.ani"
cp "$work/ris/ven.ani" "$work/ris/vru.ani"

# The web link's "browser" only writes down the address it was given.
cat > "$work/browser" <<SCRIPT
#!/bin/sh
echo "\$1" >> "$work/opened"
SCRIPT
chmod +x "$work/browser"
# It is the desktop's default for web addresses here, whatever browser the
# machine has installed (xdg-open asks the desktop's defaults before BROWSER).
mkdir -p "$work/xdg-data/applications" "$work/xdg-config"
cat > "$work/xdg-data/applications/test-browser.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$work/browser %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
DESKTOP
printf '[Default Applications]\nx-scheme-handler/http=test-browser.desktop\nx-scheme-handler/https=test-browser.desktop\n' \
  > "$work/xdg-config/mimeapps.list"
export XDG_DATA_HOME="$work/xdg-data" XDG_CONFIG_HOME="$work/xdg-config"

export WORK="$work" PROGRAM="$program" MODE="${2:-}"
exec dbus-run-session -- bash -c '
  # With --keys the desktop has switched the accessibility bus on, as some
  # do without a screen reader.
  if [ "$MODE" = --keys ]; then
    gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.freedesktop.DBus.Properties.Set \
      org.a11y.Status IsEnabled "<true>" >/dev/null
  fi
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 BROWSER="$WORK/browser" "$PROGRAM" "$WORK" 2>"$WORK/program.log" &
  pid=$!
  status=0
  /usr/bin/python3 "'"$here"'/atspi_check.py" "$WORK/opened" $MODE || status=$?
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  # What the program said is kept for a failure only.
  if [ $status -ne 0 ]; then echo "--- the program printed:"; cat "$WORK/program.log"; fi
  exit $status
' 2> >(grep -v -e "fd limit" -e "Activating service" -e "Successfully activated" -e "SpiRegistry" >&2)
