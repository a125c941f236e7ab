#!/usr/bin/env bash
# Runs the built ombrelo-cli's abbild: the text of the tip picture byte for
# byte, the JPEG file's encoding read back from its markers, and the
# refusals, which leave no file behind.
# Usage: cli_abbild_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

# no display needed: the command picks the offscreen platform itself
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# refused NAME PATTERN ARGS...: exit 2, nothing on stdout, PATTERN on
# stderr, and no picture file
refused() {
    local name=$1 muster=$2
    shift 2
    rm -f "$tmp/bild.jpg"
    run "$@"
    check "$name: exit 2" $((status != 2))
    check "$name: no stdout" $(($(wc -c <"$tmp/out") != 0))
    check "$name: no file" $([ -e "$tmp/bild.jpg" ] && echo 1 || echo 0)
    grep -qF -- "$muster" "$tmp/err"
    local gefunden=$?
    [ $gefunden -eq 0 ] || cat "$tmp/err"
    check "$name: message" $gefunden
}

# --- text --------------------------------------------------------------------

# game 5 always "1", game 6 "1" or "0", game 7 all three signs, game 8 "1" or "2"
erwartet=''
erwartet+=$'1;Sa 15:30;FC Nordheide;SV Blauwasser 07;10;0;0;#93FF93\n'
erwartet+=$'2;Sa 15:30;TuS Eichenkamp;VfR Mühlbach;0;10;0;#93FF93\n'
erwartet+=$'3;Sa 15:30;SpVgg Tannenfeld;Eintracht Rabenau;0;0;10;#93FF93\n'
erwartet+=$'4;Sa 15:30;SC Lindenhof;Germania Weidenau;10;0;0;#93FF93\n'
erwartet+=$'5;Sa 15:30;FSV Sonnenberg;Union Falkenstein;10;0;0;#93FF93\n'
erwartet+=$'6;Sa 15:30;VfB Kieselbach;Rot-Weiß Ostergrund;5;5;0;#BCE2FA\n'
erwartet+=$'7;Sa 18:30;SG Haselbrunn;Fortuna Grauwacke;4;3;3;#FDF3CC\n'
erwartet+=$'8;Sa 18:30;Kickers Ahornfeld;Viktoria Nebelsee;5;0;5;#BCE2FA\n'
erwartet+=$'9;Sa 18:30;BSC Sternwiese;TSV Ulmenbrück;0;10;0;#93FF93\n'
erwartet+=$'10;So 15:30;SV Kranichmoor;FC Eulenstadt;0;10;0;#93FF93\n'
erwartet+=$'11;So 15:30;Blau-Gelb Lerchenau;VfL Distelheim;0;10;0;#93FF93\n'
erwartet+=$'12;So 15:30;Arminia Quellental;SC Fuchsgraben;0;10;0;#93FF93\n'
erwartet+=$'13;So 15:30;Preußen Mooskirch;Borussia Öhringsee;0;10;0;#93FF93\n'
erwartet+=$'Bänke: 10\nZW: 2\nDW: 1\nSpieltag: 6./7.3.2021\n'
run abbild --spieltag "$data/drittel.sptag" --reihen "$data/abbild-zehn-reihen.txt" --text
check "text: exit 0" $((status != 0))
check "text: no message" $(($(wc -c <"$tmp/err") != 0))
printf '%s' "$erwartet" >"$tmp/erwartet"
cmp -s "$tmp/out" "$tmp/erwartet" || diff "$tmp/erwartet" "$tmp/out" | head -20
check "text: output" $(cmp -s "$tmp/out" "$tmp/erwartet"; echo $?)

# no two-way: "ZW: " without a number; a kick-off of 0 shows as day 0 of
# the date count, a Saturday
printf '1,1,1,1,1,1,1,1,1,1,1,1,1\r\n1,0,0,0,0,0,0,0,0,0,0,0,0\r\n1,2,2,2,2,2,2,2,2,2,2,2,2\r\n' >"$tmp/ohne-zw.txt"
run abbild --spieltag "$data/gelost.sptag" --reihen "$tmp/ohne-zw.txt" --text
check "no two-way: ZW without number" $(grep -qx 'ZW: ' "$tmp/out"; echo $?)
check "no two-way: bankers" $(grep -qx 'Bänke: 1' "$tmp/out"; echo $?)
check "no two-way: three-ways" $(grep -qx 'DW: 12' "$tmp/out"; echo $?)
check "kick-off 0" $(grep -q '^4;Sa 00:00;SC Lindenhof;' "$tmp/out"; echo $?)

# --- JPEG ----------------------------------------------------------------------

# first value of the luminance quantisation table: libjpeg scales 16 by
# (200 - 2q)% for q >= 50 and by 5000/q% below, so 100 gives 1, 80 gives 6
# and 36 gives 22
for fall in "80 06" "100 01" "36 16"; do
    read -r q erster <<<"$fall"
    rm -f "$tmp/bild.jpg"
    if [ "$q" = 100 ]; then
        run abbild --spieltag "$data/drittel.sptag" --reihen "$data/abbild-zehn-reihen.txt" \
            --jpeg "$tmp/bild.jpg"
    else
        run abbild --spieltag "$data/drittel.sptag" --reihen "$data/abbild-zehn-reihen.txt" \
            --jpeg "$tmp/bild.jpg" --qualitaet "$q"
    fi
    check "jpeg $q: exit 0, nothing printed" $((status != 0 || $(wc -c <"$tmp/out") != 0))
    h=$(hex "$tmp/bild.jpg")
    check "jpeg $q: a JPEG" $([ "${h:0:4}" = ffd8 ] && echo 0 || echo 1)
    # progressive (SOF2), 8-bit samples, three components; no baseline SOF0
    sof=$(grep -o 'ffc20011080[0-9a-f]\{7\}03' <<<"$h" | head -1)
    check "jpeg $q: progressive, 8 bit, three channels" $([ -n "$sof" ] && echo 0 || echo 1)
    check "jpeg $q: no baseline frame" $(grep -q 'ffc00011' <<<"$h" && echo 1 || echo 0)
    dqt=$(grep -o 'ffdb004300[0-9a-f][0-9a-f]' <<<"$h" | head -1)
    check "jpeg $q: quality" $([ "${dqt:10:2}" = "$erster" ] && echo 0 || echo 1)
done

# --- refusals ------------------------------------------------------------------

zehn="$data/abbild-zehn-reihen.txt"
for q in 35 101 0 abc -50; do
    refused "quality $q" "--qualitaet" abbild --spieltag "$data/drittel.sptag" --reihen "$zehn" \
        --jpeg "$tmp/bild.jpg" --qualitaet "$q"
done
head -c 1000 "$data/drittel.sptag" >"$tmp/kurz.sptag"
refused "short matchday" "kurz.sptag" abbild --spieltag "$tmp/kurz.sptag" --reihen "$zehn" \
    --jpeg "$tmp/bild.jpg"
refused "missing matchday" "fehlt.sptag" abbild --spieltag "$tmp/fehlt.sptag" --reihen "$zehn" \
    --jpeg "$tmp/bild.jpg"
refused "cell without a sign" "kein Tippzeichen" abbild --spieltag "$data/drittel.sptag" \
    --reihen "$data/kein-tippzeichen.csv" --jpeg "$tmp/bild.jpg"
: >"$tmp/leer.txt"
refused "no rows" "keine Tippreihen" abbild --spieltag "$data/drittel.sptag" \
    --reihen "$tmp/leer.txt" --jpeg "$tmp/bild.jpg"
refused "neither --jpeg nor --text" "--jpeg DATEI oder --text" abbild \
    --spieltag "$data/drittel.sptag" --reihen "$zehn"
refused "both --jpeg and --text" "--jpeg DATEI oder --text" abbild \
    --spieltag "$data/drittel.sptag" --reihen "$zehn" --jpeg "$tmp/bild.jpg" --text

ende
