#!/bin/sh
# Building the target `vornik` alone, as scripts/run.sh does, in a fresh build
# folder gives everything the program reads beside itself: the packed report
# documents and the two manuals. Nothing is built: ninja lists every command
# the target needs.
#   vornik_target_test.sh <source folder> <fresh build folder>
set -eu
source=$1
fresh=$2

rm -rf "$fresh"
cmake -S "$source" -B "$fresh" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DVORNIK_BUILD_TESTS=OFF -DVORNIK_BUILD_BENCH=OFF >/dev/null
steps=$(ninja -C "$fresh" -t commands vornik)
rm -rf "$fresh"
status=0
# The program's folder is app/; it reads report/ and the manuals beside itself.
for step in "pack_report_templates $source/report/templates $fresh/app/report" \
            "make_manual $source/docs/manual/user-manual.md \"$fresh/app/Руководство пользователя Ворник v.4.1.pdf\"" \
            "make_manual $source/docs/manual/examples.md \"$fresh/app/Ворник v.4.1. Примеры решения задач.pdf\"" \
            "-o app/vornik "; do
  if ! printf '%s\n' "$steps" | grep -qF -e "$step"; then
    echo "building vornik does not run: $step"
    status=1
  fi
done
exit $status
