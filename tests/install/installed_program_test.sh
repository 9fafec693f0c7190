#!/bin/sh
# Installs the build into a fresh prefix and runs the installed program from
# elsewhere: it starts, shows its window, and writes the report of a checked
# column from the templates under share/vornik/.
#   installed_program_test.sh <build folder> <prefix> <test_mainwindow>
set -eu
build=$1
prefix=$2
windows_test=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vornik share/applications/vornik.desktop share/icons/hicolor/scalable/apps/vornik.svg \
         "share/vornik/Руководство пользователя Ворник v.4.1.pdf" \
         "share/vornik/Ворник v.4.1. Примеры решения задач.pdf" \
         share/vornik/report/Tessavel.dotx; do
  test -s "$prefix/$f" || { echo "not installed: $f"; exit 1; }
done
grep -q '^Exec=vornik' "$prefix/share/applications/vornik.desktop"
if [ -e "$prefix/bin/report" ]; then echo "templates beside the installed program"; exit 1; fi

# Nothing of the build folder is read, and nothing is left in shared folders.
work="$prefix/work"
mkdir -p "$work/tmp" "$work/config"
export TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
VORNIK_INSTALL_TEST_PROJECT="$work/column.pwkS" "$windows_test" --gtest_filter='InstalledProgramProject.*' >/dev/null
test -s "$work/column.pwkS"

cd "$work"
"$prefix/bin/vornik" --screenshot shot.png --report report.docx column.pwkS
test -s shot.png || { echo "no screenshot"; exit 1; }
test -s report.docx || { echo "no report"; exit 1; }
# A Word document: a zip package with its main part.
grep -q 'word/document.xml' report.docx || { echo "report.docx is no Word document"; exit 1; }
echo "installed program wrote $(wc -c <report.docx) bytes of report"
