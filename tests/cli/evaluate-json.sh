#!/usr/bin/env bash
# Runs `zensio --evaluate --json` with no display at all and checks its output with the
# contract's checker. usage: evaluate-json.sh ZENSIO CHECKER EXPECTED_STATUS FILE...
set -u
zensio=$1 checker=$2 expected=$3
shift 3
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zensio" --evaluate --json "$@")
status=$?
printf '%s\n' "$output"
if [ "$status" -ne "$expected" ]; then
    echo "exit status $status, expected $expected"
    exit 1
fi
printf '%s\n' "$output" | python3 "$checker" "$#"
