# The Debian packages that Sanqo needs, and the means to install them. Sourced by play, check and CI.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl1 libgl1-mesa-dri
    libfreetype-dev libfontconfig-dev libglm-dev libfmt-dev nlohmann-json3-dev
    fonts-arphic-ukai fonts-inter
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool xfonts-base)
CI_PACKAGES=(git clang clang-format clang-tidy libclang-rt-dev)

# Prints those of the named packages that are not installed, one a line. One call of dpkg-query answers for
# all of them, so that a start that finds everything in place stays quick.
missing_packages() {
    local -A installed=()
    local package status
    while read -r package status; do
        [[ $status == installed ]] && installed[$package]=1
    done < <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ -v installed[$package] ]] || echo "$package"
    done
}

# Installs those of the named packages that are missing. Without apt it can only name them. The package
# manager's own output goes to build/packages.log, and its end is shown only when a package is still missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Sanqo needs its equivalents of these Debian packages: $*" >&2
        return
    fi

    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # The password is asked for here, before the output is sent to the file.
    ((EUID == 0)) || sudo -v || return 1
    local build log
    build=$(dirname "${BASH_SOURCE[0]}")/../build
    mkdir -p "$build" && log=$(cd "$build" && pwd)/packages.log || return 1
    # What counts is what is installed after it: apt also fails when only its output cannot be written.
    {
        "${as_root[@]}" apt-get update -qq &&
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    } >"$log" 2>&1 || true
    local installed=("${missing[@]}")
    mapfile -t missing < <(missing_packages "${missing[@]}")
    if ((${#missing[@]})); then
        tail -n 20 "$log" >&2
        echo "Not installed: ${missing[*]}. The package manager's output is in $log" >&2
        return 1
    fi
    echo "Installed: ${installed[*]}"
}
