#!/usr/bin/env bash
# Runs the checks of .clang-tidy over src/ and tools/: tools/scripts/tidy.sh [pattern of the units, such as scene]
# All of it takes one core about a quarter of an hour, and JOBS says how many to use. It needs clang-tidy-16.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

# Nothing is built here: the folder only says how each unit is compiled. Clang cannot read GCC's precompiled header,
# so it is given the text.
cmake -S . -B build/tidy -G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null

# Most units are a whole folder, whose sources count as headers.
sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' build/tidy/compile_commands.json | sort -u |
    grep -vF -e "$PWD/tests/" -e "$PWD/build/tidy/tests/" -e /Precompiled.cpp | grep -E -e "${1:-.}" |
    xargs -d '\n' -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build/tidy --quiet \
        --header-filter="^$PWD/(src|tools)/" --extra-arg=-w --extra-arg=-include"$PWD/cmake/Precompiled.h"
