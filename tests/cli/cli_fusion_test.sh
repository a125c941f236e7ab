#!/usr/bin/env bash
# ombrelo-cli fusion and doppelte: the workbench's merge, common rows and
# duplicate deletion on row files, written as its save writes them.
# Usage: cli_fusion_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

printf '1,0,2,1,0,2,1,0,2,1,0,2,1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n' >"$tmp/links.txt"
printf '2;2;2;2;2;2;2;2;2;2;2;2;2\r\n1;0;2;1;0;2;1;0;2;1;0;2;1\r\n\r\n' >"$tmp/rechts.csv"

# merge: the union without repeats, one repeat counted
run fusion --links "$tmp/links.txt" --rechts "$tmp/rechts.csv"
check "fusion exit 0" $((status != 0))
printf '1,0,2,1,0,2,1,0,2,1,0,2,1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n2,2,2,2,2,2,2,2,2,2,2,2,2\r\n' >"$tmp/erwartet"
cmp -s "$tmp/out" "$tmp/erwartet"
check "fusion text bytes" $?
[ "$(cat "$tmp/err")" = "Doppelt;1" ]
check "fusion Doppelt on stderr" $?

run fusion --links "$tmp/links.txt" --rechts "$tmp/rechts.csv" --csv
printf '1;0;2;1;0;2;1;0;2;1;0;2;1\r\n1;1;1;1;1;1;1;1;1;1;1;1;1\r\n2;2;2;2;2;2;2;2;2;2;2;2;2\r\n' >"$tmp/erwartet"
cmp -s "$tmp/out" "$tmp/erwartet"
check "fusion --csv bytes" $?

# common rows only
run fusion --links "$tmp/links.txt" --rechts "$tmp/rechts.csv" --gemeinsame
printf '1,0,2,1,0,2,1,0,2,1,0,2,1\r\n' >"$tmp/erwartet"
cmp -s "$tmp/out" "$tmp/erwartet"
check "gemeinsame bytes" $?
[ "$(cat "$tmp/err")" = "Doppelt;1" ]
check "gemeinsame Doppelt" $?
printf '0,0,0,0,0,0,0,0,0,0,0,0,0\r\n' >"$tmp/andere.txt"
run fusion --links "$tmp/links.txt" --rechts "$tmp/andere.txt" --gemeinsame
check "nothing in common exit 0" $((status != 0))
check "nothing in common no rows" $(($(wc -c <"$tmp/out") != 0))
[ "$(cat "$tmp/err")" = "Doppelt;0" ]
check "nothing in common Doppelt;0" $?

# a line that is no row: exit 2, the line named, nothing on stdout
printf '1021021021021\r\n102102102102\r\n' >"$tmp/kurz.txt"
printf '2222222222222\r\n' >"$tmp/lang.txt"
run fusion --links "$tmp/kurz.txt" --rechts "$tmp/lang.txt"
check "bad line exit 2" $((status != 2))
check "bad line no stdout" $(($(wc -c <"$tmp/out") != 0))
grep -q "Ich kann in Zeile 2 keine 13 Tippzeichen ausmachen." "$tmp/err"
check "bad line named" $?

# empty and missing files, unknown options
: >"$tmp/leer.txt"
run fusion --links "$tmp/leer.txt" --rechts "$tmp/links.txt"
check "empty left exit 2" $((status != 2))
grep -q "Im linken Textfeld fehlen Tippreihen." "$tmp/err"
check "empty left message" $?
run fusion --links "$tmp/leer.txt" --rechts "$tmp/leer.txt"
grep -q "Im linken und im rechten Textfeld fehlen Tippreihen." "$tmp/err"
check "both empty message" $?
for args in "--links $tmp/fehlt.txt --rechts $tmp/links.txt" "--links $tmp/links.txt" \
    "--links $tmp/links.txt --rechts $tmp/links.txt --gemeinsam"; do
    # shellcheck disable=SC2086
    run fusion $args
    check "bad input exit 2: $args" $((status != 2))
    check "bad input no stdout: $args" $(($(wc -c <"$tmp/out") != 0))
done

# doppelte: earlier rows win, the message on stderr
printf '2,2,2,2,2,2,2,2,2,2,2,2,2\r\n1,0,2,1,0,2,1,0,2,1,0,2,1\r\n2,2,2,2,2,2,2,2,2,2,2,2,2\r\n\r\n2;2;2;2;2;2;2;2;2;2;2;2;2\r\n' >"$tmp/d.txt"
run doppelte "$tmp/d.txt" --csv
check "doppelte exit 0" $((status != 0))
printf '2;2;2;2;2;2;2;2;2;2;2;2;2\r\n1;0;2;1;0;2;1;0;2;1;0;2;1\r\n' >"$tmp/erwartet"
cmp -s "$tmp/out" "$tmp/erwartet"
check "doppelte bytes" $?
[ "$(cat "$tmp/err")" = "2 doppelte Tippreihen wurden gelöscht." ]
check "doppelte message" $?
run doppelte "$tmp/links.txt"
[ "$(cat "$tmp/err")" = "Es gibt keine doppelten Tippreihen." ]
check "doppelte none" $?
cmp -s "$tmp/out" "$tmp/links.txt"
check "doppelte none keeps the file" $?
run doppelte "$tmp/leer.txt"
check "doppelte empty exit 2" $((status != 2))
grep -q "Im Textfeld fehlen Tippreihen." "$tmp/err"
check "doppelte empty message" $?
run doppelte
check "doppelte without file exit 2" $((status != 2))

ende
