#!/usr/bin/env bash
# A headless run with --server against a configuration service on 127.0.0.1 that takes its
# time: the run waits for the answer before its first frame, then plays all its frames (the
# fixed clock once ran them all before the answer came, and the level never started).
set -euo pipefail
bin=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
spid=
trap 'kill $spid 2>/dev/null || true' EXIT
python3 - "$out/port" <<'PY' &
import http.server, sys, time
class Slow(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        time.sleep(1.5)
        body = b'{"status":"online","adpriority":[]}'
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Slow)
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
import os
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
server.serve_forever()
PY
spid=$!
for _ in $(seq 100); do [[ -s $out/port ]] && break; sleep 0.1; done
[[ -s $out/port ]] || { echo "no server"; exit 1; }
line=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --server "http://127.0.0.1:$(cat "$out/port")" \
  --level 1 --frames 100 --data-dir "$out/data" 2>"$out/log")
echo "$line"
[[ $line == *'"frames":100,'* ]] || { echo "the run did not play its frames"; cat "$out/log"; exit 1; }
