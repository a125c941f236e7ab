# Turns the text of "ombrelo-cli --hilfe" into roff for the manual page.
# Reads the page template as input; the line "@AUFRUF@" becomes the usage
# lines, "@HILFE@" the rest of the help text, @VERSION@ and @DATUM@ are
# replaced. Variables: hilfe (file with the help text), version, datum.
#
# The help text's layout is the input format: "Aufruf:" lines first, then
# unindented paragraphs, headings ending in ":", entries indented by two
# spaces (continued by deeper indented lines) and their descriptions
# indented further.

# Plain text for roff: backslashes and hyphens escaped, no control lines.
function esc(s,    i, c, out) {
    out = ""
    for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c == "\\")
            out = out "\\e"
        else if (c == "-")
            out = out "\\-"
        else
            out = out c
    }
    if (out ~ /^[.']/)
        out = "\\&" out
    return out
}

function trim(s) {
    sub(/^[ \t]+/, "", s)
    sub(/[ \t]+$/, "", s)
    return s
}

# A usage line: the first word and the options bold, the placeholders
# (DATEI, N, TEXT, ...) italic, brackets and bars plain.
function aufruf(s,    n, w, i, vor, kern, nach, out) {
    n = split(trim(s), w, / +/)
    out = ""
    for (i = 1; i <= n; i++) {
        vor = w[i]
        sub(/[^[(|].*$/, "", vor)
        kern = substr(w[i], length(vor) + 1)
        nach = kern
        sub(/^.*[^])|]/, "", nach)
        kern = substr(kern, 1, length(kern) - length(nach))
        if (kern == "")
            ;
        else if (i == 1 || kern ~ /^-/)
            kern = "\\fB" esc(kern) "\\fR"
        else if (kern ~ /^[A-Z][A-Z0-9_]*(\.[A-Za-z0-9]+)?$/)
            kern = "\\fI" esc(kern) "\\fR"
        else
            kern = esc(kern)
        out = out (i > 1 ? " " : "") esc(vor) kern esc(nach)
    }
    return out
}

# Line i ends in a compound word split at its hyphen ("Tippreihen-" then
# "Textdatei" on the next line of the same paragraph): joined without a
# blank. "Voll- und" keeps its blank, as the next word is not capitalised.
function getrennt(i,    z, naechste, t1, t2) {
    if (i >= n)
        return 0
    z = h[i]
    naechste = h[i + 1]
    match(z, /^ */)
    t1 = RLENGTH
    match(naechste, /^ */)
    t2 = RLENGTH
    if (trim(z) !~ /[^ -]-$/ || (t1 == 0) != (t2 == 0) || t2 == 2)
        return 0
    naechste = trim(naechste)
    if (t2 == 0 && naechste ~ /:$/)
        return 0
    return naechste ~ /^([A-Z]|Ä|Ö|Ü)/
}

function eintragAusgeben() {
    if (eintrag != "") {
        print ".TP"
        print aufruf(eintrag)
        eintrag = ""
    }
}

function fehler(text) {
    print "hilfe-zu-man: " text > "/dev/stderr"
    exit 1
}

BEGIN {
    n = 0
    while ((r = (getline zeile < hilfe)) > 0)
        h[++n] = zeile
    if (r < 0)
        fehler("kann " hilfe " nicht lesen")
    if (n == 0 || h[1] !~ /^Aufruf: /)
        fehler("der Hilfetext beginnt nicht mit \"Aufruf: \"")
    # the usage lines run up to the first empty line
    for (ende = 1; ende <= n && trim(h[ende]) != ""; ende++)
        ;
}

$0 == "@AUFRUF@" {
    for (i = 1; i < ende; i++) {
        z = h[i]
        if (i == 1)
            sub(/^Aufruf: /, "", z)
        if (i > 1)
            print ".br"
        print aufruf(z)
    }
    next
}

$0 == "@HILFE@" {
    eintrag = ""
    absatz = 1 # right after a paragraph break
    for (i = ende + 1; i <= n; i++) {
        z = h[i]
        match(z, /^ */)
        tiefe = RLENGTH
        if (trim(z) == "") {
            eintragAusgeben()
            if (!absatz)
                print ".PP"
            absatz = 1
            beschreibung = 0
            continue
        }
        absatz = 0
        if (tiefe == 0 && z ~ /:$/) {
            eintragAusgeben()
            print ".SS " esc(substr(z, 1, length(z) - 1))
            beschreibung = 0
        } else if (tiefe == 2) {
            eintragAusgeben()
            eintrag = trim(z)
            beschreibung = 0
        } else if (tiefe > 6 && eintrag != "") {
            eintrag = eintrag " " trim(z)
        } else {
            eintragAusgeben()
            # text after a list closes it
            if (tiefe == 0 && beschreibung)
                print ".PP"
            beschreibung = tiefe > 0
            print esc(trim(z)) (getrennt(i) ? "\\c" : "")
        }
    }
    eintragAusgeben()
    next
}

{
    gsub(/@VERSION@/, version)
    gsub(/@DATUM@/, datum)
    print
}
