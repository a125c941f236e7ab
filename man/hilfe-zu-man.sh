#!/bin/sh
# Writes the manual page of ombrelo-cli from the program's own --hilfe text,
# so that the two cannot drift apart.
# Aufruf: hilfe-zu-man.sh CLI VORLAGE VERSION DATUM AUSGABE
set -eu
cli=$1
vorlage=$2
version=$3
datum=$4
aus=$5
tmp="$aus.tmp.$$"
trap 'rm -f "$tmp" "$tmp.hilfe"' EXIT
"$cli" --hilfe >"$tmp.hilfe"
awk -v hilfe="$tmp.hilfe" -v version="$version" -v datum="$datum" \
    -f "$(dirname "$0")/hilfe-zu-man.awk" "$vorlage" >"$tmp"
mv "$tmp" "$aus"
