# What ./play, ./test and .ci/run have in common. They set `root` to the project's folder and source this file.

# Installs whatever packages.txt lists and the system lacks.
install_packages() {
    local wanted missing
    wanted=$(grep -v -e '^#' -e '^$' "$root/packages.txt")
    if ! (. /etc/os-release && [ "$ID $VERSION_ID" = "debian 12" ]) 2>/dev/null; then
        # Said until a build has been configured, which shows that nothing is lacking.
        compgen -G "$root/build/*/build.ninja" >/dev/null ||
            echo "This is not Debian 12, so nothing is installed for you. You need the equivalents of:" $wanted >&2
        return
    fi

    missing=$(grep -vxFf <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') \
        <<<"$wanted") || return 0
    echo "Installing:" $missing >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq >&2 &&
        "${as_root[@]}" apt-get install -qq --yes --no-install-recommends $missing >&2 || {
        echo "The packages could not be installed. As root, run: apt-get install" $missing >&2
        exit 1
    }
}

# build PRESET [TARGET...] brings build/PRESET up to date. Warnings are errors when CI is set.
build() (
    local preset=$1 cache=build/$1/CMakeCache.txt werror=OFF
    shift
    cd "$root"
    [ -z "${CI:-}" ] || werror=ON
    # A cache that was made when the project lay somewhere else is of no use.
    [ "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache" 2>/dev/null)" -ef . ] || rm -f "$cache"
    if [ ! -f "build/$preset/build.ninja" ] || ! grep -sqx "ZEMBROLT_WERROR:BOOL=$werror" "$cache"; then
        cmake --preset "$preset" -DZEMBROLT_WERROR=$werror --log-level=WARNING
    fi
    cmake --build --preset "$preset" --target "${@:-all}"
) >&2
