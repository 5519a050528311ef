#!/usr/bin/env bash
# Runs a command against a private PulseAudio server whose only output is a
# null sink, so what the program plays can be recorded from the sink's monitor
# without a sound card. The server is started here, in user mode (root too),
# with its own runtime folder, and is stopped on every way out.
# Usage: with_private_pulse.sh COMMAND [ARGS...]
# The command sees PULSE_SERVER and VARNELO_TEST_MONITOR (the monitor source).
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/varnelo-pulse.XXXXXX")
pulse_pid=""
cleanup() {
  if [[ -n "$pulse_pid" ]]; then
    kill "$pulse_pid" 2>/dev/null || true
    wait "$pulse_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export PULSE_RUNTIME_PATH="$work/runtime/pulse"
export HOME="$work/home"
export PULSE_SERVER="unix:$work/runtime/native"
unset PULSE_SINK PULSE_SOURCE

pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 \
  --disallow-exit=no --use-pid-file=no --log-target=file:"$work/pulse.log" \
  -L "module-native-protocol-unix socket=$work/runtime/native auth-anonymous=1" \
  -L "module-null-sink sink_name=varnelo_test rate=44100 channels=2 norewinds=1" \
  -L "module-always-sink" &
pulse_pid=$!

ready=""
for _ in $(seq 1 100); do
  if pactl info >/dev/null 2>&1; then ready=1; break; fi
  if ! kill -0 "$pulse_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [[ -z "$ready" ]]; then
  echo "private PulseAudio server did not start:" >&2
  cat "$work/pulse.log" >&2 || true
  exit 1
fi
pactl set-default-sink varnelo_test
export VARNELO_TEST_MONITOR=varnelo_test.monitor

"$@"
