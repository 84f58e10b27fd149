/*
 * Kills the monster on contact, drops fireballs near it, rolls an avalanche after it and renews
 * destroyed platforms. The classes share no state. The avalanche moves frame by frame, while the
 * rain and the platforms run as endless routines.
 */
#include "battle/modes/stage/hazards.h"

#include "battle/actors/player_controller.h"
#include "battle/layers.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

constexpr float kRainRange = 20;
constexpr float kCreepSpeed = 1.8f, kRushSpeed = 12, kFurthestBehind = 8;
constexpr float kSinkSpeed = 9, kSinkSeconds = 1.5f;
constexpr float kRegrowSeconds = 1.5f;

float MonsterX() { return PlayerController::Instance()->transform.Position().x; }

}  // namespace

void DeathZone::OnTriggerEnter(Collider& other) {
  if (other.gameObject.tag != tags::kPlayer || !PlayerController::IsInPlay()) return;
  HealthController& health = PlayerController::Instance()->GetHealthController();
  // Cleared first, so that the blow, which equals all the health left, is not turned away.
  health.isInvulnerable = false;
  health.DealDamage({health.GetCurrentHealth()});
}

Routine FireRain::Rain() {
  // Waited for once only: with phase 1 and interval 3 the turns come about 1, 4 and 7 seconds
  // after the start.
  co_await Seconds(phase);
  for (;;) {
    const Vec3 place = transform.Position();
    if (PlayerController::IsInPlay() && std::abs(MonsterX() - place.x) < kRainRange) {
      ObjectPoolManager::SpawnObject(fireball, place + Vec3(0, height, 0));
      ObjectPoolManager::SpawnObject(warning, place);
    }
    co_await Seconds(interval);
  }
}

void Avalanche::OnFrame() {
  Vec2 place = transform.Position2D();
  const float leashed =
      MoveTowards(place.x, MonsterX() - kFurthestBehind, kRushSpeed * Time::Delta());
  // The larger x wins, so it never rolls back. From 0, with the monster at 20, a frame of 0.1
  // seconds gives 1.2 by rushing against 0.18 by creeping.
  place.x = std::max(place.x + kCreepSpeed * Time::Delta(), leashed);
  transform.SetPosition(place);
  if (place.x >= endX) StartRoutine(Subside());
}

Routine Avalanche::Subside() {
  // Comes first, so that OnFrame neither moves it on nor starts this routine again while it sinks.
  SetEnabled(false);
  Ref(gameObject.GetComponent<Collider>())->SetEnabled(false);
  for (float sunk = 0; sunk < kSinkSeconds; sunk += Time::Delta()) {
    transform.SetPosition(transform.Position2D() - Vec2(0, kSinkSpeed * Time::Delta()));
    co_await NextFrame();
  }
  gameObject.SetActive(false);
}

Routine Regrowth::Grow() {
  for (;;) {
    const Ref<GameObject> grown = platform.Instantiate(transform.Position(), Quat(), &transform);
    // The reference reads as null once the platform has destroyed itself, and that starts the wait
    // for the next one.
    co_await Until([grown] { return !grown; });
    co_await Seconds(kRegrowSeconds);
  }
}

}  // namespace brumax
