/*
 * Builds what lies over an online fight: the bars of both players, the opening dialogue, the way
 * out and a layer for windows. AddMatchHud hands the widgets to MP_UiManager, MP_GameManager and
 * MP_Dialogue. The bars are in a box that starts hidden, while the room name, the ping and the
 * exit sit directly on the screen and do not depend on it. Objects built later put their own
 * widgets in that box through AddWidgetOf, which ties each widget to its owner's life.
 */
#include "content/online/match_hud.h"

#include "content/hud/boss_dialog.h"
#include "content/hud/fighter_bars.h"
#include "content/hud/touch_controls.h"
#include "content/online/offline_notice.h"
#include "content/widgets/motion.h"
#include "engine/core/data_node.h"
#include "engine/render/sprite.h"
#include "multiplayer/match/mp_dialogue.h"
#include "multiplayer/match/mp_game_manager.h"
#include "multiplayer/match/mp_ui_manager.h"

namespace brumax {
namespace {

// A widget among the readouts is no child of the object it describes, so it would outlive it. This
// component sits on that object and destroys the widget with it.
class TakesAlong : public Component {
 public:
  Ref<GameObject> widget;

  void OnDestroy() override {
    // The widget may be gone already, for instance when the HUD is torn down before the owner.
    if (widget) Destroy(*widget);
  }
};

struct PlayerCorner {
  Widget<> corner;
  Widget<UiImage> picture, health, stamina;
  Widget<UiText> healthText, name;
};

// The local player's on the left; the other's is its mirror image, but for the texts.
PlayerCorner AddCorner(GameObject& readouts, bool left) {
  // Turns offsets meant for the left into those for the right: 20 from the left edge becomes -20
  // from the right one.
  const float inward = left ? 1 : -1;
  const Vec2 side = left ? kTopLeft : kTopRight;
  const TextAlign align = left ? TextAlign::Left : TextAlign::Right;
  const auto corner = Box(readouts, "Player").Size(440, 124).At(side, {20 * inward, -16});
  const auto bars = Box(corner, "Bars");
  // A negative x scale mirrors the places of the bars and the way they fill in one go, so the
  // figures below are those of the left side for both players. The texts stay outside this box, as
  // they would read backwards in it.
  bars->transform.SetLocalScale({inward, 1, 1});
  const auto health = TrailingFill(bars, Theme::kHealth).Size(364, 38).At(kTopLeft, {74, -6});
  const auto stamina = Bar(bars, Theme::kGold).Size(300, 22).At(kTopLeft, {82, -44});
  // The values go by the order of the members. The last two are both texts, health first and then
  // the name, so swapping them would still compile.
  return {
      corner,
      PortraitFrame(corner, 96, left).At(side),
      health,
      stamina,
      Label(corner, "", kHeadingText.Sized(28), align).Size(200, 38).At(side, {108 * inward, -6}),
      Label(corner, "", kBodyText.Sized(22), align).Size(300, 28).At(side, {4 * inward, -98})};
}

void AddPlayers(GameObject& readouts, MP_UiManager& hud) {
  const PlayerCorner own = AddCorner(readouts, true), other = AddCorner(readouts, false);
  hud.player1Picture = own.picture;
  hud.player1Name = own.name;
  hud.player1healthBar = own.health;
  hud.player1HealthText = own.healthText;
  hud.player1Stamina = own.stamina;
  // Only the local player has this bar. It hangs on the corner and not on the mirrored box, which
  // makes no difference on the left.
  hud.player1specialAttackBar =
      Bar(own.corner, Theme::kSpecial).Size(240, 22).At(kTopLeft, {92, -66});
  hud.player1specialAttackBar->fillAmount = 0;
  hud.player2Picture = other.picture;
  hud.player2Name = other.name;
  hud.player2HealthBar = other.health;
  hud.player2HealthText = other.healthText;
  hud.player2Stamina = other.stamina;
}

void AddDialogue(GameObject& screen, GameObject& readouts, const DataNode& record) {
  // The component sits on the screen, because the readouts that it gets as GameUI start out
  // hidden.
  auto& dialogue = screen.AddComponent<MP_Dialogue>();
  const auto waiting = Surface(screen, "streak", Theme::kInk.WithAlpha(0.8f)).Size(760, 80);
  Label(waiting, "Waiting for the other player...", kBodyText.Sized(30));
  // Unlike the speech box, this message is not hidden here, so it shows from the start.
  dialogue.infoMessage = waiting;
  dialogue.GameUI = readouts;
  dialogue.startSeq = record["lines"].AsList<std::string>();

  const SpeechBox box = AddSpeechBox(screen, dialogue);
  dialogue.DialogBox = box.panel.Hidden();
  box.speaker->text = record.Get<std::string>("speaker");
  box.portrait->sprite = Sprites::Get(record.Get<std::string>("portrait"));
  Button(box.panel, "Skip", "Skip", Tone::Primary, "skip")
      .Width(200)
      .At(kRight, {-28, 0})
      .OnClick(dialogue, &MP_Dialogue::SkipButton)
      ->shortcut = UiButton::Shortcut::Back;
}

// The match can't be paused, so keyboard and gamepad are asked before a stray press ends it.
void AddWayOut(GameObject& screen, MP_GameManager& manager) {
  // This button leaves at once. Only the key cap beside it, which has the Back shortcut, opens the
  // window that asks first.
  IconButton(screen, "Quit", "home").At(kTop, {0, -16}).OnClick(manager, &MP_GameManager::Quit);
  const auto hint = Box(screen, "QuitHint").Size(64, 28).At(kTop, {72, -38});
  const auto ask = Pressable(AddKeyCap(hint, "Esc", "Start").At(kLeft), "AskToLeave");
  ask->shortcut = UiButton::Shortcut::Back;

  const ModalWindow window = Modal(screen, "Leaving", "Leave the Match?", {620, 250});
  ask.OnClick(Showing(window.root));
  const auto column = Column(window.body, 24);
  Label(column, "The fight goes on while you decide.", kBodyText);
  const auto answers = Row(column).FillWidth();
  Button(answers, "Stay", "Stay", Tone::Confirm, "swords").Fill().OnClick(Hiding(window.root));
  Button(answers, "Leave", "Leave", Tone::Danger, "home")
      .Fill()
      .OnClick(manager, &MP_GameManager::Quit);
}

}  // namespace

MatchHud AddMatchHud(GameObject& scene, MP_GameManager& manager, const DataNode& record) {
  const auto screen = Overlay(scene, "Hud");
  const auto readouts = Box(screen, "Readouts").Hidden();
  // Starting at full size keeps the readouts from growing or shrinking as they enter.
  readouts.With<Entrance>()->fromScale = 1;
  AddPlayers(readouts, *screen.With<MP_UiManager>());

  // These stay throughout: the other player may never come, or the connection may go.
  const TextStyle faint = kSmallText.Sized(18);
  manager.roomNameDisplay =
      Label(screen, "", faint, TextAlign::Right).Size(300, 22).At(kTopRight, {-24, -146});
  manager.pingDisplay =
      Label(screen, "", faint, TextAlign::Right).Size(300, 22).At(kTopRight, {-24, -168});
  AddOfflineNotice(screen, "Connection lost. Leave the match to start again.").At(kTop, {0, -196});
  AddWayOut(screen, manager);

  AddDialogue(screen, readouts, record);
  // The box for windows is made last, so that it lies over the bars, the dialogue and the exit.
  return {readouts, Box(screen, "Windows")};
}

GameObject& AddWidgetOf(GameObject& owner, GameObject& readouts, const GameObject::Builder& build) {
  // The root is made a widget before the builder runs, so the builder can lay out its parts in it
  // straight away.
  GameObject& widget = GameObject::Build(owner.name, &readouts.transform, [&](GameObject& root) {
    AsWidget(root);
    build(root);
  });
  owner.AddComponent<TakesAlong>().widget = widget;
  return widget;
}

}  // namespace brumax
