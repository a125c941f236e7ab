#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it.
# Hand-laid tables are fenced with "// clang-format off" / "// clang-format on".
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "Formatierung: in Ordnung."
