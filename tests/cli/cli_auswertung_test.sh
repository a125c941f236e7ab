#!/usr/bin/env bash
# Runs the built ombrelo-cli's auswerten and quotenfaktor on the matchday
# fixtures and compares their reports byte for byte.
# Usage: cli_auswertung_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

# expect NAME EXPECTED ARGS...: exit 0, nothing on stderr, stdout exactly EXPECTED
expect() {
    local name=$1
    printf '%s' "$2" >"$tmp/erwartet"
    shift 2
    run "$@"
    check "$name: exit 0" $((status != 0))
    check "$name: no message" $(($(wc -c <"$tmp/err") != 0))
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
    local gefunden=$?
    [ $gefunden -eq 0 ] || cat "$tmp/err"
    check "$name: message" $gefunden
}

reihen() { # the arguments are the rows, one sign string each
    local r
    for r in "$@"; do
        echo "$r" | sed 's/./&,/g; s/,$/\r/'
    done
}

# --- auswerten ---------------------------------------------------------------

# Beendet fixture: games 1..8 finished 1 0 1 2 0 1 2 0; the record holds the
# sign 0 for the unfinished games 9..13, which a load does not show.
reihen 1012012010222 1012012000000 2222222222222 >"$tmp/r.txt"

# no result in any box: "Ri." empty, every row can still reach 13
ohne=$'1;1;0;1;2;0;1;2;0;1;0;2;2;2;;13\n'
ohne+=$'2;1;0;1;2;0;1;2;0;0;0;0;0;0;;13\n'
ohne+=$'3;2;2;2;2;2;2;2;2;2;2;2;2;2;;13\n'
ohne+=$'Richtige I - IV:;0;0;0;0\nChancen I - IV:;3;0;0;0\n'
expect "no results" "$ohne" auswerten --reihen "$tmp/r.txt" --ergebnis -------------
expect "matchday without finished games" "$ohne" \
    auswerten --reihen "$tmp/r.txt" --spieltag "$data/drittel.sptag"

# the load shows the eight finished signs and nothing for games 9..13 (row 2
# would get 13 right if the stored 0s counted)
beendet=$'1;1;0;1;2;0;1;2;0;1;0;2;2;2;8;13\n'
beendet+=$'2;1;0;1;2;0;1;2;0;0;0;0;0;0;8;13\n'
beendet+=$'3;2;2;2;2;2;2;2;2;2;2;2;2;2;2;7\n'
beendet+=$'Richtige I - IV:;0;0;0;0\nChancen I - IV:;2;0;0;0\n'
expect "matchday with 8 finished" "$beendet" \
    auswerten --reihen "$tmp/r.txt" --spieltag "$data/beendet.sptag"
expect "the same typed in" "$beendet" \
    auswerten --reihen "$tmp/r.txt" --ergebnis 10120120----- --beendet 1111111100000

# eight finished, two running (9: 1, 10: 2), three without sign: a running
# sign counts for "Ri." only; a finished miss costs a chance
reihen 1012012010222 1012012011222 2012012012222 >"$tmp/laufend.txt"
laufend=$'1;1;0;1;2;0;1;2;0;1;0;2;2;2;9;13\n'
laufend+=$'2;1;0;1;2;0;1;2;0;1;1;2;2;2;9;13\n'
laufend+=$'3;2;0;1;2;0;1;2;0;1;2;2;2;2;9;12\n'
laufend+=$'Richtige I - IV:;0;0;0;0\nChancen I - IV:;2;1;0;0\n'
expect "8 finished + 2 running" "$laufend" \
    auswerten --reihen "$tmp/laufend.txt" --ergebnis 1012012012--- --beendet 1111111100000

# all 13 finished: no chances any more, the ranks are counted
reihen 1012012012111 1012012012110 1012012012100 1012012012000 1012012012001 2222222222222 \
    >"$tmp/raenge.txt"
alle=$'1;1;0;1;2;0;1;2;0;1;2;1;1;1;13;\n'
alle+=$'2;1;0;1;2;0;1;2;0;1;2;1;1;0;12;\n'
alle+=$'3;1;0;1;2;0;1;2;0;1;2;1;0;0;11;\n'
alle+=$'4;1;0;1;2;0;1;2;0;1;2;0;0;0;10;\n'
alle+=$'5;1;0;1;2;0;1;2;0;1;2;0;0;1;11;\n'
alle+=$'6;2;2;2;2;2;2;2;2;2;2;2;2;2;3;\n'
alle+=$'Richtige I - IV:;1;1;2;1\nChancen I - IV:;;;;\n'
expect "all 13 finished" "$alle" \
    auswerten --reihen "$tmp/raenge.txt" --ergebnis 1012012012111 --beendet 1111111111111

# a game decided by lot counts with the sign the lot gave it (game 11: 1)
reihen 1000000000100 2000000000000 >"$tmp/los.txt"
los=$'1;1;0;0;0;0;0;0;0;0;0;1;0;0;2;13\n2;2;0;0;0;0;0;0;0;0;0;0;0;0;0;11\n'
los+=$'Richtige I - IV:;0;0;0;0\nChancen I - IV:;1;0;1;0\n'
expect "drawn by lot" "$los" auswerten --reihen "$tmp/los.txt" --spieltag "$data/gelost.sptag"

# a file without rows: the evaluation has nothing to count
: >"$tmp/leer.txt"
expect "no rows" $'Richtige I - IV:;;;;\nChancen I - IV:;;;;\n' \
    auswerten --reihen "$tmp/leer.txt" --ergebnis 1------------

# --- quotenfaktor --------------------------------------------------------------

reihen 1111111111111 2222222222222 0000000000000 1012012012101 >"$tmp/q.txt"
favoriten=$'1;1;1;1;1;1;1;1;1;1;1;1;1;1;2.082,3\n'
favoriten+=$'2;2;2;2;2;2;2;2;2;2;2;2;2;2;0,000\n'
favoriten+=$'3;0;0;0;0;0;0;0;0;0;0;0;0;0;0,024\n'
favoriten+=$'4;1;0;1;2;0;1;2;0;1;2;1;0;1;0,981\n'
favoriten+=$'Spanne;0,000;2.082,3\n'
expect "favourites" "$favoriten" \
    quotenfaktor --reihen "$tmp/q.txt" --spieltag "$data/favoriten.sptag"
drittel=$'1;1;1;1;1;1;1;1;1;1;1;1;1;1;1,000\n'
drittel+=$'2;2;2;2;2;2;2;2;2;2;2;2;2;2;1,000\n'
drittel+=$'3;0;0;0;0;0;0;0;0;0;0;0;0;0;1,000\n'
drittel+=$'4;1;0;1;2;0;1;2;0;1;2;1;0;1;1,000\n'
drittel+=$'Spanne;1,000;1,000\n'
expect "thirds" "$drittel" quotenfaktor --reihen "$tmp/q.txt" --spieltag "$data/drittel.sptag"

# finished games narrow the span to their signs: its ends are the factors of
# the finished signs followed by the outsiders (2 1 2 2 2) or favourites (1 2 1 1 0)
reihen 1012012021222 1012012012110 >"$tmp/enden.txt"
run quotenfaktor --reihen "$tmp/enden.txt" --spieltag "$data/beendet.sptag"
check "span of a running matchday: exit 0" $((status != 0))
min=$(sed -n 1p "$tmp/out" | cut -d';' -f15)
max=$(sed -n 2p "$tmp/out" | cut -d';' -f15)
[ "$(sed -n 3p "$tmp/out")" = "Spanne;$min;$max" ] && [ "$min" != "$max" ]
check "span of a running matchday: ends are the extreme rows" $?

# --- bad input: exit 2, a German message, nothing on stdout ---------------------

printf '1,0,2,2,1,0,1,1,2,0,0,1,2\r\n\r\n1,0,2,2,1,X,1,1,2,0,0,1,2\r\n' >"$tmp/x.txt"
printf '1,0,2,2,1,0,1,1,2,0,0,1\r\n' >"$tmp/kurzzeile.txt"
for befehl in "auswerten --ergebnis -------------" "quotenfaktor --spieltag $data/drittel.sptag"; do
    # shellcheck disable=SC2086
    refused "${befehl%% *}: no sign" \
        "\"$tmp/x.txt\" enthält in Zeile 3, Spalte 6 kein Tippzeichen" \
        $befehl --reihen "$tmp/x.txt"
    # shellcheck disable=SC2086
    refused "${befehl%% *}: short row" "enthält in Zeile 1, Spalte 13 kein Tippzeichen" \
        $befehl --reihen "$tmp/kurzzeile.txt"
    # shellcheck disable=SC2086
    refused "${befehl%% *}: missing row file" "fehlt.txt\" gibt es nicht" \
        $befehl --reihen "$tmp/fehlt.txt"
done

head -c 1000 "$data/drittel.sptag" >"$tmp/kurz.sptag"
cp "$data/drittel.sptag" "$tmp/tendnum.sptag"
printf '\011' | dd of="$tmp/tendnum.sptag" bs=1 seek=1245 conv=notrunc 2>/dev/null
for befehl in auswerten quotenfaktor; do
    refused "$befehl: missing matchday" "\"$tmp/fehlt.sptag\" gibt es nicht" \
        $befehl --reihen "$tmp/q.txt" --spieltag "$tmp/fehlt.sptag"
    refused "$befehl: folder as matchday" "\"$tmp\" kann nicht gelesen werden" \
        $befehl --reihen "$tmp/q.txt" --spieltag "$tmp"
    refused "$befehl: short matchday" "\"$tmp/kurz.sptag\" ist zu kurz" \
        $befehl --reihen "$tmp/q.txt" --spieltag "$tmp/kurz.sptag"
    refused "$befehl: invalid matchday" "\"$tmp/tendnum.sptag\" ist ungültig" \
        $befehl --reihen "$tmp/q.txt" --spieltag "$tmp/tendnum.sptag"
done

# the load does not look at the ranks, the span does
cp "$data/favoriten.sptag" "$tmp/rang.sptag"
printf '\000' | dd of="$tmp/rang.sptag" bs=1 seek=1128 conv=notrunc 2>/dev/null
refused "quotenfaktor: rank naming no sign" "\"$tmp/rang.sptag\" ist ungültig" \
    quotenfaktor --reihen "$tmp/q.txt" --spieltag "$tmp/rang.sptag"

refused "finished game without sign" "Spiel 11 ist beendet, hat aber kein Tippzeichen" \
    auswerten --reihen "$tmp/q.txt" --ergebnis 1012012012-11 --beendet 0000000000100
for args in "--ergebnis 101201201211" "--ergebnis 10120120121111" "--ergebnis 1012012012x11" \
    "--ergebnis 10120120121X1"; do
    # shellcheck disable=SC2086
    refused "bad --ergebnis: $args" "der Option --ergebnis" auswerten --reihen "$tmp/q.txt" $args
done
for wert in 111111111111 1111111111112 11111111111-1; do
    refused "bad --beendet: $wert" "der Option --beendet" \
        auswerten --reihen "$tmp/q.txt" --ergebnis 1012012012111 --beendet "$wert"
done
refused "both sources" "genau eine der Optionen" auswerten --reihen "$tmp/q.txt" \
    --spieltag "$data/drittel.sptag" --ergebnis 1012012012111
refused "no source" "genau eine der Optionen" auswerten --reihen "$tmp/q.txt"
refused "--beendet with a matchday" "--beendet gilt nur zusammen mit --ergebnis" \
    auswerten --reihen "$tmp/q.txt" --spieltag "$data/drittel.sptag" --beendet 1111111111111
refused "auswerten without rows" "--reihen fehlt" auswerten --ergebnis 1012012012111
refused "quotenfaktor without rows" "--reihen fehlt" quotenfaktor --spieltag "$data/drittel.sptag"
refused "quotenfaktor without matchday" "--spieltag fehlt" quotenfaktor --reihen "$tmp/q.txt"

# --- spieltag ----------------------------------------------------------------

# game 4 drawn by lot without kick-off, game 11 drawn by lot and finished,
# game 12 without kick-off; goals and result only for finished games
gelost=''
gelost+=$'Spieltag;6./7.3.2021\n'
gelost+=$'Spiel;Paarung;Anpfiff;Tendenz 1;Tendenz 0;Tendenz 2;Rang 1;Rang 0;Rang 2;beendet;gelost;Tore;Ergebnis\n'
gelost+=$'1;FC Nordheide - SV Blauwasser 07;Sa 06.03.2021 15:30;45,5;28,5;26,0;A;B;C;ja;nein;2:1;1\n'
gelost+=$'2;TuS Eichenkamp - VfR Mühlbach;Sa 06.03.2021 15:30;33,5;33,5;33,0;A;B;C;nein;nein;;\n'
gelost+=$'3;SpVgg Tannenfeld - Eintracht Rabenau;Sa 06.03.2021 15:30;60,0;25,0;15,0;A;B;C;nein;nein;;\n'
gelost+=$'4;SC Lindenhof - Germania Weidenau;;20,2;27,3;52,5;C;B;A;nein;ja;;\n'
gelost+=$'5;FSV Sonnenberg - Union Falkenstein;Sa 06.03.2021 15:30;38,4;30,1;31,5;A;C;B;nein;nein;;\n'
gelost+=$'6;VfB Kieselbach - Rot-Weiß Ostergrund;Sa 06.03.2021 15:30;70,5;18,2;11,2;A;B;C;nein;nein;;\n'
gelost+=$'7;SG Haselbrunn - Fortuna Grauwacke;Sa 06.03.2021 18:30;25,0;25,0;50,0;B;C;A;nein;nein;;\n'
gelost+=$'8;Kickers Ahornfeld - Viktoria Nebelsee;Sa 06.03.2021 18:30;41,0;29,0;30,0;A;C;B;nein;nein;;\n'
gelost+=$'9;BSC Sternwiese - TSV Ulmenbrück;Sa 06.03.2021 18:30;50,0;30,0;20,0;A;B;C;nein;nein;;\n'
gelost+=$'10;SV Kranichmoor - FC Eulenstadt;So 07.03.2021 15:30;12,5;20,0;67,5;C;B;A;nein;nein;;\n'
gelost+=$'11;Blau-Gelb Lerchenau - VfL Distelheim;;36,0;34,0;30,0;A;B;C;ja;ja;0:0;1\n'
gelost+=$'12;Arminia Quellental - SC Fuchsgraben;;48,3;27,9;23,8;A;B;C;nein;nein;;\n'
gelost+=$'13;Preußen Mooskirch - Borussia Öhringsee;So 07.03.2021 15:30;30,0;40,0;30,0;B;A;C;nein;nein;;\n'
expect "spieltag" "$gelost" spieltag "$data/gelost.sptag"

head -c 1647 "$data/beendet.sptag" >"$tmp/kurz.sptag"
cp "$data/beendet.sptag" "$tmp/rang.sptag"
printf '\x07' | dd of="$tmp/rang.sptag" bs=1 seek=1245 conv=notrunc status=none # a tendnum of 7
cp "$data/beendet.sptag" "$tmp/favorit.sptag"
printf '\x00' | dd of="$tmp/favorit.sptag" bs=1 seek=1164 conv=notrunc status=none # favourite of game 13 names no sign
refused "spieltag: no file" "gibt es nicht" spieltag "$tmp/fehlt.sptag"
refused "spieltag: short file" "ist zu kurz" spieltag "$tmp/kurz.sptag"
refused "spieltag: tendnum outside 1..4" "rang.sptag" spieltag "$tmp/rang.sptag"
refused "spieltag: rank without a sign" "ist ungültig" spieltag "$tmp/favorit.sptag"
refused "spieltag: a folder" "kann nicht gelesen werden" spieltag "$data"
refused "spieltag: no argument" "genau eine Spieltag-Datei" spieltag
refused "spieltag: an option" "genau eine Spieltag-Datei" spieltag --spieltag "$data/gelost.sptag"

ende
