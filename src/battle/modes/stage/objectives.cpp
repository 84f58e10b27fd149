/*
 * Rewrites the HUD line each late frame from the first objective that the monster has reached and
 * that still has text; an empty description lets the next one through.
 */
#include "battle/modes/stage/objectives.h"

#include "battle/actors/player_controller.h"
#include "engine/ui/ui_text.h"

namespace brumax {

void Objectives::OnLateFrame() {
  if (const auto monster = PlayerController::Instance()) {
    display->text = Current(monster->transform.Position().x);
  }
}

std::string Objectives::Current(float x) const {
  for (const Objective& objective : all) {
    if (x < objective.fromX) continue;
    if (std::string text = objective.describe(); !text.empty()) return text;
  }
  return fallback;
}

}  // namespace brumax
