/*
 * Runs a spin from ticket to prize. `SpinWheel` draws the number of steps, takes the ticket and
 * stores the stopping angle before the `Spin` routine starts; `Spin` turns the wheel, then
 * `CheckReward` shows the prize and has `Pay` clear the stored angle and credit the shop.
 * `AngleAfter` must foretell exactly where `Spin` stops, so a change to the stepping in one has to
 * be made in the other.
 */
#include "profile/rewards/wheel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/shop_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "profile/services/google_play_achivement.h"

namespace brumax {

constexpr float kStepAngle = Wheel::kSectorAngle / 2.f;
// An odd count gets one step more, so a wheel resting on a sector moves on by 10 to 15 sectors.
constexpr int kFewestSteps = 20, kMostSteps = 29;
constexpr float kFastWait = 0.1f, kSlowWait = 0.2f, kSlowestWait = 0.4f;

void Wheel::SpinWheel() {
  if (!spinAllowed || SecureStore::GetInt(keys::kTotalSpinTicket) <= 0) return;
  gameObject.GetComponent<AudioSource>()->Play();
  SpinParticle->Stop();
  SpinParticle->Play();
  const int randomValue = Random::Range(kFewestSteps, kMostSteps + 1);
  ShopManager::Instance()->ReduceSpinTicket();
  SecureStore::SetInt(keys::kWheelPrize, AngleAfter(randomValue));
  StartRoutine(Spin(randomValue));
}

void Wheel::CheckReward() {
  if (finalAngle % kSectorAngle == 0) {
    const Reward& prize = kPrizes.at(finalAngle / kSectorAngle);
    const bool isGold = prize.Type == RewardType::Gold;
    (isGold ? goldText : gemText)->text = std::to_string(prize.Amount);
    (isGold ? goldDisplay : gemDisplay)->SetActive(true);
  }
  // At once: the way out opens now, and whoever takes it must not lose the prize.
  Pay(finalAngle);
}

void Wheel::Pay(int angle) {
  SecureStore::Delete(keys::kWheelPrize);
  if (angle % kSectorAngle != 0) return;
  const Reward& prize = kPrizes.at(angle / kSectorAngle);
  if (prize.Type == RewardType::Gold) {
    if (const auto achievements = GooglePlayAchivement::Instance()) {
      achievements->UnlockSpinforFortuneAchievement();
    }
    ShopManager::Instance()->AddGold(float(prize.Amount));
  } else {
    ShopManager::Instance()->AddGem(float(prize.Amount));
  }
}

// As the spin turns: its steps, and one more if it stops between two sectors.
int Wheel::AngleAfter(int steps) const {
  // From 0, 21 steps give 472.5, which rounds to 473, no multiple of 45. The extra half sector
  // makes 495, so 135: sector 3, 400 gold.
  double angle = Angle() + double(kStepAngle) * steps;
  if (std::lround(angle) % kSectorAngle != 0) angle += kStepAngle;
  return int(std::lround(angle) % 360);
}

Routine Wheel::Spin(int randomValue) {
  spinButon->interactable = spinAllowed = false;
  backButon->SetActive(false);

  // For 21 steps these are 10 and 18: steps 0 to 10 wait 0.1 seconds, 11 to 18 wait 0.2, and the
  // last two 0.4.
  const double slowAfter = std::nearbyint(randomValue * 0.5);
  const double slowestAfter = std::nearbyint(randomValue * 0.85);
  for (int i = 0; i < randomValue; ++i) {
    Turn();
    co_await Seconds(i > slowestAfter ? kSlowestWait : i > slowAfter ? kSlowWait : kFastWait);
  }
  if (Angle() % kSectorAngle != 0) Turn();
  finalAngle = Angle();
  // Keeps rounding errors from adding up over many spins.
  transform.SetLocalRotation(AboutZ(float(finalAngle)));
  CheckReward();

  spinButon->interactable = spinAllowed = true;
  backButon->SetActive(true);
}

void Wheel::Turn() {
  transform.Rotate({0, 0, kStepAngle});
  OnStep.Raise();
}

void UnfinishedSpin::OnFirstFrame() {
  if (!SecureStore::Has(keys::kWheelPrize)) return;
  Log::Info("Paying the prize of a spin that was cut short");
  // The fallback of -1 is no multiple of 45, so `Pay` would clear the key and pay nothing.
  Wheel::Pay(SecureStore::GetInt(keys::kWheelPrize, -1));
}

// Rounding can turn 359.6 into 360, which the remainder folds back to 0.
int Wheel::Angle() const { return int(std::lround(transform.LocalEulerAngles().z)) % 360; }

}  // namespace brumax
