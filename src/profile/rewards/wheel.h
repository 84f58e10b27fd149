// The prize wheel, on the object that turns. A spin costs a ticket, and pays the moment it stops.
// That object has an `AudioSource`, and must stay active during a spin. Where the spin will stop is
// stored along with the ticket's price, so that a spin cut short by a quit or a power cut is paid
// by the `UnfinishedSpin` at the next start.
#pragma once

#include "engine/core/component.h"
#include "profile/rewards/daily/daily_reward_database.h"

namespace brumax {

class ParticleSystem;
class UiButton;
class UiText;

class Wheel : public Component {
 public:
  static constexpr int kSectorAngle = 45;
  // By the angle at which the wheel stops, in sectors.
  static constexpr std::array<Reward, 8> kPrizes{{{RewardType::Gem, 10},
                                                  {RewardType::Gold, 200},
                                                  {RewardType::Gold, 300},
                                                  {RewardType::Gold, 400},
                                                  {RewardType::Gold, 500},
                                                  {RewardType::Gold, 600},
                                                  {RewardType::Gold, 700},
                                                  {RewardType::Gold, 1000}}};

  Ref<GameObject> backButon;
  Ref<UiButton> spinButon;
  // The prize pop-ups, which it shows but never hides.
  Ref<GameObject> goldDisplay, gemDisplay;
  Ref<UiText> goldText, gemText;
  Ref<ParticleSystem> SpinParticle;
  Event<> OnStep;

  void SpinWheel();
  void CheckReward();

 private:
  friend class UnfinishedSpin;
  // Pays the prize of a spin that stops at `angle`, which then counts as finished.
  static void Pay(int angle);
  int AngleAfter(int steps) const;
  Routine Spin(int randomValue);
  void Turn();
  int Angle() const;

  bool spinAllowed = true;
  int finalAngle = 0;
};

// On the menu's managers, after the `ShopManager`.
class UnfinishedSpin : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace brumax
