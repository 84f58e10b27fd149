// What both matches lay over the fight: each player's bars, the opening words and the way out.
#pragma once

#include "content/widgets/widgets.h"

namespace brumax {

class DataNode;
class MP_GameManager;

struct MatchHud {
  // Shown once the opening words are over. Each avatar and boss brings its own widgets to it.
  Widget<> readouts;
  // Over everything.
  Widget<> windows;
};

MatchHud AddMatchHud(GameObject& scene, MP_GameManager& manager, const DataNode& record);

// Builds a widget that fills `readouts`, for an object that is built while the scene runs. It is
// destroyed with `owner`.
GameObject& AddWidgetOf(GameObject& owner, GameObject& readouts, const GameObject::Builder& build);

}  // namespace brumax
