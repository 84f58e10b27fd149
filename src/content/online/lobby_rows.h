// The rows that the lobby makes as rooms and players come and go.
#pragma once

#include "multiplayer/lobby/character_selection_ui.h"
#include "multiplayer/lobby/room_list_item.h"

namespace brumax {

inline constexpr Vec2 kPlayerCardSize{440, 420};

TemplateOf<RoomListItem> RoomRowTemplate();
TemplateOf<CharacterSelectionUI> PlayerCardTemplate();

}  // namespace brumax
