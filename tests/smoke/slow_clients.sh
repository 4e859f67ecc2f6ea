#!/usr/bin/env bash
# The configuration server on 127.0.0.1 while 40 clients each send a byte of a request every
# 2 s: valid requests are still answered (the slow ones once held every thread of the server,
# and two of three valid requests timed out).
set -euo pipefail
server=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cat >"$out/config.json" <<'JSON'
{"apps": {"com.quillet.game": {"versions": {"1.0.0": {"GOOGLE": {"status": "online", "adpriority": []}}}}}}
JSON
"$server" --config "$out/config.json" --port 0 >"$out/server.txt" 2>&1 &
spid=$!
trap 'kill $spid 2>/dev/null || true' EXIT
port=
for _ in $(seq 50); do port=$(head -n 1 "$out/server.txt" 2>/dev/null | grep -o '[0-9]\+$' || true); [[ -n $port ]] && break; sleep 0.1; done
[[ -n $port ]] || { echo "no config server"; cat "$out/server.txt"; exit 1; }
python3 - "$port" <<'PY'
import base64, json, socket, sys, threading, time, urllib.parse, urllib.request
port = int(sys.argv[1])
record = json.dumps({"appid": "com.quillet.game", "version": "1.0.0", "gateway": "GOOGLE"})
body = ("jsonData=" + urllib.parse.quote(base64.b64encode(record.encode()).decode(), safe="")).encode()
request = (b"POST /app_configV5.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           b"Content-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n" % len(body)) + body
def dribble():
    try:
        with socket.create_connection(("127.0.0.1", port)) as s:
            for b in request:
                s.send(bytes([b]))
                time.sleep(2)
    except OSError:
        pass  # the server let go of it
for _ in range(40):
    threading.Thread(target=dribble, daemon=True).start()
time.sleep(3)
answered = 0
for _ in range(3):
    try:
        with urllib.request.urlopen(urllib.request.Request(f"http://127.0.0.1:{port}/app_configV5.php", data=body), timeout=10) as r:
            answered += json.load(r).get("status") == "online"
    except OSError as e:
        print("a valid request failed:", e)
print(f"{answered} of 3 valid requests answered beside 40 slow clients")
sys.exit(0 if answered == 3 else 1)
PY
