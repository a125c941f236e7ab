# Shared by the command-line test scripts: sourced with the built ombrelo-cli
# and the fixture folder as $1 and $2.
set -u
cli=$1
data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0
failed=0

check() { # name, condition result
    if [ "$2" -eq 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $1"
    fi
}

# run ARGS...: stdout to $tmp/out, stderr to $tmp/err, status in $status
run() {
    "$cli" "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
}

ende() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
