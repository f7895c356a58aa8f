#!/usr/bin/env bash
# Spoils one text at a time and expects the baking to name it. Usage: texts.sh <bakeData> <source folder>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for damage in '/"_options_yes"/d' 's/\("_options_yes": \)".*"/\1" "/' '/"moveTap"/d'; do
  cp -r "$2/assets" "$2/config" "$work"
  "$1" "$work" "$work/Data.cpp"
  sed -i "$damage" "$work/assets/texts/tr.json"
  if "$1" "$work" "$work/Data.cpp" 2>"$work/errors"; then
    echo "the build accepted: $damage"
    exit 1
  fi
  grep 'tr.json: .* is missing or empty' "$work/errors"
done
