# Sourced by the scripts that run Windows programs: the project's Wine prefix and a display for it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export WINEPREFIX=$root/build/wine
# Wine can store file names beyond ASCII only in a UTF-8 locale.
export LANG=${LANG:-C.UTF-8}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="

# Starts a virtual display that lasts until the script ends. A prefix serves one display at a time.
start_virtual_display() {
    exec {lock}>"$root/build/display.lock"
    flock "$lock"
    local number
    exec {display}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null {lock}>&-)
    xvfb=$!
    read -r number <&"$display"
    export DISPLAY=:$number
    wineserver -k || true
    wineserver -p {lock}>&- </dev/null >/dev/null 2>&1
    # Wine's background programs start here, where they hold on to nobody's output.
    wine cmd /c exit {lock}>&- </dev/null >/dev/null 2>&1
}

# Puts back what the script changed, and ends the display that it started.
leave_wine() {
    restore_dpi
    [[ -n ${xvfb:-} ]] || return 0
    wineserver -k || true
    kill "$xvfb"
    flock -u "$lock"
}

readonly dpi_key='HKCU\Control Panel\Desktop'

# With TQUI_DPI set, the programs that the script starts see a screen of that many dots to the inch. Each
# program takes the setting when it starts, so the prefix has it only while the script runs.
use_requested_dpi() {
    [[ -n ${TQUI_DPI:-} ]] || return 0
    [[ $TQUI_DPI =~ ^[1-9][0-9]*$ ]] || { echo "TQUI_DPI must be a whole number, not '$TQUI_DPI'" >&2; exit 2; }
    saved_dpi=$(wine reg query "$dpi_key" /v LogPixels 2>/dev/null |
        awk '$1 == "LogPixels" { sub(/\r$/, ""); print $3 }')
    wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$TQUI_DPI" /f >/dev/null 2>&1
}

restore_dpi() {
    [[ -n ${saved_dpi+set} ]] || return 0
    if [[ $saved_dpi =~ ^(0x[0-9a-fA-F]+|[0-9]+)$ ]]; then
        wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$((saved_dpi))" /f
    else
        wine reg delete "$dpi_key" /v LogPixels /f
    fi >/dev/null 2>&1 || true
    unset saved_dpi
}

create_prefix() {
    echo "Creating the Wine prefix" >&2
    need_packages g++-mingw-w64-x86-64-win32
    {
        wineboot -i
        # Wine draws the window frames itself, which a display without a window manager needs.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
        # The glyphs of caption buttons and scroll bars; Debian's Wine does not find this font by itself.
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        x86_64-w64-mingw32-g++-win32 -static -o "$WINEPREFIX/drive_c/add_printer.exe" \
            "$root/scripts/support/add_printer.cpp" -lwinspool
        cp "$root/scripts/support/virtual_plotter.ppd" "$WINEPREFIX/drive_c/"
        wine 'C:\add_printer.exe' 'C:\virtual_plotter.ppd'
    } </dev/null >"$root/build/wine-setup.log" 2>&1
    touch "$WINEPREFIX/ready"
}

# Wine takes its code page from the name of a locale that is not installed, but then stores ASCII file names
# only. C.UTF-8 under the wanted name gives both.
provide_locale() {
    [[ ${LC_ALL:-} == *.UTF-8 && $(locale charmap 2>/dev/null) != UTF-8 ]] || return 0
    export LOCPATH=$root/build/locales
    mkdir -p "$LOCPATH"
    ln -sfn /usr/lib/locale/C.utf8 "$LOCPATH/$LC_ALL"
}

prepare_wine() {
    # Never wine32: where it is installed the wine command prefers it, and 32-bit programs may not start.
    need_packages wine wine64 xvfb fonts-liberation fonts-wine
    mkdir -p "$WINEPREFIX"
    provide_locale
    trap leave_wine EXIT
    [[ -n ${DISPLAY:-} ]] || start_virtual_display
    [[ -e $WINEPREFIX/ready ]] || create_prefix
    use_requested_dpi
}
