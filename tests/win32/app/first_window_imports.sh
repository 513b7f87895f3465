#!/usr/bin/env bash
# The shipped program imports only the DLLs its first window needs; the rest (the shell, COM, the
# common controls, WinHTTP, the common dialogs...) it loads when first used, from System32 only.
# A static import would load it, and all it brings along, at every start, and from wherever the
# system's search order finds it.
# Usage: first_window_imports.sh OBJDUMP PROGRAM DLL...
set -euo pipefail
objdump=$1
program=$2
shift 2
allowed=" ${*,,} "

imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
unexpected=()
for dll in $imports; do
  [[ $allowed == *" ${dll,,} "* ]] || unexpected+=("$dll")
done
if [ ${#unexpected[@]} -ne 0 ]; then
  echo "$(basename "$program") imports more than its first window needs:" "${unexpected[@]}" >&2
  exit 1
fi
echo "$(basename "$program") imports:" $imports
