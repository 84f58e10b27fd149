/*
 * Runs one routine per accepted request: it starts the load with activation held back, fills the
 * bar over time, then lets the new scene in and hides the canvas after a linger.
 */
#include "profile/menus/loading_screen.h"

#include "engine/core/scenes.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "profile/services/persistent.h"

namespace brumax {

// Real seconds for which it goes on covering the new scene.
constexpr float kLinger = 1;

void LoadingScreen::OnCreate() { BecomePersistent(*this, instance); }

void LoadingScreen::LoadScene(int sceneIndex) {
  if (loading && loadingBar->Value() < kFullBar) return;
  // The earlier routine may still be lingering with a full bar. Left running, it would hide the
  // canvas over the new load.
  StopRoutine(loading);
  loading = StartRoutine(LoadAsychronously(sceneIndex));
}

Routine LoadingScreen::LoadAsychronously(int sceneIndex) {
  loadingBar->SetValue(0);
  const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneIndex);
  if (!load) co_return;
  load->allowActivation = false;
  loaderCanvas->SetActive(true);
  while (loadingBar->Value() < kFullBar) {
    const float step = amountToLoad / interval * Time::Delta();
    // With 20 every 0.5 seconds the bar is full after 2.5. The cap keeps the last step from
    // passing 100.
    loadingBar->SetValue(std::min(loadingBar->Value() + step, kFullBar));
    loadingText->text = fmt::format("Loading... {}", std::lround(loadingBar->Value()));
    co_await NextFrame();
  }
  load->allowActivation = true;
  co_await RealSeconds(kLinger);
  loaderCanvas->SetActive(false);
}

}  // namespace brumax
