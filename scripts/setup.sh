# Installs the Debian packages the build needs when they are missing. Sourced by run.sh,
# test.sh and package.sh.
ss7_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libfontconfig-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libgtest-dev
              libgmock-dev libbenchmark-dev fonts-dejavu-core qt6-translations-l10n libunistring-dev
              help2man dpkg-dev file desktop-file-utils appstream lintian clang-format zlib1g-dev
              shared-mime-info xdg-utils libglib2.0-bin hunspell hunspell-ru)

ss7_install_missing() {
    local missing=()
    local pkg
    for pkg in "${ss7_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# SS7_JOBS caps the parallel jobs (several builds sharing one machine); the default is every core.
ss7_jobs() {
    local jobs
    jobs=${SS7_JOBS:-$(nproc 2>/dev/null || echo 2)}
    echo "$jobs"
}
