#!/usr/bin/env bash
# Runs the built ombrelo-cli on the fixtures and checks its outputs.
# Usage: cli_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

# generieren: 72 distinct rows, 13 signs joined by ",", CR LF
run generieren --slider "$data/drittel.sld" --anzahl 72 --seed 5
check "generieren exit 0" $((status != 0))
check "generieren 72 lines" $(($(wc -l <"$tmp/out") != 72))
bad=$(grep -cvP '^[012](,[012]){12}\r$' "$tmp/out")
check "generieren row format" $((bad != 0))
check "generieren rows distinct" $(($(sort -u "$tmp/out" | wc -l) != 72))
check "generieren no message" $(($(wc -c <"$tmp/err") != 0))
cp "$tmp/out" "$tmp/first"
run generieren --slider "$data/drittel.sld" --anzahl 72 --seed 5
cmp -s "$tmp/out" "$tmp/first"
check "generieren --seed repeats" $?

# hand-over to the full system: one row and the German note on stderr
run generieren --slider "$data/dreizehn-baenke.sld" --anzahl 100
check "hand-over exit 0" $((status != 0))
[ "$(cat "$tmp/out")" = "1,1,1,1,1,1,1,1,1,1,1,1,1"$'\r' ]
check "hand-over one row" $?
grep -q "ist kleiner als die Anzahl der gewünschten Tippreihen" "$tmp/err"
check "hand-over message" $?

# a warning goes to stderr, the rows to stdout
run generieren --slider "$data/acht-baenke-fuenf-zw.sld" --anzahl 13 --seed 1
grep -q "extrem ungünstigen" "$tmp/err"
check "warning on stderr" $?
check "warning rows" $(($(wc -l <"$tmp/out") != 13))

# values outside 0..36 are clamped like a slider clamps them: (99, -5, 12)
# becomes 36, 0, then 12 turns the 36 into 28: a two-way of "0" and "2"
run generieren --slider "$data/ausserhalb.sld" --anzahl 20 --seed 2
check "clamped file accepted" $((status != 0))
[ "$(cut -c1 "$tmp/out" | sort -u | tr -d '\n')" = "02" ]
check "clamped game is a two-way" $?

# bad input: exit 2, a German message, nothing on stdout
for args in "--slider $data/fehlt.sld --anzahl 5" "--slider $data/kurz.sld --anzahl 5" \
    "--slider $data/drittel.sld --anzahl 0" "--slider $data/drittel.sld --anzahl abc" \
    "--slider $data/drittel.sld --anzahl -3" "--slider $data/drittel.sld" "--anzahl 5" \
    "--slider $data --anzahl 5" "--slider /dev/null --anzahl 5" \
    "--slider $data/drittel.sld --anzahl 5 --sed 5"; do
    # shellcheck disable=SC2086
    run generieren $args
    check "bad input exit 2: $args" $((status != 2))
    check "bad input no stdout: $args" $(($(wc -c <"$tmp/out") != 0))
    check "bad input message: $args" $(($(wc -c <"$tmp/err") == 0))
done
run generieren --slider "$data/kurz.sld" --anzahl 5
grep -q "zu kurz" "$tmp/err"
check "short file named" $?
run generieren --slider "$data/fehlt.sld" --anzahl 5
grep -q "Slider-Datei \"$data/fehlt.sld\" gibt es nicht" "$tmp/err"
check "missing slider file named" $?
for pfad in "$data" /dev/null; do
    run generieren --slider "$pfad" --anzahl 5
    grep -q "\"$pfad\" kann nicht gelesen werden" "$tmp/err"
    check "not a regular file named: $pfad" $?
done
run unbekannt
check "unknown command exit 2" $((status != 2))

# reihen: a row file read as "Tippreihen einlesen..." does, written back
printf '1;0;2;2;1;0;1;1;2;0;0;1;2\r\n\r\n2;2;2;2;2;2;2;2;2;2;2;2;2' >"$tmp/r.csv"
run reihen --reihen "$tmp/r.csv"
check "reihen exit 0" $((status != 0))
printf '1,0,2,2,1,0,1,1,2,0,0,1,2\r\n2,2,2,2,2,2,2,2,2,2,2,2,2\r\n' >"$tmp/erwartet"
cmp -s "$tmp/out" "$tmp/erwartet"
check "reihen text file bytes" $?
check "reihen no message" $(($(wc -c <"$tmp/err") != 0))
run reihen --reihen "$tmp/r.csv" --csv
printf '1;0;2;2;1;0;1;1;2;0;0;1;2\r\n2;2;2;2;2;2;2;2;2;2;2;2;2\r\n' >"$tmp/erwartet"
cmp -s "$tmp/out" "$tmp/erwartet"
check "reihen --csv bytes" $?
run generieren --slider "$data/drittel.sld" --anzahl 500 --seed 3
cp "$tmp/out" "$tmp/gen.txt"
run reihen --reihen "$tmp/gen.txt"
cmp -s "$tmp/out" "$tmp/gen.txt"
check "reihen reproduces generated rows" $?

# a cell without a sign is written all the same and named on stderr
printf '1,0,2,2,1,0,1,1,2,0,0,1,2\n\n1 0 X\n' >"$tmp/x.txt"
run reihen --reihen "$tmp/x.txt"
check "reihen bad sign exit 0" $((status != 0))
check "reihen bad sign rows" $(($(wc -l <"$tmp/out") != 2))
grep -q "enthält in Zeile 3, Spalte 3 kein Tippzeichen (1, 0 oder 2)" "$tmp/err"
check "reihen bad sign named" $?

for args in "--reihen $tmp/fehlt.txt" "--reihen $tmp" "--reihen /dev/null" "--csv" \
    "--reihen $tmp/r.csv --sed 5"; do
    # shellcheck disable=SC2086
    run reihen $args
    check "reihen bad input exit 2: $args" $((status != 2))
    check "reihen bad input no stdout: $args" $(($(wc -c <"$tmp/out") != 0))
done
run reihen --reihen "$tmp/fehlt.txt"
grep -q "fehlt.txt\" gibt es nicht" "$tmp/err"
check "reihen missing file named" $?
run reihen --reihen "$tmp"
grep -q "kann nicht gelesen werden" "$tmp/err"
check "reihen unreadable file named" $?

# An option the subcommand does not take is refused by name, also when a value
# follows it (such a pair used to be read and ignored).
while IFS='|' read -r -u 3 befehl fremd rest; do
    # shellcheck disable=SC2086
    run $befehl $rest $fremd
    check "unknown option exit 2: $befehl $fremd" $((status != 2))
    check "unknown option no stdout: $befehl $fremd" $(($(wc -c <"$tmp/out") != 0))
    grep -qx -- "Unbekannte Option: ${fremd%% *}" "$tmp/err"
    check "unknown option named: $befehl $fremd" $?
done 3<<EOF
generieren|--sed 5|--slider $data/drittel.sld --anzahl 5
vollsystem|--anzahl 5|--slider $data/drittel.sld
vew|--sed 5|--slider $data/acht-baenke-fuenf-zw.sld
reihen|--original|--reihen $data/drei-reihen.txt
auswerten|--csv|--reihen $data/drei-reihen.txt --ergebnis 1111111111111
quotenfaktor|--seed 1|--reihen $data/drei-reihen.txt --spieltag $data/drittel.sptag
EOF

ende
