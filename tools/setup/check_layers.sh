#!/usr/bin/env bash
# Fails if a layer includes one above it, if a folder of battle/ includes one after it, or if a
# platform library shows outside the engine's sources. Usage: check_layers.sh [SRC_FOLDER]
cd "${1:-$(dirname "$0")/../../src}" || exit 2
status=0
refuse() { grep -rnsE "$@" && status=1; }

above="toolkit|profile|battle|multiplayer|content|app"
for layer in engine toolkit profile battle multiplayer content; do
  refuse "^#include \"($above)/" "$layer"
  above=${above#*|}
done
platform='^#include <(SDL|box2d/|AL/|enet/|curl/|openssl/|vorbis/)'
refuse "$platform" --exclude-dir=engine .
refuse "$platform" --include='*.h' engine

# The folders of battle/ in their order. Each includes only those before it, and the files of
# battle/ itself include none of them.
folders=(common actors enemies specials hud modes)
for ((i = 0; i < ${#folders[@]}; i++)); do
  later=$(IFS='|' && echo "${folders[*]:i+1}")
  [[ -z $later ]] || refuse "^#include \"battle/($later)/" "battle/${folders[i]}"
done
refuse '^#include "battle/[a-z_]+/' battle/*.h battle/*.cpp
for folder in battle/*/; do
  folder=${folder%/}
  [[ " ${folders[*]} " == *" ${folder#battle/} "* ]] && continue
  echo "$folder: a folder of battle/ that has no place in check_layers.sh's order" && status=1
done

((status == 0)) || echo "The includes above break the layering (see docs/architecture.md)." >&2
exit $status
