#!/usr/bin/env bash
# Hostile inputs and the messages of the command line: devices, FIFOs and
# huge files as every kind of input, matchdays the window refuses, number
# options, repeated options and file names that would break a message.
# Usage: cli_dateien_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

# refused NAME PATTERN ARGS...: exit 2 within 20 s and 1 GB of address space,
# nothing on stdout, PATTERN on stderr
refused() {
    local name=$1 muster=$2
    shift 2
    (
        ulimit -v 1048576
        timeout 20 "$cli" "$@" >"$tmp/out" 2>"$tmp/err"
    )
    status=$?
    check "$name: exit 2 (was $status)" $((status != 2))
    check "$name: no stdout" $(($(wc -c <"$tmp/out") != 0))
    grep -qF -- "$muster" "$tmp/err"
    local gefunden=$?
    [ $gefunden -eq 0 ] || cat "$tmp/err"
    check "$name: message" $gefunden
}

mkfifo "$tmp/fifo"
truncate -s 2G "$tmp/gross" # sparse: all zero bytes
printf '1,0,2,2,1,0,1,1,2,0,0,1,2\r\n' >"$tmp/r.txt"
erg=(--ergebnis 1111111111111)

# A FIFO or /dev/zero is refused unopened; a 2 GB file is refused as a text
# and read up to its record as a record (all zeros: no valid record).
for pfad in /dev/zero "$tmp/fifo"; do
    meldung="\"$pfad\" kann nicht gelesen werden"
    refused "generieren $pfad" "$meldung" generieren --slider "$pfad" --anzahl 5
    refused "vollsystem $pfad" "$meldung" vollsystem --slider "$pfad"
    refused "vew $pfad" "$meldung" vew --slider "$pfad"
    refused "reihen $pfad" "$meldung" reihen --reihen "$pfad"
    refused "auswerten rows $pfad" "$meldung" auswerten --reihen "$pfad" "${erg[@]}"
    refused "auswerten matchday $pfad" "$meldung" auswerten --reihen "$tmp/r.txt" --spieltag "$pfad"
    refused "quotenfaktor $pfad" "$meldung" quotenfaktor --reihen "$tmp/r.txt" --spieltag "$pfad"
    refused "spieltag $pfad" "$meldung" spieltag "$pfad"
done
gross="\"$tmp/gross\" ist größer als 512 MB"
refused "generieren 2 GB" "sind keine Tippzeichen zugelassen" generieren --slider "$tmp/gross" --anzahl 5
refused "vollsystem 2 GB" "sind keine Tippzeichen zugelassen" vollsystem --slider "$tmp/gross"
refused "reihen 2 GB" "$gross" reihen --reihen "$tmp/gross"
refused "auswerten 2 GB rows" "$gross" auswerten --reihen "$tmp/gross" "${erg[@]}"
refused "quotenfaktor 2 GB rows" "$gross" quotenfaktor --reihen "$tmp/gross" --spieltag "$data/drittel.sptag"
refused "spieltag 2 GB" "\"$tmp/gross\" ist ungültig" spieltag "$tmp/gross"
refused "auswerten 2 GB matchday" "\"$tmp/gross\" ist ungültig" auswerten --reihen "$tmp/r.txt" --spieltag "$tmp/gross"

# Matchdays the window refuses: tendencies that are no percentage, a finished
# game whose favourite names no sign. Each is refused by every command.
patch() { # FILE OFFSET BYTES (printf escapes)
    # shellcheck disable=SC2059
    printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null
}
while IFS='|' read -r -u 3 name quelle off bytes muster; do
    cp "$data/$quelle" "$tmp/$name.sptag"
    patch "$tmp/$name.sptag" "$off" "$bytes"
    refused "spieltag $name" "$muster" spieltag "$tmp/$name.sptag"
    refused "auswerten $name" "$muster" auswerten --reihen "$tmp/r.txt" --spieltag "$tmp/$name.sptag"
    refused "quotenfaktor $name" "$muster" quotenfaktor --reihen "$tmp/r.txt" --spieltag "$tmp/$name.sptag"
done 3<<'EOF2'
nan|drittel.sptag|816|\0\0\0\0\0\0\370\177|Spiel 1 hat beim Tippzeichen "1" keine Tendenz zwischen 0 und 100.
inf|drittel.sptag|840|\0\0\0\0\0\0\360\177|Spiel 2 hat beim Tippzeichen "1" keine Tendenz zwischen 0 und 100.
minusinf|drittel.sptag|848|\0\0\0\0\0\0\360\377|Spiel 2 hat beim Tippzeichen "0" keine Tendenz
riesig|drittel.sptag|1112|\240\310\353\205\363\314\341\177|Spiel 13 hat beim Tippzeichen "0" keine Tendenz
rang0|beendet.sptag|1128|\0|Spiel 1: Der Rang 1 nennt kein Tippzeichen (0).
EOF2

# Number options say their range; --seed takes every unsigned 64-bit value.
while IFS='|' read -r -u 3 anzahl seed muster; do
    refused "--anzahl $anzahl --seed $seed" "$muster" generieren --slider "$data/drittel.sld" \
        --anzahl "$anzahl" --seed "$seed"
done 3<<'EOF2'
99999999999999999999|1|keine ganze Zahl von 1 bis 2.000.000.000.
2000000001|1|"2000000001" der Option --anzahl ist keine ganze Zahl von 1 bis 2.000.000.000.
0|1|"0" der Option --anzahl ist keine ganze Zahl von 1 bis 2.000.000.000.
5|18446744073709551616|keine ganze Zahl von 0 bis 18.446.744.073.709.551.615.
5|-1|keine ganze Zahl von 0 bis 18.446.744.073.709.551.615.
5| 5|keine ganze Zahl von 0 bis 18.446.744.073.709.551.615.
EOF2
for s in 9223372036854775808 18446744073709551615; do
    run vew --slider "$data/sieben-baenke-drei-zw-drei-dw.sld" --seed "$s"
    check "--seed $s taken" $((status != 0))
done

# An option given twice is refused instead of the last one silently winning.
refused "repeated value" "Die Option --anzahl ist mehrfach angegeben." \
    generieren --slider "$data/drittel.sld" --anzahl 5 --anzahl 6
refused "repeated switch" "Die Option --csv ist mehrfach angegeben." \
    reihen --reihen "$tmp/r.txt" --csv --csv

# File names are shown on one line, invalid bytes replaced.
refused "newline in a name" "\"$tmp/zwei\\nZeilen.sld\" gibt es nicht." \
    vollsystem --slider "$tmp/zwei
Zeilen.sld"
check "newline in a name: one line" $(($(wc -l <"$tmp/err") != 1))
refused "invalid UTF-8 in a name" "\"$tmp/kaputt$(printf '\357\277\275').sptag\" gibt es nicht." \
    spieltag "$tmp/kaputt$(printf '\377').sptag"

ende
