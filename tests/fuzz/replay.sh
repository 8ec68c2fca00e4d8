#!/usr/bin/env bash
# Runs a fuzz target once over every seed and every past crash file: a fast
# regression run, no fuzzing.
set -euo pipefail
target=$1
shift
inputs=()
for folder in "$@"; do
  [ -d "$folder" ] || continue
  while IFS= read -r -d "" file; do inputs+=("$file"); done < <(find "$folder" -type f ! -name "*.md" -print0)
done
[ ${#inputs[@]} -gt 0 ] || { echo "no inputs for $target" >&2; exit 1; }
exec "$target" -rss_limit_mb=2048 "${inputs[@]}"
