# Shared by ./run, ./test and ./bench, which source it from the root of the checkout.

jobs=${JOBS:-$(nproc)}
ninja_flags=
[ -t 1 ] || ninja_flags=--quiet

install_missing_packages() {
    local wanted installed missing sudo=
    wanted=$(grep -vE '^(#|$)' tools/packages.txt | sort)
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    [ "$(id -u)" = 0 ] || sudo=sudo
    echo "Installing" $missing
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# Whether build/PRESET is configured with these -DNAME=VALUE options and the presets as they stand, and each program is
# linked with the folders that its includes now lead to (an include of a new folder changes no CMake file, so the build
# would not see it). Once it is, the build runs CMake again by itself when a CMake file or the sources of a folder
# change, and a configure run saved is two seconds saved.
is_configured() {
    local preset=$1 option name cache=build/$1/CMakeCache.txt
    shift
    [ -f "$cache" ] && [ -f "build/$preset/build.ninja" ] && [ "$cache" -nt CMakePresets.json ] || return 1
    for option in "$@"; do
        name=${option#-D}
        name=${name%%=*}
        grep -qxF "$name:STRING=${option#*=}" "$cache" || return 1
    done
    compgen -G "build/$preset/links/*.txt" >/dev/null || return 1
    tools/source_tree.py stale "build/$preset/links/"*.txt >/dev/null 2>&1
}

# build PRESET TARGET [-DNAME=VALUE...], where each NAME is a string of the cache
build() {
    local preset=$1 target=$2 log
    shift 2
    if ! is_configured "$preset" "$@" && ! log=$(cmake --preset "$preset" "$@" 2>&1); then
        echo "$log" >&2
        return 1
    fi
    ln -sf "build/$preset/compile_commands.json" compile_commands.json
    cmake --build "build/$preset" --target "$target" --parallel "$jobs" -- -k 8 $ninja_flags
}

# Joins its arguments into one CMake list.
cmake_list() {
    local IFS=';'
    echo "$*"
}
