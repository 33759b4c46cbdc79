#!/usr/bin/env bash
# Builds and runs KESTO Tarvel 2 Assistant on Debian 12.
#   ./build.sh demo   install what is missing, build, run the assistant against the simulator
#   ./build.sh test   install what is missing, build, run every test suite through ctest
#   ./build.sh build  install what is missing and build only
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD=${KESTO_BUILD_DIR:-$ROOT/build}
JOBS=${KESTO_JOBS:-$(nproc)}
FUZZ_SECONDS=${KESTO_FUZZ_SECONDS:-60}

# --no-install-recommends keeps ModemManager out: it probes serial ports and would fight the
# assistant for the flight controller's port.
PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools libqt5webkit5-dev
    libqt5svg5-dev
    libcurl4-openssl-dev
    clang libclang-rt-14-dev
    python3 python3-pyftpdlib
    xvfb xauth imagemagick fonts-wqy-microhei
)

log() { printf '\n== %s\n' "$*"; }

install_missing() {
    local missing=()
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

configure_and_build() { # dir, extra cmake args...
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

build_main() {
    log "Building into $BUILD"
    configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# The link library and its tests again under ThreadSanitizer, and under AddressSanitizer with
# UndefinedBehaviorSanitizer; then the receive path under libFuzzer.
build_sanitized() {
    log "Building the link with ThreadSanitizer"
    configure_and_build "$BUILD-tsan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DKESTO_LINK_TESTS_ONLY=ON -DCMAKE_CXX_FLAGS="-fsanitize=thread -O1 -g"
    log "Building the link with AddressSanitizer and UndefinedBehaviorSanitizer"
    configure_and_build "$BUILD-asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DKESTO_LINK_TESTS_ONLY=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1 -g"
    log "Building the fuzz target"
    configure_and_build "$BUILD-fuzz" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DKESTO_LINK_TESTS_ONLY=ON -DKESTO_BUILD_TESTS=OFF -DKESTO_FUZZ=ON \
        -DKESTO_FUZZ_SECONDS="$FUZZ_SECONDS" \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -g"
}

test_environment() {
    export QT_QPA_PLATFORM=offscreen
    export XDG_RUNTIME_DIR=$BUILD/test-runtime XDG_CACHE_HOME=$BUILD/test-cache
    # Parameter backups made by flashes under test stay in the build tree.
    export XDG_DATA_HOME=$BUILD/test-data
    mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
}

run_tests() {
    test_environment
    log "Tests"
    ctest --test-dir "$BUILD" --output-on-failure --timeout 600 -j "$JOBS"
    local sup=$ROOT/tests/sanitizers
    log "Link tests under ThreadSanitizer"
    TSAN_OPTIONS="suppressions=$sup/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
        ctest --test-dir "$BUILD-tsan" --output-on-failure -L fclink --timeout 600
    log "Link tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    ASAN_OPTIONS="detect_leaks=1" LSAN_OPTIONS="suppressions=$sup/lsan.supp" \
        UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1" \
        ctest --test-dir "$BUILD-asan" --output-on-failure -L fclink --timeout 600
    log "Fuzzing the receive path for ${FUZZ_SECONDS}s"
    LSAN_OPTIONS="suppressions=$sup/lsan.supp" \
        ctest --test-dir "$BUILD-fuzz" --output-on-failure -L fuzz --timeout 600
}

DEMO_DIR=
DEMO_SIM=
DEMO_SERVER=
DEMO_FTP=
# Stops one background process of the demo. Its exit status (it was killed) must not end the
# clean-up under `set -e`.
stop_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

stop_demo() {
    stop_process "$DEMO_SIM"
    stop_process "$DEMO_SERVER"
    stop_process "$DEMO_FTP"
    if [ -n "$DEMO_DIR" ]; then rm -rf "$DEMO_DIR"; fi
    return 0
}

# Prints the port a server started on port 0 reports in its log (found with the sed script), once
# it is there; after 5 s without one, prints the log to stderr and fails.
port_from_log() { # log file, sed script
    local port
    for _ in $(seq 50); do
        port=$(sed -n "$2" "$1")
        [ -n "$port" ] && { echo "$port"; return 0; }
        sleep 0.1
    done
    cat "$1" >&2
    return 1
}

# Writes one update-config document: the product name, the newest firmware version (hundredths),
# the firmware file on the server and the release notes.
write_update_config() { # file, product name, version, firmware file name, size, server path
    cat >"$1" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<firmware name="$2" version="$3">
    <files>
        <file name="$4" size="$5" path="$6"/>
    </files>
    <update>
        <item content="Demo firmware $4 from the local update server"/>
        <item content="Steadier altitude hold"/>
        <item content="Faster accelerometer calibration"/>
    </update>
</firmware>
EOF
}

# A local update server on 127.0.0.1 offering the demo firmware (build/bin/firmware-demo) under
# both update-config paths: the update page's (KestoWanderer2, product QM-TV-S) and the download
# dialog's (QM_TAVERNIA, product QM-TV), whose folder the dialog also downloads the file from.
start_update_server() {
    local firmware
    firmware=$(find "$BUILD/bin/firmware-demo" -name '*.qmtvf' | head -n1)
    [ -n "$firmware" ] || { echo "No demo firmware in $BUILD/bin/firmware-demo" >&2; return 1; }
    local name size version site=$DEMO_DIR/update-site
    name=$(basename "$firmware")
    size=$(stat -c %s "$firmware")
    # The firmware version: the 16-bit little-endian number at offset 10 of the file's header.
    version=$(od -An -tu2 -j10 -N2 --endian=little "$firmware" | tr -d ' ')
    mkdir -p "$site/KestoWanderer2/FirmwareUpdate" "$site/QM_TAVERNIA/FirmwareUpdate"
    cp "$firmware" "$site/KestoWanderer2/FirmwareUpdate/"
    cp "$firmware" "$site/QM_TAVERNIA/FirmwareUpdate/"
    write_update_config "$site/KestoWanderer2/FirmwareUpdate/QMTV_updateConfig.xml" \
        QM-TV-S "$version" "$name" "$size" "/KestoWanderer2/FirmwareUpdate/$name"
    write_update_config "$site/QM_TAVERNIA/FirmwareUpdate/QMTV_updateConfig.xml" \
        QM-TV "$version" "$name" "$size" "/QM_TAVERNIA/FirmwareUpdate/$name"

    # Port 0: the system picks a free port, which the server prints once it listens.
    /usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" \
        >"$DEMO_DIR/http.log" 2>&1 &
    DEMO_SERVER=$!
    local port
    port=$(port_from_log "$DEMO_DIR/http.log" 's/^Serving HTTP on .* port \([0-9]*\).*/\1/p') ||
        { echo "The update server did not start" >&2; return 1; }
    export KESTO_UPDATE_SERVER=127.0.0.1:$port
    echo "Update server on $KESTO_UPDATE_SERVER offers $name (version $version)"
}

# A local feedback server (pyftpdlib on 127.0.0.1) with a one-time account, so that the feedback
# program started from the title bar sends its submissions somewhere the user can look at.
start_feedback_server() {
    local site=$DEMO_DIR/feedback password
    password=$(od -An -tx1 -N8 /dev/urandom | tr -d ' \n')
    mkdir -p "$site/Saybox/KestoWanderer"
    /usr/bin/python3 -u -m pyftpdlib -i 127.0.0.1 -p 0 -w -d "$site" -u demo -P "$password" \
        >"$DEMO_DIR/ftp.log" 2>&1 &
    DEMO_FTP=$!
    local port
    port=$(port_from_log "$DEMO_DIR/ftp.log" 's/.*starting FTP server on 127.0.0.1:\([0-9]*\).*/\1/p') ||
        { echo "The feedback server did not start" >&2; return 1; }
    export SAYBOX_FTP_URL=ftp://demo:$password@127.0.0.1:$port
    echo "Feedback server on 127.0.0.1:$port stores submissions in $site/Saybox/KestoWanderer"
}

run_demo() {
    DEMO_DIR=$(mktemp -d)
    trap stop_demo EXIT
    trap 'exit 130' INT TERM
    log "Starting the simulated flight controller"
    "$BUILD/bin/fcsim" --pty "$DEMO_DIR/fcsim" --state "$DEMO_DIR/fcsim-state.conf" \
        >"$DEMO_DIR/device" &
    DEMO_SIM=$!
    for _ in $(seq 50); do [ -s "$DEMO_DIR/device" ] && break; sleep 0.1; done
    echo "Simulator on $(head -n1 "$DEMO_DIR/device"), linked as $DEMO_DIR/fcsim"
    export FCLINK_EXTRA_PORTS=$DEMO_DIR/fcsim
    log "Starting the local update server"
    start_update_server
    log "Starting the local feedback server"
    start_feedback_server
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "No display: Skydesk is a desktop program and needs one (DISPLAY or WAYLAND_DISPLAY)." >&2
        echo "Run ./build.sh demo from a desktop session, or under a virtual display:" >&2
        echo "    xvfb-run -s '-screen 0 1280x800x24' ./build.sh demo" >&2
        return 1
    fi
    log "Starting Skydesk: choose $DEMO_DIR/fcsim in the port list and press Connect"
    (cd "$BUILD/bin" && ./Skydesk)
}

case "${1:-}" in
demo)
    install_missing
    build_main
    run_demo
    ;;
test)
    install_missing
    build_main
    build_sanitized
    run_tests
    ;;
build)
    install_missing
    build_main
    ;;
*)
    echo "usage: $0 demo|test|build" >&2
    exit 2
    ;;
esac
