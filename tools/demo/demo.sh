#!/usr/bin/env bash
# Runs Skydesk from a build's bin folder against the simulated flight controller, with a local
# firmware update server and a local feedback server, all on 127.0.0.1 and all stopped at the end.
#   tools/demo/demo.sh BIN_FOLDER
set -euo pipefail

DEMO_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BIN=$(cd "${1:?usage: demo.sh BIN_FOLDER}" && pwd)

log() { printf '\n== %s\n' "$*"; }

DEMO_DIR=
DEMO_PIDS=()

# A killed process's exit status must not end the clean-up under `set -e`.
stop_demo() {
    local pid
    for pid in "${DEMO_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$DEMO_DIR" ]; then rm -rf "$DEMO_DIR"; fi
    return 0
}

# Prints the port a server started on port 0 announces in its log ("... on 127.0.0.1:PORT"),
# once it is there; after 5 s without one, prints the log to stderr and fails.
port_from_log() { # log file
    local port
    for _ in $(seq 50); do
        port=$(sed -n 's/.* on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$1" | head -n1)
        [ -n "$port" ] && { echo "$port"; return 0; }
        sleep 0.1
    done
    cat "$1" >&2
    return 1
}

# Fills the shared update-config template: product name, newest firmware version (hundredths),
# the firmware file on the server and the release notes.
write_update_config() { # file, product name, version, firmware file name, size, server path
    local files="<file name=\"$4\" size=\"$5\" path=\"$6\"/>"
    local notes="<item content=\"Demo firmware $4 from the local update server\"/>"
    notes+="<item content=\"Steadier altitude hold\"/>"
    notes+="<item content=\"Faster accelerometer calibration\"/>"
    sed -e "s|@PRODUCT@|$2|" -e "s|@VERSION@|$3|" -e "s|@FILES@|$files|" -e "s|@NOTES@|$notes|" \
        "$DEMO_TOOLS/update-config.xml.in" >"$1"
}

# Offers the demo firmware (BIN/firmware-demo) under both update-config paths: the update
# page's (KestoWanderer2, product QM-TV-S) and the download dialog's (QM_TAVERNIA, product
# QM-TV), whose folder the dialog also downloads the file from.
start_update_server() {
    local firmware
    firmware=$(find "$BIN/firmware-demo" -name '*.qmtvf' | head -n1)
    [ -n "$firmware" ] || { echo "No demo firmware in $BIN/firmware-demo" >&2; return 1; }
    local name size version site=$DEMO_DIR/update-site folder
    name=$(basename "$firmware")
    size=$(stat -c %s "$firmware")
    # The firmware version: the 16-bit little-endian number at offset 10 of the file's header.
    version=$(od -An -tu2 -j10 -N2 --endian=little "$firmware" | tr -d ' ')
    for folder in KestoWanderer2:QM-TV-S QM_TAVERNIA:QM-TV; do
        local path=${folder%%:*}/FirmwareUpdate
        mkdir -p "$site/$path"
        cp "$firmware" "$site/$path/"
        write_update_config "$site/$path/QMTV_updateConfig.xml" "${folder#*:}" "$version" \
            "$name" "$size" "/$path/$name"
    done
    /usr/bin/python3 -u "$DEMO_TOOLS/update_server.py" 0 "$site" >"$DEMO_DIR/http.log" 2>&1 &
    DEMO_PIDS+=($!)
    local port
    port=$(port_from_log "$DEMO_DIR/http.log") ||
        { echo "The update server did not start" >&2; return 1; }
    export KESTO_UPDATE_SERVER=127.0.0.1:$port
    echo "Update server on $KESTO_UPDATE_SERVER offers $name (version $version)"
}

# A feedback server with a one-time account, so that the feedback program started from the
# title bar sends its submissions somewhere the user can look at.
start_feedback_server() {
    local site=$DEMO_DIR/feedback password
    password=$(od -An -tx1 -N8 /dev/urandom | tr -d ' \n')
    mkdir -p "$site/Saybox/KestoWanderer"
    /usr/bin/python3 -u "$DEMO_TOOLS/feedback_server.py" --port 0 --directory "$site" \
        --user demo --password "$password" >"$DEMO_DIR/ftp.log" 2>&1 &
    DEMO_PIDS+=($!)
    local port
    port=$(port_from_log "$DEMO_DIR/ftp.log") ||
        { echo "The feedback server did not start" >&2; return 1; }
    export SAYBOX_FTP_URL=ftp://demo:$password@127.0.0.1:$port
    echo "Feedback server on 127.0.0.1:$port stores submissions in $site/Saybox/KestoWanderer"
}

start_simulator() {
    "$BIN/fcsim" --pty "$DEMO_DIR/fcsim" --state "$DEMO_DIR/fcsim-state.conf" \
        >"$DEMO_DIR/device" &
    DEMO_PIDS+=($!)
    for _ in $(seq 50); do [ -s "$DEMO_DIR/device" ] && break; sleep 0.1; done
    echo "Simulator on $(head -n1 "$DEMO_DIR/device"), linked as $DEMO_DIR/fcsim"
    export FCLINK_EXTRA_PORTS=$DEMO_DIR/fcsim
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: Skydesk is a desktop program and needs one (DISPLAY or WAYLAND_DISPLAY)." >&2
    echo "Run ./build.sh demo from a desktop session, or under a virtual display:" >&2
    echo "    xvfb-run -s '-screen 0 1280x800x24' ./build.sh demo" >&2
    exit 1
fi

DEMO_DIR=$(mktemp -d)
trap stop_demo EXIT
trap 'exit 130' INT TERM
log "Starting the simulated flight controller"
start_simulator
log "Starting the local update server"
start_update_server
log "Starting the local feedback server"
start_feedback_server
log "Starting Skydesk: choose $DEMO_DIR/fcsim in the port list and press Connect"
(cd "$BIN" && ./Skydesk)
