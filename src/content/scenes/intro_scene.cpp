/*
 * Stages the opening: a timeline drives Bramok's clips, shows the title at the roar and then loads
 * the main menu. IntroShow works beside it, moving Bramok and the camera frame by frame and
 * answering the marks that his animation sends. Both rely on kWalkSeconds, so the walk clip and
 * the movement end together. A skip and the timeline leave by the same call, loadMainMenu on the
 * Intro component.
 */
#include "content/scenes/intro_scene.h"

#include "content/scenes/persistent_objects.h"
#include "content/templates/effects.h"
#include "content/templates/environments.h"
#include "content/widgets/motion.h"
#include "content/widgets/settings_panel.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig_renderer.h"
#include "engine/anim/timeline.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "profile/menus/intro.h"
#include "profile/menus/scene_indexes.h"

namespace brumax {
namespace {

constexpr float kWalkSeconds = 1.28f;
constexpr float kTitleSeconds = 2.2f;

// Carries Bramok and the camera along, shakes the picture at each thud, and listens for a skip.
class IntroShow : public Component {
 public:
  Ref<Camera> camera;
  Ref<RigRenderer> bramok;
  Ref<ParticleSystem> slam;

  // The walk is clamped to kWalkSeconds, and Bramok moves only by the time that was left. At an
  // age of 1.27 a frame of 0.016 seconds counts as 0.01, and later frames add nothing, so he stops
  // at the same spot at any frame rate.
  void OnFrame() override {
    // The camera lags, so that Bramok walks in from the left and comes to rest in the middle.
    const float walked = MoveTowards(age, kWalkSeconds, Time::Delta()) - age;
    age += walked;
    bramok->transform.SetPosition(bramok->transform.Position2D() +
                                  Vec2(walked * bramok->rig.WalkSpeed(), 0));
    // Falls from 1 to 0 during the walk, and squaring it makes the camera slow down as it arrives:
    // it starts at x = -3.5, is at -0.875 halfway and ends at 0.
    const float left = 1 - age / kWalkSeconds;
    camera->transform.SetPosition(Vec2(-3.5f * left * left, kCameraRestHeight));

    // A thud sets 0.25, which at 0.4 per second dies away in about 0.6 seconds.
    tremor = MoveTowards(tremor, 0, 0.4f * Time::Delta());
    const float beat = float(Time::Now());
    // The two rates differ, or the picture would shake along one diagonal line.
    camera->shake = tremor * Vec2(std::sin(beat * 67), std::sin(beat * 53));
    if (Input::AnyWentDown()) Skip();
  }

  void OnMark(std::string_view mark) {
    if (mark == "step") Audio::Play(AudioClip("sound/step_heavy_1"));
    if (mark != "thud") return;
    Audio::Play(AudioClip("sound/slam"));
    slam->Play();
    tremor = 0.25f;
  }

  // Needs an Intro on the same object, which BuildIntroScene adds just before this component.
  void Skip() { gameObject.GetComponent<Intro>()->loadMainMenu(int(SceneIndexes::MainMenu)); }

 private:
  float age = 0, tremor = 0;
};

GameObject& AddTitle(GameObject& screen) {
  // Hidden at first; the activation track of the timeline brings it up at the roar.
  const auto title = Box(screen, "Title").Size(576, 240).CenteredAt({0.5f, 0.83f}).Hidden();
  Surface(title, "glow", Theme::kEmber.WithAlpha(0.5f)).Fill(-160);
  Image(title, Sprites::Get("menu/logo"), {576, 240});
  title.With<Entrance>()->fromScale = 2.4f;
  return title;
}

}  // namespace

void BuildIntroScene(GameObject& scene) {
  // Comes first, because the objects that outlive this scene are made here and the next scene
  // counts on them.
  CreatePersistentObjects();
  AddEnvironment(scene, "city");

  GameObject& director = scene.AddChild("Intro");
  director.AddComponent<AudioSource>().clip = AudioClip("sound/roar_bramok");
  director.AddComponent<Intro>();
  auto& show = director.AddComponent<IntroShow>();
  show.camera = scene.AddChild("Camera", {0, kCameraRestHeight}).AddComponent<Camera>();

  const Rig& rig = Rig::Get("bramok");
  // Starts as far to the left as he walks in kWalkSeconds, so he comes to rest at x = 0.
  GameObject& bramok = scene.AddChild("Bramok", {-rig.WalkSpeed() * kWalkSeconds, 0});
  bramok.transform.SetLocalScale({-1, 1, 1});
  show.bramok = bramok.AddComponent<RigRenderer>(rig);
  auto& animator = bramok.AddComponent<Animator>();
  animator.onMark.Add(&show, &IntroShow::OnMark);
  AddBlobShadow(bramok, 6);
  show.slam = AddEffect(bramok, "slam", {-2, 0});

  const auto screen = Overlay(scene, "Canvas", kMenuOrder);
  Label(screen, "Brumax Fray, by Orvalis", kSmallText).At(kBottom, {0, 20});
  Box(screen, "Skip").With<UiButton>().OnClick(show, &IntroShow::Skip);
  // Never shown here, but it applies the stored volumes before the roar.
  SettingsPanel(screen, SettingsPlace::Battle);

  const Clip& roar = rig.GetClip("intro");
  // The mark is timed from the start of the "intro" clip, so the walk before it is added. Sound,
  // title and exit are all timed from this one value.
  const float roarAt = kWalkSeconds + roar.MarkTime("roar");
  auto& timeline = director.AddComponent<Timeline>();
  timeline.playOnEnable = true;
  timeline.AddAnimationTrack("Bramok", &animator)
      .Add("walk", 0, kWalkSeconds)
      .Add("intro", kWalkSeconds)
      .Add("idle1", kWalkSeconds + roar.length, kTitleSeconds);
  timeline.AddActivationTrack(AddTitle(screen), roarAt);
  // Signals are calls written as text, so the build index of the menu is formatted into the
  // string. The exit comes kTitleSeconds after the roar.
  timeline.AddSignalTrack("Intro", &director)
      .Add("PlayAudio", roarAt)
      .Add(fmt::format("loadMainMenu({})", int(SceneIndexes::MainMenu)), roarAt + kTitleSeconds);
}

}  // namespace brumax
