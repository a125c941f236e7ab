# The manual page of ombrelo-cli says what "ombrelo-cli --hilfe" says, and the
# page generator copes with any text a help entry may hold.
# Arguments: the built ombrelo-cli, the built man folder, the man source
# folder, the project version.
set -u
cli=$1
manbau=$2
manquelle=$3
version=$4
if ! command -v groff >/dev/null; then
    echo "SKIP: groff fehlt"
    exit 77
fi
. "$(dirname "${BASH_SOURCE[0]}")/../cli/hilfe.sh" "$cli" ""

# render PAGE: plain text on stdout, groff's warnings in $tmp/warnungen
render() {
    groff -man -k -ww -Tutf8 -P-cbou -rLL=200n -rHY=0 "$1" 2>"$tmp/warnungen"
}
# one line, runs of blanks as one blank
flach() { tr -s '[:space:]' ' '; }
# the same, with a compound word split at its hyphen joined again
verbunden() { flach | sed 's/\([^ -]\)- \([A-ZÄÖÜ]\)/\1-\2/g'; }

# --- the real page ---
seite=$manbau/ombrelo-cli.1
render "$seite" >"$tmp/seite.txt"
check "the page renders without warnings" "$([ ! -s "$tmp/warnungen" ]; echo $?)"
cat "$tmp/warnungen"
grep -q "Ombrelo $version" "$tmp/seite.txt"
check "the page names the version" $?
[ "$("$cli" --version)" = "ombrelo-cli $version" ]
check "ombrelo-cli --version names the same" $?
gzip -dc "$seite.gz" | cmp -s - "$seite"
check "the compressed page is the page" $?

"$cli" --hilfe >"$tmp/hilfe.txt"
# every usage line, and the rest of the help word for word (headings lose
# their colon)
sed -n '1,/^$/p' "$tmp/hilfe.txt" | sed '/^$/d; s/^Aufruf: //' | while read -r zeile; do
    verbunden <"$tmp/seite.txt" | grep -qF "$zeile" || echo "$zeile"
done >"$tmp/fehlt"
check "the page shows the usage lines" "$([ ! -s "$tmp/fehlt" ]; echo $?)"
cat "$tmp/fehlt"
sed '1,/^$/d; s/^\([^ ].*\):$/\1/' "$tmp/hilfe.txt" | verbunden >"$tmp/rumpf"
verbunden <"$tmp/seite.txt" | grep -qF -- "$(cat "$tmp/rumpf")"
check "the page holds the whole help text" $?
# each command is an entry of its own: its name at the entries' indent
for befehl in $(sed -n 's/^  \([a-z][a-z-]*\).*/\1/p' "$tmp/hilfe.txt"); do
    grep -q "^       $befehl\b" "$tmp/seite.txt"
    check "entry for $befehl" $?
done
if command -v man >/dev/null; then
    man -l "$seite" >/dev/null 2>&1
    check "man reads the page" $?
fi

# --- a help text with everything roff would take as its own ---
cat >"$tmp/fremd.txt" <<'HILFE'
Aufruf: fremd BEFEHL [OPTIONEN]
        fremd --hilfe | --version

Abschnitt:
  .punkt --wert DATEI.txt [--schalter] (--a | --b TEXT
            [--c N])
      'Apostroph am Zeilenanfang, Rückstrich \ und \fB kein Fett;
      Semikolon ; und "Anführungszeichen".
      Eine Tippreihen-
      Textdatei, Voll-
      und VEW-Systeme.
.Zeile mit Punkt am Anfang
'Zeile mit Apostroph
HILFE
printf '#!/bin/sh\ncat "%s"\n' "$tmp/fremd.txt" >"$tmp/fremd"
chmod +x "$tmp/fremd"
sh "$manquelle/hilfe-zu-man.sh" "$tmp/fremd" "$manquelle/ombrelo-cli.1.in" 9.9 2000-01-01 "$tmp/fremd.1"
check "the generator runs" $?
render "$tmp/fremd.1" >"$tmp/fremd.txt.1"
check "an odd help text renders without warnings" "$([ ! -s "$tmp/warnungen" ]; echo $?)"
cat "$tmp/warnungen"
flach <"$tmp/fremd.txt.1" >"$tmp/fremd.flach"
for text in \
    'fremd BEFEHL [OPTIONEN]' \
    'fremd --hilfe | --version' \
    '.punkt --wert DATEI.txt [--schalter] (--a | --b TEXT [--c N])' \
    "'Apostroph am Zeilenanfang, Rückstrich \\ und \\fB kein Fett; Semikolon ; und \"Anführungszeichen\"." \
    'Eine Tippreihen-Textdatei, Voll- und VEW-Systeme.' \
    '.Zeile mit Punkt am Anfang' \
    "'Zeile mit Apostroph"; do
    grep -qF -- "$text" "$tmp/fremd.flach"
    check "kept as written: $text" $?
done

# a generator that cannot build the page leaves none behind
printf '#!/bin/sh\necho "Benutzung: falsch"\n' >"$tmp/anders"
printf '#!/bin/sh\nexit 3\n' >"$tmp/kaputt"
chmod +x "$tmp/anders" "$tmp/kaputt"
for prog in anders kaputt; do
    sh "$manquelle/hilfe-zu-man.sh" "$tmp/$prog" "$manquelle/ombrelo-cli.1.in" 9.9 2000-01-01 \
        "$tmp/$prog.1" 2>/dev/null
    check "$prog: the generator fails" "$([ $? -ne 0 ]; echo $?)"
    check "$prog: no page is left" "$([ ! -e "$tmp/$prog.1" ] && [ -z "$(ls "$tmp" | grep "^$prog\.1\.")" ]; echo $?)"
done

ende
