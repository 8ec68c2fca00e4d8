#!/usr/bin/env bash
# Fuzzes one target for a bounded time from a scratch copy of its seeds;
# prints libFuzzer's figures. A crash, leak, timeout or out-of-memory fails,
# and its input is kept in the scratch folder named in the output.
set -euo pipefail
target=$1
seeds=$2
seconds=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/pelnora-fuzz-XXXXXX")
cp -r "$seeds/." "$work/"
mkdir -p "$work/artifacts"
cd "$work/artifacts"
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 "$work" 2>&1 | grep -E "^#[0-9]+.*(DONE|pulse)|^stat::|ERROR|SUMMARY|Test unit written" || true
if [ -n "$(ls -A "$work/artifacts")" ]; then
  echo "findings kept in $work/artifacts" >&2
  exit 1
fi
rm -rf "$work"
