#!/usr/bin/env bash
# Static checks: nothing large, no core dump and no build output tracked by git,
# clang-format (any difference fails), clang-tidy over src/ with the
# checks of .clang-tidy (any warning fails) and qmllint over res/qml. Configures, but
# does not build, build-check/ for the compile commands clang-tidy needs; a source that
# passed clang-tidy is checked again only when it or a header it includes changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
status=0

echo "== repository"
python3 "$root/tools/check-repository.py" "$root" || status=1

echo "== clang-format"
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}" || status=1

echo "== clang-tidy"
cmake -S "$root" -B "$root/build-check" -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
python3 "$root/tools/clang-tidy-cached.py" "$root/build-check" "^$root/src/.*\.cpp\$" || status=1

echo "== qmllint"
mapfile -t documents < <(find res/qml -name '*.qml' | sort)
/usr/lib/qt5/bin/qmllint "${documents[@]}" || status=1

[ "$status" -eq 0 ] && echo "check: the repository check, clang-format, clang-tidy and qmllint found nothing"
exit "$status"
