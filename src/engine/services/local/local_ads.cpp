/*
 * Shows placeholder panels for both kinds of network and turns each panel's events into those of
 * the network's interface.
 */
#include "engine/services/local/local_ads.h"

namespace brumax {

void LocalAdMediation::Show(AdKind kind) {
  if (!IsReady(kind)) return;
  const Events& events = kind == AdKind::Rewarded ? rewarded : interstitial;
  showing = panel.Instantiate();
  if (autoPause) {
    // The scale is captured before it is set to 0, so closing restores the earlier pace, even if
    // that was 0.5.
    showing->closed.Add([scale = Time::Scale()] { Time::SetScale(scale); });
    Time::SetScale(0);
  }
  showing->earned.Add(this, [this] { rewardEarned.Raise(); });
  showing->closed.Add(this, [&events] { events.closed.Raise(); });
  showing->Play(kind);
  events.opened.Raise();
}

void LocalPlacementAds::Show(const std::string& placement) {
  if (!loaded.contains(placement) || showing) return;
  const AdKind kind = placement.starts_with("Rewarded") ? AdKind::Rewarded : AdKind::Interstitial;
  showing = panel.Instantiate();
  showing->closed.Add(this, [this, placement, kind] {
    // An interstitial counts as watched however soon it is closed, a rewarded one only after its
    // countdown.
    const bool watched = kind == AdKind::Interstitial || showing->HasEarned();
    showComplete.Raise(placement, watched ? Completion::Completed : Completion::Skipped);
  });
  showing->Play(kind);
}

}  // namespace brumax
