/*
 * Shows one player's pick as a background colour and an icon, both looked up by the index in that
 * player's custom property. An arrow writes a new index there and redraws at once; a pick made
 * elsewhere is drawn when a property update names the card's owner.
 */
#include "multiplayer/lobby/character_selection_ui.h"

#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/net/player_network_util.h"
#include "multiplayer/net/protocol.h"

namespace brumax {

void CharacterSelectionUI::SetUp(const PlayerRef& player) {
  owner = player;
  const bool isLocal = player == PlayerNetworkUtil::GetPlayer();
  // Swap steps from the owner's pick but writes the local player's property, so the arrows show
  // only where the two are the same player.
  leftButton->gameObject.SetActive(isLocal);
  rightButton->gameObject.SetActive(isLocal);
  if (!PlayerNetworkUtil::GetCustomPlayerProperty(owner, properties::kSelectedCharacter)) {
    PlayerNetworkUtil::AddCustomPlayerProperty(owner, properties::kSelectedCharacter, "0");
  }
  ChangeCharacter();
}

void CharacterSelectionUI::ChangeCharacter() {
  const int kind = Pick();
  characterSelectionBG->color = characterColors.at(kind);
  characterSelectionIcon->sprite = characterIcons.at(kind);
  OnShown.Raise(kind);
}

void CharacterSelectionUI::OnFirstFrame() {
  leftButton->onClick.Add(this, &CharacterSelectionUI::SwapCharacterLeft);
  rightButton->onClick.Add(this, &CharacterSelectionUI::SwapCharacterRight);
}

void CharacterSelectionUI::OnPlayerPropertiesUpdate(const PlayerRef& player) {
  if (player == owner) ChangeCharacter();
}

void CharacterSelectionUI::Swap(int step) {
  const int kinds = int(characterColors.size());
  // Adding kinds keeps a step left of 0 from going negative: with 4 kinds, (0 - 1 + 4) % 4 is 3.
  PlayerNetworkUtil::AddCustomPlayerProperty(PlayerNetworkUtil::GetPlayer(),
                                             properties::kSelectedCharacter,
                                             std::to_string((Pick() + step + kinds) % kinds));
  ChangeCharacter();
}

int CharacterSelectionUI::Pick() const {
  return PlayerNetworkUtil::SelectedCharacter(owner, characterColors.size());
}

}  // namespace brumax
