# Shared by the scripts: moves to the project's root and offers the set-up steps.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
# Paths inside the tree are hashed relative to it, so that clones share one compiler cache.
export CCACHE_BASEDIR="$PWD"

install_missing_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "This needs administrator rights, so sudo may ask for your password."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() {
    install_missing_packages
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
}

# build PRESET TARGET...
build() {
    configure "$1"
    cmake --build "build/$1" --target "${@:2}"
}
