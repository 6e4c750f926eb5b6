#!/usr/bin/env bash
# Usage: scripts/support/check_exports.sh DLL
# Holds the export table of a TqUI.dll, of either architecture, against what include/tqui/ declares.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

(($# == 1)) || { echo "usage: scripts/support/check_exports.sh DLL" >&2; exit 2; }

# The 64-bit tools read both formats.
x86_64-w64-mingw32-objdump -p "$1" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' |
    x86_64-w64-mingw32-c++filt --no-strip-underscore | sort -u |
    LC_ALL=C awk -f "$root/scripts/support/check_exports.awk" "$root"/include/tqui/*.h from=dll -
