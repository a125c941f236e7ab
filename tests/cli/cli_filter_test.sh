#!/usr/bin/env bash
# The filtern subcommand of the built ombrelo-cli on the fixtures.
# Usage: cli_filter_test.sh PATH/TO/ombrelo-cli PATH/TO/tests/data
. "$(dirname "${BASH_SOURCE[0]}")/hilfe.sh"

lines() { wc -l <"$tmp/out"; }
panel() { grep "^PRaus$1;" "$tmp/err" | cut -d';' -f2; }

# the whole in-memory full system, only rows of thirteen "1" allowed: one row
run filtern --slider "$data/drittel.sld" --parameter "$data/dreizehn-einsen.fil"
check "slider exit 0" $((status != 0))
[ "$(cat "$tmp/out")" = "1,1,1,1,1,1,1,1,1,1,1,1,1"$'\r' ]
check "slider one row" $?
[ "$(panel 1)" = "1.594.322" ] && [ "$(panel 6)" = "1.594.322" ] && [ "$(panel 13)" = "1.594.322" ]
check "slider panels 1, 6, 13" $?
[ "$(panel 2)" = "0" ] && [ "$(panel 4)$(panel 7)$(panel 8)$(panel 9)$(panel 12)" = "" ]
check "inactive tests leave their panels empty" $?
check "thirteen panel lines" $(($(grep -c '^PRaus' "$tmp/err") != 13))

# the window's defaults without a matchday: the odds-factor message first;
# "1" 5..9 removes all three rows, the later tests count nothing
run filtern --reihen "$data/drei-reihen.txt"
check "defaults exit 0" $((status != 0))
[ "$(head -1 "$tmp/err")" = "Der Einsatz des Quotenfaktor-Filters setzt einen eingelesenen Spieltag voraus." ]
check "defaults message first" $?
check "defaults nothing left" $(($(lines) != 0))
[ "$(panel 1)" = "3" ] && [ "$(panel 9)" = "0" ] && [ "$(panel 13)" = "3" ] && [ "$(panel 7)" = "" ] &&
    [ "$(panel 8)" = "0" ]
check "defaults panels" $?
# the same as the defaults written to a parameter file
cp "$tmp/err" "$tmp/err1"
run filtern --reihen "$data/drei-reihen.txt" --parameter "$data/standard.fil"
cmp -s "$tmp/err" "$tmp/err1"
check "standard.fil equals the defaults" $?

# with a matchday: the odds-factor test runs (no message); its span decides
run filtern --reihen "$data/drei-reihen.txt" --spieltag "$data/favoriten.sptag"
check "matchday exit 0" $((status != 0))
check "matchday no message" $(($(grep -vc '^PRaus' "$tmp/err") != 0))
[ -n "$(panel 7)" ]
check "matchday odds panel filled" $?

# congruence only at 6 on the full system: repeatable with --seed, other
# seeds keep other rows; no two kept rows share more than 6 signs
run filtern --slider "$data/drittel.sld" --parameter "$data/kongruenz-sechs.fil" --seed 4
check "congruence exit 0" $((status != 0))
cp "$tmp/out" "$tmp/first"
n=$(lines)
check "congruence keeps some rows" $((n < 2))
[ "$(panel 8)" = "$(echo $((1594323 - n)) | sed ':a;s/\B[0-9]\{3\}\>/.&/;ta')" ]
check "congruence count" $?
run filtern --slider "$data/drittel.sld" --parameter "$data/kongruenz-sechs.fil" --seed 4
cmp -s "$tmp/out" "$tmp/first"
check "congruence --seed repeats" $?
run filtern --slider "$data/drittel.sld" --parameter "$data/kongruenz-sechs.fil" --seed 5
! cmp -s "$tmp/out" "$tmp/first"
check "congruence other seed, other rows" $?
awk -F, '{ for (i = 1; i <= 13; i++) r[NR, i] = substr($i, 1, 1); n = NR }
    END { for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) { s = 0
              for (i = 1; i <= 13; i++) s += (r[a, i] == r[b, i]); if (s > 6) exit 1 } }' "$tmp/first"
check "congruence pairs share at most 6" $?

# --csv: the same rows with ";"
run filtern --slider "$data/drittel.sld" --parameter "$data/dreizehn-einsen.fil" --csv
[ "$(cat "$tmp/out")" = "1;1;1;1;1;1;1;1;1;1;1;1;1"$'\r' ]
check "--csv" $?

# refusals: exit 2, nothing on standard output, the file named
for args in "--reihen $data/drei-reihen.txt --parameter $data/kurz.fil" \
    "--reihen $data/drei-reihen.txt --parameter $data/kongruenz-dreizehn.fil" \
    "--reihen $data/drei-reihen.txt --parameter $tmp/fehlt.fil" \
    "--reihen $tmp/fehlt.txt" \
    "--reihen $data/kein-tippzeichen.csv" \
    "--reihen $data/drei-reihen.txt --slider $data/drittel.sld" \
    "--slider $data/drittel.sld --spieltag $tmp/fehlt.sptag"; do
    # shellcheck disable=SC2086
    run filtern $args
    check "refused: $args" $((status != 2))
    check "refused, no output: $args" $(($(wc -c <"$tmp/out") != 0))
done
run filtern --reihen "$data/drei-reihen.txt" --parameter "$data/kurz.fil"
grep -q '"kurz.fil"' "$tmp/err"
check "short .fil named" $?

ende
