// "Lobby": the player's name, the list of rooms, and a room with a card for each player.
#pragma once

namespace brumax {

class GameObject;

void BuildLobby(GameObject& scene);

}  // namespace brumax
