# Wine's 64-bit loader, for the scripts of this folder: KAVORA_WINE where set, otherwise the first one
# installed (Debian 12 has /usr/lib/wine/wine64; later Wine has one loader, wine). Sets WINE and
# WINESERVER, or says what to install and returns 1.
find_wine() {
    local candidate
    WINE=${KAVORA_WINE:-}
    if [ -z "$WINE" ]; then
        for candidate in /usr/lib/wine/wine64 /usr/lib/wine/wine "$(command -v wine64 || true)" \
            "$(command -v wine || true)"; do
            if [ -n "$candidate" ] && [ -x "$candidate" ]; then
                WINE=$candidate
                break
            fi
        done
    fi
    if [ -z "$WINE" ]; then
        echo "no Wine; install with: apt-get install wine wine64" >&2
        return 1
    fi
    WINESERVER=$(dirname "$(readlink -f "$WINE")")/wineserver
    [ -x "$WINESERVER" ] || WINESERVER=$(command -v wineserver || echo wineserver)
}
