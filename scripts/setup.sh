# Shared by ./run and ./test: installs missing packages and builds. Source it from the project's root.

PRESET=${CARDBINDER_PRESET:-release}
BUILD=build/$PRESET

# install_packages [LIST]: the packages named in LIST, by default packages.txt.
install_packages() {
    local wanted missing sudo=()
    wanted=$(grep -Ev '^(#|$)' "${1:-packages.txt}" | sort)
    if ! command -v dpkg-query >/dev/null; then
        [ -f "$BUILD/build.ninja" ] ||
            echo "This is not Debian. Building needs your system's counterparts of:" $wanted >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort))
    [ -n "$missing" ] || return 0

    echo "Installing missing packages:" $missing
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build [TARGET...]
build() {
    [ -f "$BUILD/build.ninja" ] || cmake --preset "$PRESET"
    cmake --build --preset "$PRESET" ${1:+--target} "$@"
}
