#!/usr/bin/env bash
# ombrelo-cli spieltag-erstellen: a matchday file from the CSV layout, read
# back through the program's own matchday reader (the spieltag command).
# Usage: cli_spieltag_erstellen_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

run spieltag-erstellen --aus "$data/spieltag-quoten.csv" --datei "$tmp/neu.sptag"
check "erstellen exit 0" $((status != 0))
check "erstellen no output" $(($(wc -c <"$tmp/out") + $(wc -c <"$tmp/err") != 0))
check "erstellen one record" $(($(wc -c <"$tmp/neu.sptag") != 1648))

# every field the reader shows: odds 1,50/4,00/6,50 give 62,3/23,4/14,4 and
# A/B/C; equal odds rank in sign order; no kick-off stays empty
run spieltag "$tmp/neu.sptag"
check "read back exit 0" $((status != 0))
cat >"$tmp/erwartet" <<'TEXT'
Spieltag;6./7.3.2021
Spiel;Paarung;Anpfiff;Tendenz 1;Tendenz 0;Tendenz 2;Rang 1;Rang 0;Rang 2;beendet;gelost;Tore;Ergebnis
1;FC Nordheide - SV Blauwasser 07;Sa 06.03.2021 15:30;62,3;23,4;14,4;A;B;C;nein;nein;;
2;TuS Eichenkamp - VfR Mühlbach;Sa 06.03.2021 15:30;33,3;33,3;33,3;A;B;C;nein;nein;;
3;SpVgg Tannenfeld - Eintracht Rabenau;Sa 06.03.2021 15:30;46,5;28,0;25,4;A;B;C;nein;nein;;
4;SC Lindenhof - Germania Weidenau;Sa 06.03.2021 15:30;22,5;26,3;51,2;C;B;A;nein;nein;;
5;FSV Sonnenberg - Union Falkenstein;Sa 06.03.2021 15:30;36,5;29,6;33,9;A;C;B;nein;nein;;
6;VfB Kieselbach - Rot-Weiß Ostergrund;Sa 06.03.2021 18:30;72,4;17,1;10,5;A;B;C;nein;nein;;
7;SG Haselbrunn - Fortuna Grauwacke;Sa 06.03.2021 18:30;30,8;30,8;38,5;B;C;A;nein;nein;;
8;Kickers Ahornfeld - Viktoria Nebelsee;;41,5;28,3;30,1;A;C;B;nein;nein;;
9;BSC Sternwiese - TSV Ulmenbrück;So 07.03.2021 13:30;48,6;27,1;24,3;A;B;C;nein;nein;;
10;SV Kranichmoor - FC Eulenstadt;So 07.03.2021 15:30;18,7;23,4;57,8;C;B;A;nein;nein;;
11;Blau-Gelb Lerchenau - VfL Distelheim;So 07.03.2021 15:30;38,8;30,1;31,1;A;C;B;nein;nein;;
12;Arminia Quellental - SC Fuchsgraben;So 07.03.2021 17:30;44,5;28,8;26,7;A;B;C;nein;nein;;
13;"Preußen ""Mooskirch"" - Borussia Öhringsee";So 07.03.2021 19:30;27,6;27,6;44,7;B;C;A;nein;nein;;
TEXT
diff "$tmp/erwartet" "$tmp/out" >"$tmp/diff"
check "read back every shown field" $?
[ -s "$tmp/diff" ] && cat "$tmp/diff"

# a second run overwrites with the same bytes
cp "$tmp/neu.sptag" "$tmp/erst.sptag"
run spieltag-erstellen --aus "$data/spieltag-quoten.csv" --datei "$tmp/neu.sptag"
cmp -s "$tmp/neu.sptag" "$tmp/erst.sptag"
check "repeatable" $?

# bad input: exit 2, the message names line and column, no file written and
# an existing one left as it was
sed 's/;1,50;4,00;6,50/;1,50;1,00;6,50/' "$data/spieltag-quoten.csv" >"$tmp/quote.csv"
sed 's/^5;FSV Sonnenberg;/5;FSV Sonnenberg mit einem viel zu langen Namen;/' \
    "$data/spieltag-quoten.csv" >"$tmp/name.csv"
printf 'Spieltag;06.03.2021\r\n' >"$tmp/kopf.csv"
for fall in "quote.csv|Zeile 3, Spalte 6 (Quote 0)" "name.csv|Zeile 7, Spalte 2 (Heim)" \
    "kopf.csv|keine Kopfzeile" "fehlt.csv|gibt es nicht"; do
    datei=${fall%%|*}
    meldung=${fall#*|}
    printf 'alt' >"$tmp/alt.sptag"
    run spieltag-erstellen --aus "$tmp/$datei" --datei "$tmp/alt.sptag"
    check "$datei exit 2" $((status != 2))
    grep -qF "$meldung" "$tmp/err"
    check "$datei message: $meldung" $?
    [ "$(cat "$tmp/alt.sptag")" = alt ]
    check "$datei old file kept" $?
    run spieltag-erstellen --aus "$tmp/$datei" --datei "$tmp/nichts.sptag"
    check "$datei no new file" $(($(ls "$tmp" | grep -c nichts) != 0))
done
run spieltag-erstellen --aus "$data/spieltag-quoten.csv"
check "missing --datei exit 2" $((status != 2))
run spieltag-erstellen --aus "$data/spieltag-quoten.csv" --datei "$tmp"
check "folder as target exit 2" $((status != 2))
check "no temporary file left" $(($(ls -a "$tmp" | grep -c tmp-ombrelo) != 0))

ende
