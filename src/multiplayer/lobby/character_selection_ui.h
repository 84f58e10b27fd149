// One player's card in a room: shows the monster picked, and on the local player's has arrows.
#pragma once

#include "engine/rooms/network.h"

namespace brumax {

struct Sprite;
class UiButton;
class UiImage;

class CharacterSelectionUI : public NetworkBehaviour {
 public:
  Ref<UiImage> characterSelectionBG, characterSelectionIcon;
  Ref<UiButton> leftButton, rightButton;
  // One of each for every kind, in the order of the match's avatars.
  std::vector<Color> characterColors;
  std::vector<const Sprite*> characterIcons;
  // With the kind shown, for whatever else the card says about it.
  Event<int> OnShown;

  void SetUp(const PlayerRef& player);
  void ChangeCharacter();
  void SwapCharacterRight() { Swap(1); }
  void SwapCharacterLeft() { Swap(-1); }
  const PlayerRef& GetPlayer() const { return owner; }

 private:
  void OnFirstFrame() override;
  void OnPlayerPropertiesUpdate(const PlayerRef& player) override;
  void Swap(int step);
  int Pick() const;

  PlayerRef owner;
};

}  // namespace brumax
