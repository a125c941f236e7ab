#!/usr/bin/env bash
# ombrelo-cli herunterladen and neuigkeiten against a small HTTP server on
# 127.0.0.1 that serves a folder of this test.
# Usage: cli_online_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

export XDG_DATA_HOME="$tmp/daten"
mkdir -p "$tmp/web/downloads/spieltage"
web="$tmp/web/downloads"
cp "$data/beendet.sptag" "$web/spieltage/13032021.sptag"
printf 'abc' >"$web/spieltage/20032021.sptag"

# the server picks a free port and writes it down
python3 - "$tmp/web" "$tmp/port" <<'PY' &
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
handler.func.log_message = lambda *a: None
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
open(sys.argv[2] + ".neu", "w").write(str(server.server_address[1]))
__import__("os").rename(sys.argv[2] + ".neu", sys.argv[2])
server.serve_forever()
PY
server_pid=$!
trap 'kill $server_pid 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/port" ] && break; sleep 0.1; done
export OMBRELO_SERVER="http://127.0.0.1:$(cat "$tmp/port")"

# a stored matchday lands in the matchday folder under the server's name
run herunterladen --datum 13.03.2021
check "download exit 0" $((status != 0))
cmp -s "$data/beendet.sptag" "$XDG_DATA_HOME/Ombrelo/Spieltage/13032021.sptag"
check "download stored byte for byte" $?
check "download nothing on stdout" $(($(wc -c <"$tmp/out") != 0))

run herunterladen --datum 13.03.2021 --ordner "$tmp/anders"
check "--ordner exit 0" $((status != 0))
cmp -s "$data/beendet.sptag" "$tmp/anders/13032021.sptag"
check "--ordner stored" $?

# a folder that cannot be written: exit 1, the file named
printf x >"$tmp/datei"
run herunterladen --datum 13.03.2021 --ordner "$tmp/datei/unten"
check "write error exit 1" $((status != 1))
grep -q "13032021.sptag" "$tmp/err"
check "write error names the file" $?

# 3 bytes and a missing file (404) are no data; a past week gets that message
for datum in 20.03.2021 27.03.2021; do
    run herunterladen --datum $datum --ordner "$tmp/leer"
    check "$datum exit 3" $((status != 3))
    grep -qx "Für weiter zurückliegende Spieltage sind keine Daten verfügbar." "$tmp/err"
    check "$datum message" $?
done
check "no file for missing data" $(($(ls "$tmp/leer" | wc -l) != 0))

# the coming Saturday: "noch keine Daten online"
kommend=$(date -d "$(( (6 - $(date +%u) + 7) % 7 )) days" +%d.%m.%Y)
[ "$(date +%u)" = 6 ] && kommend=$(date -d "7 days" +%d.%m.%Y)
run herunterladen --datum "$kommend"
check "coming Saturday exit 3" $((status != 3))
grep -q "Für den gewählten Spieltag sind noch keine Daten online." "$tmp/err"
check "coming Saturday message" $?

# bad input: not a Saturday of the list, a malformed date, a missing option
for args in "--datum 14.03.2021" "--datum 06.03.2021" "--datum 13.3.2021" "--datum" "" \
    "--datum 13.03.2021 --unbekannt x"; do
    # shellcheck disable=SC2086
    run herunterladen $args
    check "bad input '$args' exit 2" $((status != 2))
done

# the update check: the last whole record counts, trailing bytes do not
python3 -c '
import struct, sys
satz = lambda v: struct.pack("<d", 44000.0) + bytes([len(v)]) + v.encode().ljust(15, b"\0")
open(sys.argv[1], "wb").write(satz("1.2.2.0") + satz("1.2.3.0") + b"xy")' "$web/verinfos.omb"
run neuigkeiten
check "neuigkeiten exit 0" $((status != 0))
printf 'Installierte Version: %s\nAktuelle Version: 1.2.3.0\n' "$("$cli" --version | cut -d' ' -f2)" \
    >"$tmp/erwartet"
cmp -s "$tmp/erwartet" "$tmp/out"
check "neuigkeiten versions" $?

# 23 bytes hold no record: a failed check
head -c 23 "$web/verinfos.omb" >"$tmp/kurz" && mv "$tmp/kurz" "$web/verinfos.omb"
run neuigkeiten
check "short info exit 3" $((status != 3))
grep -qx "Die Prüfung hat leider nicht geklappt." "$tmp/err"
check "short info message" $?

# a server that is down
kill $server_pid
wait $server_pid 2>/dev/null
run herunterladen --datum 13.03.2021 --ordner "$tmp/aus"
check "server down exit 3" $((status != 3))
run neuigkeiten
check "neuigkeiten server down exit 3" $((status != 3))

# no server set up
OMBRELO_SERVER= run herunterladen --datum 13.03.2021
check "no server exit 3" $((status != 3))
grep -q "Es ist kein Server für den Download eingerichtet." "$tmp/err"
check "no server message" $?

ende
