#!/usr/bin/env bash
# The full-system and VEW subcommands of the built ombrelo-cli on the fixtures.
# Usage: cli_systeme_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

lines() { wc -l <"$tmp/out"; }
distinct() { sort -u "$tmp/out" | wc -l; }
badformat() { grep -cvP '^[012](,[012]){12}\r$' "$tmp/out"; }

# full system of 8 bankers and 5 two-ways ("0"/"1"): 32 rows, game 13 fastest
run vollsystem --slider "$data/acht-baenke-fuenf-zw.sld"
check "vollsystem exit 0" $((status != 0))
check "vollsystem 32 rows" $(($(lines) != 32))
check "vollsystem distinct" $(($(distinct) != 32))
check "vollsystem format" $(($(badformat) != 0))
check "vollsystem no note" $(($(wc -c <"$tmp/err") != 0))
[ "$(head -2 "$tmp/out" | cut -c25 | tr -d '\n')" = "10" ]
check "vollsystem order" $?

# the largest system: every row on stdout, the note on stderr
run vollsystem --slider "$data/drittel.sld"
check "large vollsystem exit 0" $((status != 0))
check "large vollsystem all rows" $(($(lines) != 1594323))
grep -q "1.594.323 Tippreihen sind mehr, als die Tabelle" "$tmp/err"
check "large vollsystem note" $?

# VEW system 1 in game order: the first row takes the first sign of every two-way
run vew --slider "$data/acht-baenke-fuenf-zw.sld" --original
check "vew exit 0" $((status != 0))
check "vew 8 rows" $(($(lines) != 8))
[ "$(head -1 "$tmp/out")" = "1,1,1,1,1,1,1,1,1,1,1,1,1"$'\r' ]
check "vew first row" $?

# 7 bankers, 3 two-ways, 3 three-ways: system 4, repeatable with --seed
run vew --slider "$data/sieben-baenke-drei-zw-drei-dw.sld" --seed 3
check "vew system 4 exit 0" $((status != 0))
check "vew system 4 rows" $(($(lines) != 24))
check "vew system 4 distinct" $(($(distinct) != 24))
check "vew system 4 format" $(($(badformat) != 0))
cp "$tmp/out" "$tmp/first"
run vew --slider "$data/sieben-baenke-drei-zw-drei-dw.sld" --seed 3
cmp -s "$tmp/out" "$tmp/first"
check "vew --seed repeats" $?

# --csv: the same rows with ";" between the signs, also for more rows than one
# table holds and through the generator's hand-over to the full system, small
# and held in memory
for args in "generieren --slider $data/drittel.sld --anzahl 72 --seed 5" \
    "generieren --slider $data/drittel.sld --anzahl 120000 --seed 2" \
    "generieren --slider $data/acht-baenke-fuenf-zw.sld --anzahl 32" \
    "generieren --slider $data/drittel.sld --anzahl 2000000" \
    "vollsystem --slider $data/acht-baenke-fuenf-zw.sld" \
    "vew --slider $data/sieben-baenke-drei-zw-drei-dw.sld --seed 3"; do
    # shellcheck disable=SC2086
    run $args
    tr ',' ';' <"$tmp/out" >"$tmp/erwartet"
    # shellcheck disable=SC2086
    run $args --csv
    check "--csv exit 0: $args" $((status != 0))
    [ -s "$tmp/erwartet" ] && cmp -s "$tmp/out" "$tmp/erwartet"
    check "--csv rows: $args" $?
done

# refusals: exit 2, a German message, nothing on stdout
refused() { # name, message part, args...
    local name=$1 text=$2
    shift 2
    run "$@"
    check "$name exit 2" $((status != 2))
    check "$name no stdout" $(($(wc -c <"$tmp/out") != 0))
    grep -q "$text" "$tmp/err"
    check "$name message" $?
}
refused "vew no system" "passt keines der VEW-Systeme" vew --slider "$data/sechs-baenke-ein-zw-sechs-dw.sld"
refused "vew game without sign" "Für Spiel 4 ist kein Tippzeichen zugelassen" \
    vew --slider "$data/spiel-ohne-zeichen.sld"
refused "vollsystem game without sign" "Für Spiel 4 ist kein Tippzeichen zugelassen" \
    vollsystem --slider "$data/spiel-ohne-zeichen.sld"
refused "vollsystem short file" "zu kurz" vollsystem --slider "$data/kurz.sld"
refused "vew missing file" "gibt es nicht" vew --slider "$data/fehlt.sld"
refused "vew no slider option" "fehlt" vew --original

ende
