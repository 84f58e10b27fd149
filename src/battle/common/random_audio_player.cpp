/*
 * Playing by group number or by clip goes through VaryPitch first, and then starts a one-shot on
 * the same AudioSource.
 */
#include "battle/common/random_audio_player.h"

#include "engine/core/random.h"

namespace brumax {

void RandomAudioPlayer::RandomAudioGroup::PlayRandomAudio(AudioSource& source) {
  audio = Random::Pick(audioClips);
  source.PlayOneShot(audio);
}

RandomAudioPlayer::RandomAudioPlayer() {
  Expose("PlayGroupSfx", &RandomAudioPlayer::PlayGroupSfx);
  // The exposed name leads to PlayNamedSfx, which makes a clip from the event's text.
  Expose("PlaySfx", &RandomAudioPlayer::PlayNamedSfx);
  Expose("StopAudio", &RandomAudioPlayer::StopAudio);
}

void RandomAudioPlayer::PlayGroupSfx(int currentGroup) {
  VaryPitch();
  audioGroups.at(currentGroup).PlayRandomAudio(*audioSource);
}

void RandomAudioPlayer::PlaySfx(AudioClip audioClip) {
  VaryPitch();
  audioSource->PlayOneShot(audioClip);
}

void RandomAudioPlayer::VaryPitch() {
  // Drawn around 1, not around the present pitch, so it can't drift: 0.8 to 1.2 with the default
  // range.
  if (randomizePitch) audioSource->pitch = Random::Range(1 - pitchRange, 1 + pitchRange);
}

}  // namespace brumax
