# Sourced by every script: the project's root, and installing what is missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the Debian packages that are not there yet. A package of another architecture is named
# as "wine32:i386", and that architecture is added first.
need_packages() {
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    for package in "${missing[@]}"; do
        [[ $package != *:* ]] || dpkg --print-foreign-architectures | grep -qx "${package#*:}" ||
            as_root dpkg --add-architecture "${package#*:}"
    done
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Prints the project's C++ files, each ended by a NUL.
list_sources() {
    find "$root" -path "$root/build" -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
