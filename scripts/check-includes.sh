#!/usr/bin/env bash
# Fails when a source file includes one of ours by a relative path ("../bench/x.h", "./y.h"). The
# layer check gives each library only its own headers and those of the libraries it links, by
# their paths from the repository's root; a relative path goes around it, from any folder to any
# other.
# Usage: check-includes.sh [REPOSITORY_ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
found=$(git ls-files -- '*.h' '*.cpp' '*.rc' |
  xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(\.{1,2}/|[^"]*/\.{1,2}/)' || true)
if [ -n "$found" ]; then
  echo "Include our headers by their path from the repository's root, not by a relative path:"
  echo "$found"
  exit 1
fi
echo "every include of ours names its path from the repository's root"
