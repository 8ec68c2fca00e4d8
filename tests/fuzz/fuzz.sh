#!/usr/bin/env bash
# Fuzzes one target for a bounded time from a scratch copy of its seeds;
# prints libFuzzer's figures. A crash, leak, timeout or out-of-memory fails,
# and its input is kept in the scratch folder named in the output.
set -euo pipefail
target=$(realpath "$1")
seeds=$2
seconds=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/pelnora-fuzz-XXXXXX")
mkdir -p "$work/corpus" "$work/artifacts"
cp -r "$seeds/." "$work/corpus/"
cd "$work/artifacts"
status=0
# A tall picture of a megapixel or two takes seconds under the sanitizers
# on a busy machine (well under a tenth of a second in a release build); a
# unit slower than this is a hang.
"$target" -max_total_time="$seconds" -timeout=30 -report_slow_units=30 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 "$work/corpus" > "$work/log.txt" 2>&1 || status=$?
# The figures: the last coverage line, the totals, and any finding.
grep -E "cov:" "$work/log.txt" | tail -n 1
grep -E "^stat::(number_of_executed_units|new_units_added|peak_rss_mb)|ERROR|SUMMARY|Test unit written" "$work/log.txt" || true
if [ "$status" -ne 0 ]; then
  echo "libFuzzer stopped with status $status; its log is $work/log.txt" >&2
  exit 1
fi
# Crashes, leaks, timeouts and out-of-memory inputs are findings.
if ls "$work/artifacts" | grep -qE '^(crash|leak|timeout|oom)-'; then
  echo "findings kept in $work/artifacts" >&2
  exit 1
fi
rm -rf "$work"
