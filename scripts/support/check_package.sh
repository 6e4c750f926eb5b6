#!/usr/bin/env bash
# Usage: scripts/support/check_package.sh PRESET...
# Runs the program that scripts/package built from inside the package of each preset: it prints as the
# package's sample host does, and fails when its grey levels are not those of the library's preview.
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

cd "$root"
for preset; do
    work=build/$preset/package
    zip=$(echo "$work"/*.zip)
    toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "build/$preset/CMakeCache.txt")
    if [[ $toolchain == *i686* ]] && ! runs_32bit; then
        echo "scripts/package: the grey levels of $zip were not compared: this machine does not start 32-bit programs."
        continue
    fi
    cp "${zip%.zip}"/bin/* "$work/check/"
    scripts/wine "$work/check/grey_levels.exe" || { echo "scripts/package: in $zip" >&2; exit 1; }
done
