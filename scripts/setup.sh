# Shared by ./play and ./check. Source it from the root of the checkout.

# Installs those of the packages listed in file $1 that are missing.
install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed'; then
            missing+=("$package")
        fi
    done < <(grep -v -e '^#' -e '^$' "$1")
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures preset $1 when that has not been done, then builds it; further arguments go to the build.
build_preset() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" "$@"
}

# Runs once more, alone, the failed tests of preset $1 whose only fault was a crash of the leak checker's own tracer
# ("LeakSanitizer has encountered a fatal error"), which now and then befalls a loaded process as it exits, whatever
# it did. Fails at once, running nothing, when any failed test shows anything else.
rerun_sanitizer_crashes() {
    local temporary=build/$1/Testing/Temporary name
    [ -s "$temporary/LastTestsFailed.log" ] || return 1
    while IFS=: read -r _ name; do
        awk -v test="$name" '
            / Test: / { inside = (substr($0, index($0, " Test: ") + 7) == test) }
            inside && /LeakSanitizer has encountered a fatal error/ { found = 1 }
            END { exit !found }' "$temporary/LastTest.log" || return 1
    done <"$temporary/LastTestsFailed.log"
    echo "The leak checker's tracer crashed in these tests; they run once more:"
    cat "$temporary/LastTestsFailed.log"
    ctest --preset "$1" --rerun-failed
}
