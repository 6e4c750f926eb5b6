#!/usr/bin/env bash
# Usage: scripts/support/check_language.sh [FILE]
# Holds languages/english.lan, or FILE, against the look-ups in src/: the same keys, with the same texts.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

language=$(realpath "${1:-$root/languages/english.lan}")
cd "$root"
mapfile -t sources < <(find src -name '*.cpp' -o -name '*.h' | sort)
LC_ALL=C awk -v language="$language" -f scripts/support/check_language.awk "${sources[@]}" "$language"
