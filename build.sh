#!/usr/bin/env bash
# Builds rerizud and runs it, or builds it and runs every test.
#
#   ./build.sh run     build the program, the library tool and the shipped
#                      panel library, then start the program in this terminal
#   ./build.sh test    build everything and run every test (unit, scenario,
#                      real-terminal, sanitizer and fuzz-corpus runs)
#   ./build.sh bench   build the benchmarks and run them
#   ./build.sh monkey [EVENTS] [SEED]
#                      random events (default 1000000, seed 1) over every
#                      shipped panel and example on the sanitizer build
#
# Missing Debian packages are installed when run as root; otherwise the
# script says exactly what to install.
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc 2>/dev/null || echo 2)

need() { # need PACKAGE...
    local missing=()
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" = 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "These Debian packages are missing: ${missing[*]}"
        echo "Install them with:"
        echo "  sudo apt-get install ${missing[*]}"
        exit 1
    fi
}

base=(g++ cmake ninja-build libncurses-dev)
configure() { # configure DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

case "${1:-}" in
run)
    need "${base[@]}"
    configure build -DRZ_TESTS=OFF
    cmake --build build -j "$jobs"
    cd build
    exec ./rerizud
    ;;
test)
    need "${base[@]}" libgtest-dev clang libclang-rt-dev tmux procps python3 \
        groff-base dpkg-dev file libvterm-dev
    # Warnings are errors here, as in CI.
    configure build -DRZ_WERROR=ON
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"

    configure build-asan -DRZ_WERROR=ON -DRZ_SANITIZE=ON
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-asan --output-on-failure -j "$jobs"

    # The fuzz targets replay their corpus once each; no fuzzing here.
    CXX=clang++ configure build-fuzz -DRZ_WERROR=ON -DRZ_FUZZ=ON -DRZ_TESTS=OFF
    cmake --build build-fuzz -j "$jobs"
    for fz in build-fuzz/fuzz_*; do
        [ -x "$fz" ] || continue
        corpus=tests/fuzz/corpus/$(basename "$fz" | sed 's/^fuzz_//')
        if [ ! -d "$corpus" ]; then
            echo "$(basename "$fz"): no corpus folder $corpus"
            exit 1
        fi
        # Absolute paths: the target works in folders of its own.
        if ! out=$("$fz" "$PWD/$corpus"/* 2>&1); then
            echo "$out"
            echo "$(basename "$fz"): an input of the corpus fails"
            exit 1
        fi
        echo "$(basename "$fz"): $(grep -c '^Executed' <<< "$out") corpus inputs replayed"
    done

    tests/terminal/run build
    echo "All tests passed."
    ;;
bench)
    need "${base[@]}" libbenchmark-dev valgrind python3 dialog whiptail
    configure build-bench -DRZ_TESTS=OFF -DRZ_BENCH=ON -DCMAKE_BUILD_TYPE=Release
    cmake --build build-bench -j "$jobs"
    for b in build-bench/bench_*; do
        [ -x "$b" ] && "$b"
    done
    # Whole sessions: rerizud beside dialog and whiptail (callgrind
    # instruction counts, terminal bytes, peak memory).
    for s in bench/*.sh; do
        [ -f "$s" ] && bash "$s" build-bench
    done
    ;;
monkey)
    need "${base[@]}" libgtest-dev
    configure build-asan -DRZ_WERROR=ON -DRZ_SANITIZE=ON
    cmake --build build-asan -j "$jobs"
    events=${2:-1000000} seed=${3:-1}
    findings=build-asan/monkey/seed-$seed
    rm -rf "$findings"
    exec build-asan/tests/monkey/rz-monkey run --rerizud build-asan/rerizud \
        --pan build-asan/rerizud-pan --source . --events "$events" --seed "$seed" \
        --jobs "$jobs" --findings "$findings"
    ;;
*)
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
