#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# Builds the score-file fuzzer and runs it for a bounded time on a scratch copy of the seeds, so
# the fuzz entry and its oracle cannot go stale: a crash, a trap or a leak fails the test.
# Usage: run-fuzzer.sh BUILD-DIR CORPUS-DIR SECONDS
set -eu
build=$1
corpus=$2
seconds=$3
cmake --build "$build" --target fuzz_score_file
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$corpus"/* "$work"/
"$build/tests/game/fuzz/score_file_fuzzer" -max_total_time="$seconds" -max_len=1048580 \
  -artifact_prefix="$work/" "$work"
