#!/usr/bin/env bash
# Runs a command inside its own virtual X server (1024x768, 24 bits).
# Xvfb picks a free display itself (-displayfd), so servers started side by
# side never race for one number, and the server is waited for at the end,
# so the next one never meets its leftover socket. -noreset keeps it from
# resetting when its last client leaves, when it refuses new connections for
# a moment.
# Usage: xvfb.sh COMMAND [ARGUMENTS...]
set -uo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/server.log" &
server=$!
stop_server() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap stop_server EXIT
# The number is written once the server accepts connections.
for _ in $(seq 1 600); do
    [[ $(cat "$dir/display") == *[0-9]* ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb failed to start:" >&2
        cat "$dir/server.log" >&2
        exit 1
    fi
    sleep 0.05
done
display=$(tr -dc 0-9 <"$dir/display")
[[ -n $display ]] || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }
DISPLAY=":$display" XAUTHORITY=/dev/null "$@"
status=$?
# What the server said is kept for a failure only.
if [[ $status -ne 0 && -s $dir/server.log ]]; then
    echo "--- the X server :$display printed:" >&2
    cat "$dir/server.log" >&2
fi
exit $status
