/*
 * Passes requests on to `Audio` with the source itself as the key to its sounds; starting one
 * needs an active, enabled source, while stopping, pausing and resuming don't check.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace brumax {

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // False spares the one-shots, so only the clip is cut off before it starts again.
  Audio::Stop(*this, false);
  Audio::Start(clip, volume, pitch, this, true);
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
  if (IsActiveAndEnabled()) Audio::Start(shot, volume * volumeScale, pitch, this, false);
}

void AudioSource::Stop() { Audio::Stop(*this, true); }

void AudioSource::Pause() { Audio::SetPaused(*this, true); }

void AudioSource::Resume() { Audio::SetPaused(*this, false); }

bool AudioSource::IsPlaying() const { return Audio::IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Audio::Stop(*this, false); }

}  // namespace brumax
