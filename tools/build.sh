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

# build PRESET TARGET [CMAKE_OPTION...]
build() {
    local preset=$1 target=$2 log
    shift 2
    if ! log=$(cmake --preset "$preset" "$@" 2>&1); then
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
