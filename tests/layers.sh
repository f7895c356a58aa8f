#!/usr/bin/env bash
# Fails when a layer includes something that it must not know. Usage: layers.sh <src>
set -euo pipefail
cd "$1"
status=0

forbid() { # <pattern of includes> <file or folder>...
  if grep -rnE "^#include [\"<]($1)" "${@:2}"; then status=1; fi
}

host='SDL|GLES|pango|cairo|nlohmann|unistd'
forbid "$host|[A-Z]|engine|platform|screens|uiObjects|helpers" rules
forbid "$host|[A-Z]|rules|platform|screens|uiObjects|helpers" engine
forbid 'Main|Tessaloo|rules|screens|uiObjects|helpers' platform
forbid "$host|platform|screens|uiObjects" Main*
forbid "$host|platform|screens" uiObjects
forbid "$host|platform" screens Tessaloo.*
exit $status
