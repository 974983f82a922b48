#!/usr/bin/env bash
# Fuzzes the open command's reader (tests/fuzz) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, installing clang first when it is missing.
#   scripts/fuzz.sh          about a minute, as CI runs it
#   scripts/fuzz.sh 3600     an hour; any number of seconds
# A finding stops the run, fails it and leaves the input that caused it in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/deps.sh clang libclang-rt-dev

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j2 --target readingfile_fuzz

corpus=build-fuzz/corpus
mkdir -p "$corpus"
cp tests/fixtures/*.vlm "$corpus"/
cd build-fuzz
status=0
./tests/fuzz/readingfile_fuzz -max_total_time="$seconds" -max_len=33000 -print_final_stats=1 corpus \
    >fuzz.log 2>&1 || status=$?
grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==|SUMMARY)" fuzz.log || true
if [ "$status" -ne 0 ]; then
    tail -n 40 fuzz.log
    echo "The fuzzer found a fault (exit status $status); see build-fuzz/fuzz.log." >&2
fi
exit "$status"
