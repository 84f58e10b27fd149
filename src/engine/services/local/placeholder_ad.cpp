#include "engine/services/local/placeholder_ad.h"

#include "engine/core/game_object.h"

namespace brumax {

void PlaceholderAd::Play(AdKind kind) {
  // Like a real one, it lies over the app rather than in a scene.
  gameObject.KeepAcrossScenes();
  if (kind == AdKind::Rewarded) StartRoutine(CountDown());
}

void PlaceholderAd::Close() {
  if (gameObject.IsBeingDestroyed()) return;
  gameObject.SetActive(false);
  Destroy(gameObject);
  closed.Raise();
}

Routine PlaceholderAd::CountDown() {
  for (int left = kRewardSeconds; left > 0; --left) {
    countdown.Raise(left);
    co_await RealSeconds(1);
  }
  hasEarned = true;
  countdown.Raise(0);
  earned.Raise();
}

}  // namespace brumax
