# Sourced by the scripts that run Windows programs: the project's Wine prefix and a display for it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export WINEPREFIX=$root/build/wine
# Wine can store file names beyond ASCII only in a UTF-8 locale.
export LANG=${LANG:-C.UTF-8}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="
# The dots per inch of the display that the programs see: 96 (100%), 120 (125%), 144 (150%) or any other.
export TQUI_DPI=${TQUI_DPI:-96}
[[ $TQUI_DPI =~ ^[1-9][0-9]{1,2}$ ]] || { echo "TQUI_DPI is no number of dots per inch: $TQUI_DPI" >&2; exit 2; }

# Starts a virtual display that lasts until the script ends. A prefix serves one display at a time.
start_virtual_display() {
    exec {lock}>"$root/build/display.lock"
    flock "$lock"
    # The programs on this display, and the scripts that they run, work under this lock.
    export TQUI_DISPLAY_LOCK=$WINEPREFIX:$lock
    # The screen grows with the DPI, so that what fits at 96 fits at every other.
    local number screen=$((1280 * TQUI_DPI / 96))x$((1024 * TQUI_DPI / 96))x24
    exec {display}< <(exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp -noreset 2>/dev/null {lock}>&-)
    xvfb=$!
    trap 'wineserver -k || true; kill "$xvfb"; flock -u "$lock"' EXIT
    read -r number <&"$display"
    export DISPLAY=:$number
    wineserver -k || true
    start_wineserver
}

start_wineserver() {
    wineserver -p {lock}>&- </dev/null >/dev/null 2>&1
    # Wine's background programs start here, where they hold on to nobody's output.
    wine cmd /c exit {lock}>&- </dev/null >/dev/null 2>&1
}

# The architectures of the Windows programs that this machine runs, as the prefix records them.
architectures() {
    if runs_32bit; then echo "x86_64 i686"; else echo x86_64; fi
}

# Whether the kernel starts 32-bit x86 programs at all: a 93-byte one that only exits with 42.
runs_32bit() {
    if [[ -z ${runs_32bit_answer:-} ]]; then
        local probe=$root/build/exit42-i386
        mkdir -p "$root/build"
        printf '%b' '\x7fELF\x01\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x03\0\x01\0\0\0\x54\x80\x04\x08\x34\0\0\0' \
            '\0\0\0\0\0\0\0\0\x34\0\x20\0\x01\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\0\x80\x04\x08\0\x80\x04\x08' \
            '\x5d\0\0\0\x5d\0\0\0\x05\0\0\0\0\x10\0\0\x31\xdb\xb3\x2a\x31\xc0\x40\xcd\x80' >"$probe"
        chmod +x "$probe"
        runs_32bit_answer=no
        { "$probe"; } 2>/dev/null || [[ $? != 42 ]] || runs_32bit_answer=yes
    fi
    [[ $runs_32bit_answer == yes ]]
}

# Where 32-bit programs cannot start, an installed wine32 would take over the wine command and run nothing.
wine() {
    if runs_32bit; then command wine "$@"; else /usr/lib/wine/wine64 "$@"; fi
}

create_prefix() {
    echo "Creating the Wine prefix" >&2
    need_packages g++-mingw-w64-x86-64-win32
    ! runs_32bit || need_packages g++-mingw-w64-i686-win32
    {
        wine wineboot -i
        # Wine draws the window frames itself, which a display without a window manager needs.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
        # The glyphs of caption buttons and scroll bars; Debian's Wine does not find this font by itself.
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        cp "$root/scripts/support/virtual_plotter.ppd" "$WINEPREFIX/drive_c/"
        # A printer's driver serves the architecture it was added from: a 32-bit program sees it only when a
        # 32-bit program added it too.
        local architecture
        for architecture in $(architectures); do
            "$architecture-w64-mingw32-g++-win32" -static -o "$WINEPREFIX/drive_c/add_printer_$architecture.exe" \
                "$root/scripts/support/add_printer.cpp" -lwinspool
            wine "C:\\add_printer_$architecture.exe" 'C:\virtual_plotter.ppd'
        done
    } </dev/null >"$root/build/wine-setup.log" 2>&1
    architectures >"$WINEPREFIX/ready"
}

# Wine takes its code page from the name of a locale that is not installed, but then stores ASCII file names
# only. C.UTF-8 under the wanted name gives both.
provide_locale() {
    [[ ${LC_ALL:-} == *.UTF-8 && $(locale charmap 2>/dev/null) != UTF-8 ]] || return 0
    export LOCPATH=$root/build/locales
    mkdir -p "$LOCPATH"
    ln -sfn /usr/lib/locale/C.utf8 "$LOCPATH/$LC_ALL"
}

prefix_dpi() {
    cat "$WINEPREFIX/dpi" 2>/dev/null || echo 96
}

# Gives the prefix the wanted DPI. Programs read it as they start, and the server keeps it, so a change restarts
# the server, under the prefix's lock: the one that the virtual display of this script or of a caller holds, or
# one of its own.
apply_dpi() {
    [[ $(prefix_dpi) != "$TQUI_DPI" ]] || return 0
    local own_lock=
    if [[ ${TQUI_DISPLAY_LOCK:-} && ${TQUI_DISPLAY_LOCK%:*} == "$WINEPREFIX" ]]; then
        lock=${TQUI_DISPLAY_LOCK##*:}
    else
        exec {own_lock}>"$root/build/display.lock"
        flock "$own_lock"
    fi
    if [[ $(prefix_dpi) != "$TQUI_DPI" ]]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$TQUI_DPI" /f >/dev/null 2>&1
        wineserver -k || true
        wineserver -w
        echo "$TQUI_DPI" >"$WINEPREFIX/dpi"
        [[ -n $own_lock ]] || start_wineserver
    fi
    [[ -z $own_lock ]] || exec {own_lock}>&-
}

prepare_wine() {
    local packages=(wine wine64 xvfb fonts-liberation fonts-wine)
    ! runs_32bit || packages+=(wine32:i386)
    need_packages "${packages[@]}"
    # A prefix made by a Wine of other architectures does not run even the programs of those it has.
    if [[ -e $WINEPREFIX/ready && $(<"$WINEPREFIX/ready") != "$(architectures)" ]]; then
        echo "Making the Wine prefix again, for $(architectures)" >&2
        WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX"
    provide_locale
    [[ -n ${DISPLAY:-} ]] || start_virtual_display
    [[ -e $WINEPREFIX/ready ]] || create_prefix
    apply_dpi
}
