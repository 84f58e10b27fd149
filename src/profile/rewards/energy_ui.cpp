/*
 * Keeps the energy count, timer text and bar in step with the handler by subscribing to its two
 * events.
 */
#include "profile/rewards/energy_ui.h"

#include <fmt/core.h>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "profile/rewards/energy_handler.h"

namespace brumax {

void EnergyUI::OnCreate() {
  energyHandler->GetCurrentDateTime = DateTime::UniversalNow;
  energyHandler->OnEnergyUpdated.Add(this, [this](int current, int max) {
    energyText->text = fmt::format("{}/{}", current, max);
  });
  energyHandler->OnEnergyTimerUpdated.Add(this, [this](const std::string& text, float toRun) {
    timerText->text = text;
    // With a quarter of the interval left, `toRun` is 0.25 and the bar stands at 0.75.
    energyBar->fillAmount = Clamp01(1 - toRun);
  });
}

}  // namespace brumax
