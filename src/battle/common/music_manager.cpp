#include "battle/common/music_manager.h"

namespace brumax {
namespace {

// The loop takes over this long before the intro would end.
constexpr float kIntroTail = 0.5f;

}  // namespace

MusicManager::MusicManager() {
  Expose("PauseMusic", &MusicManager::PauseMusic);
  Expose("ResumeMusic", &MusicManager::ResumeMusic);
}

void MusicManager::ChangeMusic(AudioClip audioClip, bool loop) {
  musicPlayer->clip = audioClip;
  musicPlayer->loop = loop;
  musicPlayer->Play();
}

Routine MusicManager::BattleMusic(AudioClip intro, AudioClip loopMusic) {
  ChangeMusic(intro, false);
  co_await Seconds(intro.Length() - kIntroTail);
  ChangeMusic(loopMusic, true);
}

}  // namespace brumax
