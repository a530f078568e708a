#!/bin/sh
# Builds the railing text fuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own, then runs it for a
# bounded time from the seed texts. Exits non-zero on any finding; the input
# that caused it is left in the artifacts folder printed at the end.
#
# usage: tests/fuzz/run-railing-fuzzer.sh [SECONDS]    (default 60)
# DORVANE_FUZZ_BUILD_DIR overrides the build folder (default build-fuzz).
set -eu

seconds="${1:-60}"
case "$seconds" in
    '' | *[!0-9]*)
        echo "usage: $0 [SECONDS]" >&2
        exit 2
        ;;
esac

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${DORVANE_FUZZ_BUILD_DIR:-$root/build-fuzz}"

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DDORVANE_SANITIZE=ON -DDORVANE_BUILD_FUZZERS=ON -DDORVANE_BUILD_BENCH=OFF
ninja -C "$build" -j6 railing_text_fuzzer

# The corpus grows while fuzzing; keep it out of the source tree.
corpus="$build/fuzz/railing-corpus"
artifacts="$build/fuzz/railing-artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$root"/tests/fuzz/railing-seeds/* "$corpus"/

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
"$build/bin/railing_text_fuzzer" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -dict="$root/tests/fuzz/railing.dict" \
    -artifact_prefix="$artifacts/" -print_final_stats=1 \
    "$corpus" || status=$?
if [ "$status" -ne 0 ]; then
    echo "run-railing-fuzzer: finding (status $status); inputs in $artifacts" >&2
    exit "$status"
fi
echo "run-railing-fuzzer: no finding in $seconds s"
