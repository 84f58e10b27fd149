/*
 * Adds collider, animation and sound to the base enemy's reactions. Death switches the box
 * collider off, and the next spawn from the pool switches it on again.
 */
#include "battle/enemies/grunts/monster.h"

#include "battle/common/random_audio_player.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace brumax {
namespace {

constexpr int kPainSounds = 2;

}  // namespace

void Monster::OnGet() {
  EnemyBase::OnGet();
  Part<BoxCollider>().SetEnabled(true);
}

void Monster::OnHit(DamageInfo info) {
  EnemyBase::OnHit(info);
  if (Data().canStun) Part<Animator>().SetTrigger("Hit");
  Part<AudioSource>().Stop();
  Part<RandomAudioPlayer>().PlayGroupSfx(kPainSounds);
}

void Monster::OnDie(DamageInfo info) {
  Part<BoxCollider>().SetEnabled(false);
  Part<RandomAudioPlayer>().PlayGroupSfx(kPainSounds);
  Part<Animator>().SetTrigger("Die");
  // Comes last, so that listeners to the kill find the collider already off.
  EnemyBase::OnDie(info);
}

}  // namespace brumax
