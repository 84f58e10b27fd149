// Changes the scene behind a progress bar. The bar runs on time, not on the load's progress. It
// outlives scenes.
#pragma once

#include "engine/core/component.h"
#include "profile/menus/scene_indexes.h"

namespace brumax {

class UiSlider;
class UiText;

class LoadingScreen : public Component {
 public:
  static constexpr float kFullBar = 100;
  static Ref<LoadingScreen> Instance() { return instance; }

  // The bar gains `amountToLoad` every `interval` seconds.
  float amountToLoad = 1, interval = 1;
  Ref<GameObject> loaderCanvas;
  Ref<UiText> loadingText;
  Ref<UiSlider> loadingBar;

  void OnCreate() override;

  // Ignored while the bar is running for an earlier request.
  void LoadScene(int sceneIndex);
  void LoadScene(SceneIndexes sceneIndex) { LoadScene(int(sceneIndex)); }

 private:
  Routine LoadAsychronously(int sceneIndex);

  RoutineRef loading;

  static inline Ref<LoadingScreen> instance;
};

// Sends a button's scene through the loading screen.
class SceneLoader : public Component {
 public:
  SceneIndexes sceneToLoad = SceneIndexes::MainMenu;

  void LoadScene() { LoadingScreen::Instance()->LoadScene(sceneToLoad); }
};

}  // namespace brumax
