/*
 * Applies sampled poses to the objects below a player, from its own playback, an animator or both.
 * ObjectClips reads the targets' paths and notes which channels to write. ClipPlayer records how
 * the objects were built at the first Show, and then places, turns and scales them relative to
 * that. OnAnimate advances the clip and sends its marks; with an animator, OnLateFrame shows the
 * pose once more.
 */
#include "engine/anim/clip_player.h"

#include "engine/anim/reading.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace brumax {
namespace {

using enum Channels::Channel;

void Fade(GameObject& object, float alpha) {
  if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
    sprite->color.a = alpha;
  } else {
    auto* group = object.GetComponent<CanvasGroup>();
    (group ? *group : object.AddComponent<CanvasGroup>()).alpha = alpha;
  }
}

}  // namespace

const ObjectClips& ObjectClips::Get(std::string_view name) {
  return LoadOnce<ObjectClips>("rigs/clips", name);
}

ObjectClips::ObjectClips(const DataNode& file) {
  AllowOnly(file, {"objects", "poses", "clips"});
  for (const auto& [name, path] : MembersOf(file, "objects")) {
    AddTarget(name);
    paths.push_back(path.As<std::string>());
  }
  ReadClips(file);
  // The ClipPlayer constructor takes the first clip as its default, so there has to be one.
  if (clips.empty()) file.Fail("has no clips");

  changed.resize(targets.size());
  const auto note = [this](const Pose& pose) {
    for (size_t i = 0; i < pose.size(); ++i) {
      // A channel is noted once its value in the base or a key differs from the resting one, such
      // as 1 for a scale; Apply leaves unnoted properties to other code.
      for (int c = 0; c < kCount; ++c) changed[i][c] |= pose[i][c] != Channels()[c];
    }
  };
  note(base);
  for (const Clip& clip : clips) {
    for (const Clip::Key& key : clip.keys) note(key.pose);
    for (const Clip::Wave& wave : clip.waves) changed[wave.target][wave.channel] = true;
  }
}

ClipPlayer::ClipPlayer(const ObjectClips& clips)
    : defaultClip(clips.clips.front().name), clips(clips) {
  Expose("Play", &ClipPlayer::Play);
}

Transform* ClipPlayer::FindTarget(std::string_view path) const {
  Transform* found = &transform;
  while (found && !path.empty()) {
    // "arm/hand" finds arm, then hand below it; a last part without a slash takes the rest. An
    // empty path gives the player's own object.
    const size_t slash = std::min(path.find('/'), path.size());
    found = found->Find(path.substr(0, slash));
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return found;
}

void ClipPlayer::OnBuilt() {
  for (const std::string& path : clips.paths) {
    if (!FindTarget(path)) Log::Error("{}: there is no {} to animate", gameObject.name, path);
  }
  // An animator takes the marks as its graph says.
  const auto* driver = gameObject.GetComponentInParent<Animator>();
  // The same lookup as in Animator::Bind, so it tells whether that animator drives this player. If
  // not, the marks go out as calls and are checked here.
  if (driver && driver->gameObject.GetComponentInChildren<Animated>(true) == this) return;
  for (const Clip& clip : clips.clips) {
    for (const Clip::Mark& mark : clip.marks) NamedCall(mark.name).CheckOn(gameObject);
  }
}

void ClipPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void ClipPlayer::Play(std::string_view name) {
  const Clip* clip = clips.Find(name.empty() ? defaultClip : name);
  if (!clip) return Log::Error("{}: there is no clip {}", gameObject.name, name);
  cues = MarkCues(*clip);
  playback.Start({clip, clip->length, clip->loop}, cues, clock);
  if (IsActiveAndEnabled()) Show();
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
  return !playback.IsEmpty() && (clip.empty() || playback.Current().clip->name == clip);
}

void ClipPlayer::OnAnimate() {
  if (!IsPlaying()) return;
  clock += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // Comes before the marks, so that the components they call find the objects already posed.
  Show();
  while (const Cue* cue = playback.TakeCue(clock)) NamedCall(cue->mark).SendTo(gameObject);
  // A mark's call may have stopped or replaced the clip, so this looks again. Stop precedes the
  // event, or it would cut off a clip that a listener plays.
  if (IsPlaying() && !playback.Current().loop && Time::HasReached(clock, playback.TimeOf(1))) {
    Stop();
    onFinished.Raise();
  }
}

// By now the animator has had its step, whichever of the two comes first.
void ClipPlayer::OnLateFrame() {
  if (animator) Show();
}

void ClipPlayer::Show() {
  // Not until now, so that whoever makes the object can still place it.
  for (size_t i = targets.size(); i < clips.paths.size(); ++i) {
    // Added even if nothing is found, which keeps the indices in step with `paths`; Show then
    // passes over the entry.
    Target& target = targets.emplace_back();
    const Transform* found = FindTarget(clips.paths[i]);
    if (!found) continue;
    const auto* rect = found->gameObject.GetComponent<UiRect>();
    target = {found->gameObject, rect ? rect->AnchoredPosition() : Vec2(found->LocalPosition()),
              found->LocalRotation(), found->LocalScale()};
  }
  pose = clips.base;
  if (animator) animator->Sample(pose);
  // A hair late, so that a switch keyed on this very moment is not missed by rounding.
  playback.Blend(clips, clock + 1e-5, pose);
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].object) Apply(i);
  }
}

void ClipPlayer::Apply(size_t index) {
  const Target& built = targets[index];
  const Channels now = pose[index];
  const auto& changed = clips.changed[index];
  GameObject& object = *built.object;
  if (changed[kX] || changed[kY]) {
    // Poses have y down and degrees clockwise, hence the minus signs here and for the angle. The
    // offset goes on the built position, so nothing adds up from frame to frame.
    const Vec2 offset(now[kX], -now[kY]);
    if (auto* rect = object.GetComponent<UiRect>()) {
      rect->SetAnchoredPosition(built.position + offset);
    } else {
      object.transform.SetLocalPosition(built.position + offset / kPixelsPerUnit);
    }
  }
  if (changed[kAngle]) object.transform.SetLocalRotation(built.rotation * AboutZ(-now[kAngle]));
  if (changed[kScaleX] || changed[kScaleY]) {
    object.transform.SetLocalScale(built.scale * Vec3(now[kScaleX], now[kScaleY], 1));
  }
  if (changed[kAlpha]) Fade(object, Clamp01(now[kAlpha]));
  if (changed[kOn]) object.SetActive(now[kOn] > 0);
}

}  // namespace brumax
