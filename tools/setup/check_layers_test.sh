#!/usr/bin/env bash
# Tries check_layers.sh on a copy of src/: as it stands the copy passes, and each include planted
# below against the order, or a folder of battle/ that the order doesn't name, makes it fail.
set -uo pipefail
check=$(dirname "$0")/check_layers.sh
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$(dirname "$0")/../../src/." "$copy"
status=0
"$check" "$copy" >/dev/null 2>&1 || { echo "check_layers.sh refuses the tree as it stands"; status=1; }

# FILE, and the line planted at its end.
plants=(
  'battle/common/facing.h' '#include "battle/actors/player_controller.h"'
  'battle/actors/player_controller.h' '#include "battle/enemies/bosses/boss.h"'
  'battle/enemies/grunts/monster.h' '#include "battle/specials/special_hit.h"'
  'battle/specials/special_hit.h' '#include "battle/hud/ui_manager.h"'
  'battle/hud/ui_manager.h' '#include "battle/modes/game_mode_base.h"'
  'battle/layers.h' '#include "battle/common/facing.h"'
  'toolkit/pool/object_pool_manager.h' '#include "profile/save/secure_store.h"'
  'battle/hud/ui_manager.cpp' '#include <SDL.h>'
)
for ((i = 0; i < ${#plants[@]}; i += 2)); do
  file=$copy/${plants[i]}
  cp "$file" "$file.kept"
  echo "${plants[i + 1]}" >>"$file"
  if "$check" "$copy" >/dev/null 2>&1; then
    echo "check_layers.sh lets ${plants[i]} have ${plants[i + 1]}"
    status=1
  fi
  mv "$file.kept" "$file"
done

mkdir "$copy/battle/extras"
if "$check" "$copy" >/dev/null 2>&1; then
  echo "check_layers.sh lets battle/ have a folder outside its order"
  status=1
fi
exit $status
