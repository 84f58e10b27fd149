#!/usr/bin/env bash
# Fails if a layer includes one above it, or if a platform library shows outside the engine's sources.
cd "$(dirname "$0")/../../src"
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

((status == 0)) || echo "The includes above break the layering (see docs/architecture.md)." >&2
exit $status
