# Sourced by the window smoke tests: start_xvfb OUT starts an X server of our own on a free
# display (its number written to OUT/display), sets xpid to its process and exports DISPLAY.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp -noreset 3>"$1/display" >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 50); do [[ -s $1/display ]] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$1/display")
}
