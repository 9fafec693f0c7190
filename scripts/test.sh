#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the whole program
# with its windows, optimised as released, under AddressSanitizer and
# UndefinedBehaviorSanitizer (every test at its full depth, offscreen), then
# the fuzz target of the project file reader (clang, libFuzzer).
# VORNIK_SKIP_FUZZ=1 skips the fuzz stage.
# The tests also need LibreOffice and pdftotext, the independent readers of
# the report (the tests labelled "lo").
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --with-test-tools

jobs=$(nproc)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# ccache (the compiler launcher) keys its results on paths relative to the
# clone, so a clone in another folder reuses what an earlier run compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# Each stage's wall time, printed as it ends.
stage_start=$SECONDS
stage_done() {
  echo "== $1: $((SECONDS - stage_start)) s (load $(cut -d' ' -f1-3 /proc/loadavg))"
  stage_start=$SECONDS
}

# One build, one run of every test. The libraries and the program are built
# as released (-O3) and instrumented by the sanitizers;
# the test programs' own files at -O1 and without instrumentation (see
# cmake/VornikHelpers.cmake): the sanitizers watch the program's code, and
# each sweep runs at the depth of an optimised build. The benchmarks are
# built and not run: they only have to compile and link against the engine
# as it stands.
# The windows' tests run with leak detection on. Qt keeps a few objects of
# its own until the process ends (the kinetic scroller, the PDF view's
# workers); tests/lsan_qt_exit.supp names each allocating Qt frame. Nothing
# of ours is suppressed: a leak in our code still fails its test.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan_qt_exit.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Each test program runs whole, in one process (the main window's and the
# check drivers' keep one process per case, see tests/CMakeLists.txt): under
# the sanitizers a process start costs more than most cases.
# An empty compiler cache (a fresh machine) only costs: every file misses
# and is written to it; ccache is then left out.
use_ccache=ON
if ! command -v ccache >/dev/null || [ "$(ccache --print-stats 2>/dev/null | awk '$1 == "files_in_cache" {print $2}')" = "0" ]; then
  use_ccache=OFF
fi
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVORNIK_SANITIZE=ON -DVORNIK_BUILD_GUI=ON -DVORNIK_WERROR=ON -DVORNIK_TEST_PROGRAMS_WHOLE=ON \
      -DVORNIK_CCACHE=$use_ccache >/dev/null
cmake --build build/test -j "$jobs"
stage_done "build"
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 900
stage_done "tests"

if [ "${VORNIK_SKIP_FUZZ:-0}" != "1" ]; then
  # The reader of project files under libFuzzer, seeded with the files the
  # writers produce; bounded in runs and in time.
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNIK_FUZZ=ON \
        -DVORNIK_BUILD_GUI=OFF -DVORNIK_BUILD_TESTS=OFF -DVORNIK_BUILD_BENCH=OFF -DVORNIK_WERROR=ON \
        -DVORNIK_CCACHE=$use_ccache >/dev/null
  cmake --build build/fuzz -j "$jobs" --target project_reader_fuzz project_seed_writer
  stage_done "fuzz build"
  rm -rf build/fuzz/corpus
  build/fuzz/tests/fuzz/project_seed_writer build/fuzz/corpus
  ASAN_OPTIONS=detect_leaks=1 build/fuzz/tests/fuzz/project_reader_fuzz -runs=100000 -seed=1 -max_total_time=300 \
        build/fuzz/corpus
  stage_done "fuzz run"
fi
