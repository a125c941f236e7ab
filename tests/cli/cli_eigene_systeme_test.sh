#!/usr/bin/env bash
# The system and chancen subcommands of the built ombrelo-cli on the fixtures.
# Usage: cli_eigene_systeme_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

lines() { wc -l <"$tmp/out"; }
badformat() { grep -cvP '^[012](,[012]){12}\r$' "$tmp/out"; }

# expect NAME EXPECTED ARGS...: exit 0, stdout exactly EXPECTED
expect() {
    local name=$1
    printf '%s' "$2" >"$tmp/erwartet"
    shift 2
    run "$@"
    check "$name: exit 0" $((status != 0))
    if ! cmp -s "$tmp/out" "$tmp/erwartet"; then
        diff "$tmp/erwartet" "$tmp/out" | head -20
        check "$name: output" 1
    else
        check "$name: output" 0
    fi
}

# refused NAME PATTERN ARGS...: exit 2, nothing on stdout, PATTERN on stderr
refused() {
    local name=$1 muster=$2
    shift 2
    run "$@"
    check "$name: exit 2" $((status != 2))
    check "$name: no stdout" $(($(wc -c <"$tmp/out") != 0))
    grep -qF -- "$muster" "$tmp/err"
    check "$name: message" $?
}

# 8 bankers and 5 two-ways: the search gets from the VEW system's 8 rows to 7
run system --slider "$data/acht-baenke-fuenf-zw.sld" --sekunden 2 --seed 1
check "system exit 0" $((status != 0))
check "system 7 rows" $(($(lines) != 7))
check "system format" $(($(badformat) != 0))
[ "$(cat "$tmp/err")" = "7 Tippreihen, Garantie 12 Richtige" ]
check "system note" $?
cp "$tmp/out" "$tmp/sieben.txt"
expect "chancen of the found system" "Garantie;12
I;7;0,000439;0,000004
II;25;0,010663;0,000114
III;0;0,114030;0,001370
IV;0;0,714347;0,010046
" chancen --reihen "$tmp/sieben.txt" --slider "$data/acht-baenke-fuenf-zw.sld"

# no time: the start construction, here the VEW system of 3 two-ways and 3
# three-ways, in CSV
run system --slider "$data/sieben-baenke-drei-zw-drei-dw.sld" --sekunden 0 --csv
check "system start exit 0" $((status != 0))
check "system start 24 rows" $(($(lines) != 24))
check "system start csv" $(($(grep -cvP '^[012](;[012]){12}\r$' "$tmp/out") != 0))

# 11 right for 13 three-ways: far fewer rows than 12 right would need
run system --slider "$data/drittel.sld" --garantie 11 --sekunden 0
check "system 11 exit 0" $((status != 0))
grep -qF "Garantie 11 Richtige" "$tmp/err"
check "system 11 proven" $?
check "system 11 fewer rows" $(($(lines) >= 59049))

# one row against every outcome, a third per sign
printf '1,1,1,1,1,1,1,1,1,1,1,1,1\r\n' >"$tmp/eine.txt"
expect "chancen one row" "I;1;0,000063;0,000001
II;26;0,001631;0,000016
III;312;0,019569;0,000196
IV;2288;0,143509;0,001435
" chancen --reihen "$tmp/eine.txt"

# eight finished games fix their signs; the tendencies weigh the other five
# (figures from an independent enumeration)
expect "chancen finished games" "Garantie;10
I;1;1,656207;0,016562
II;8;14,270589;0,142706
III;17;40,907568;0,485568
IV;6;36,387481;0,846512
" chancen --reihen "$data/beendet-reihen.txt" --slider "$data/acht-baenke-fuenf-zw.sld" \
    --spieltag "$data/beendet.sptag"
expect "chancen finished games, no structure" "I;2;1,656207;0,016562
II;21;14,270589;0,142706
III;79;40,907568;0,485568
IV;107;36,387481;0,846512
" chancen --reihen "$data/beendet-reihen.txt" --spieltag "$data/beendet.sptag"

refused "garantie 10" 'Die Garantie "10" gibt es nicht' \
    system --slider "$data/acht-baenke-fuenf-zw.sld" --garantie 10
refused "game without sign" "Ich breche" system --slider "$data/spiel-ohne-zeichen.sld"
refused "sekunden not a number" "--sekunden" \
    system --slider "$data/acht-baenke-fuenf-zw.sld" --sekunden zehn
refused "missing slider file" "gibt es nicht" system --slider "$tmp/fehlt.sld"
refused "row file with a bad cell" "kein-tippzeichen.csv" \
    chancen --reihen "$data/kein-tippzeichen.csv"
: >"$tmp/leer.txt"
refused "empty row file" "keine Tippreihen" chancen --reihen "$tmp/leer.txt"
refused "short matchday" "Spieltag" chancen --reihen "$tmp/eine.txt" --spieltag "$data/kurz.sld"
ende
