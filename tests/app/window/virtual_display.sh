# virtual_display.sh: sourced by the window tests; starts a virtual X display of its own and points
# DISPLAY at it. The server picks a free display number itself (-displayfd), so tests running side
# by side never race for the same one, as `xvfb-run -a` can.
start_virtual_display() {
  local dir=$1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.err" &
  virtual_display_pid=$!
  local tries
  for tries in $(seq 200); do
    [[ -s "$dir/display" ]] && break
    if ! kill -0 "$virtual_display_pid" 2>/dev/null; then
      echo "the virtual display did not start:" >&2
      cat "$dir/xvfb.err" >&2
      return 1
    fi
    sleep 0.05
  done
  if [[ ! -s "$dir/display" ]]; then
    echo "the virtual display did not start within 10 s" >&2
    return 1
  fi
  export DISPLAY=":$(head -1 "$dir/display")"
}

stop_virtual_display() {
  if [[ -n ${virtual_display_pid:-} ]]; then
    kill "$virtual_display_pid" 2>/dev/null || true
    wait "$virtual_display_pid" 2>/dev/null || true
  fi
}
