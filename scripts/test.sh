#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything with warnings as errors, checks the layout and the
# licences of the files, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --test
"$root/scripts/build.sh" -DBUILD_TESTING=ON -DTAVLO_BUILD_TOOLS=ON -DTAVLO_BUILD_BENCH=ON -DTAVLO_WERROR=ON
# One layout for every C++ file, as .clang-format describes it.
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)
# Every file states its copyright and licence (an SPDX line, or .reuse/dep5), and every licence
# named has its text under LICENSES/.
(cd "$root" && { reuse lint --quiet || reuse lint; })
ctest --test-dir "$root/build" --output-on-failure
