/*
 * Builds the home page: the scenery with the selected monster, the cards of the game modes, and
 * two rows of buttons along the bottom. Survival, Arena and Online load a scene from here, and the
 * ranks and trophies go to PlayServices. The other buttons are returned in a Home, for the
 * functions that build the screens and windows to bind. AddHome therefore has to run before those,
 * and it needs the InternetManager instance to exist.
 */
#include "content/menu/figures.h"
#include "content/menu/parts.h"
#include "content/templates/effects.h"
#include "content/templates/environments.h"
#include "content/widgets/motion.h"
#include "content/widgets/settings_panel.h"
#include "engine/core/data_node.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "profile/menus/loading_screen.h"
#include "profile/rewards/clock/internet_manager.h"
#include "profile/roster/character_manager.h"
#include "profile/services/play_services.h"

namespace brumax {
namespace {

constexpr Vec2 kWideCard{456, 176}, kCard{222, 140};
constexpr float kCardGap = 12;
constexpr float kDockHeight = 96;

// Drifts the camera to and fro, which sets the scenery's layers moving against each other.
class Drift : public Component {
 public:
  void OnFrame() override {
    // Swings 0.6 to either side of the middle; a full cycle takes 2 * pi / 0.3, about 21 on the
    // Time::Now() clock.
    transform.SetPosition(Vec2(0.6f * std::sin(0.3 * Time::Now()), kCameraRestHeight));
  }
};

// Stands the selected monster in the scenery for as long as the home screen shows.
class SelectedMonster : public Component {
 public:
  Ref<GameObject> spot;

  void OnEnable() override {
    // Built anew each time the page is enabled, so a monster selected on another screen stands
    // here when the player comes back. OnDisable destroys the old one, which keeps two from
    // standing in the spot.
    figure = GameObject::Build("Monster", &spot->transform, [](GameObject& object) {
      BuildMenuFigure(object, CharacterManager::Instance()->GetSelectedCharacter()->figure);
      AddBlobShadow(object, 6);
    });
  }
  // On a narrow screen it shrinks, to fit between the edge and the cards.
  void OnLateFrame() override {
    // A ratio of 1.65 or wider keeps the full size; at 4:3 the scale is 1.33 / 1.65, about 0.81.
    // It is worked out every frame, so it follows a change of the screen's size.
    const float scale = std::min(1.f, Screen::Width() / Screen::Height() / 1.65f);
    spot->transform.SetLocalScale({scale, scale, 1});
  }
  void OnDisable() override {
    if (figure) Destroy(*figure);
  }

 private:
  Ref<GameObject> figure;
};

Widget<UiButton> ModeCard(GameObject& parent, const std::string& name, std::string_view picture,
                          std::string tagline, Vec2 size, Vec2 corner) {
  // The large lettering is for exactly kWideCard; a card of another size gets the small one.
  const bool wide = size == kWideCard;
  const auto card = Image(parent, Sprites::Get("menu/modes/" + std::string(picture)), size);
  // `corner` counts right and down from the group's top left, while offsets count up, and
  // CenteredAt wants the middle. Online, at {234, 340} with size 222x140, gets {234 + 111, -340 -
  // 70} = {345, -410}.
  card.CenteredAt(kTopLeft, {corner.x + size.x / 2, -corner.y - size.y / 2});
  Label(card, name, kTitleText.Sized(wide ? 72 : 42))
      .At(kBottomLeft, {wide ? 24 : 16, wide ? 42 : 30});
  Label(card, std::move(tagline), kSmallText.Sized(wide ? 22 : 18).In(Theme::kTrail))
      .At(kBottomLeft, {wide ? 26 : 17, wide ? 20 : 13});
  return Pressable(card, name);
}

Widget<UiButton> DockButton(GameObject& dock, const std::string& name, std::string caption,
                            std::string_view icon, bool major) {
  const auto face = major ? Surface(dock, "button_secondary") : Card(dock);
  face.Size(major ? 132 : 105, kDockHeight);
  Icon(face, icon, major ? 70 : 52).CenteredAt(kTop, {0, major ? -22 : -34});
  Label(face, std::move(caption), major ? kHeadingText.Sized(30) : kCaptionText.Sized(24))
      .CenteredAt(kBottom, {0, major ? 25 : 21});
  return Pressable(face, name);
}

void LoadsScene(Widget<UiButton> button, SceneIndexes scene) {
  // The loader sits on the button itself, so each button keeps a target of its own.
  auto& loader = *button.With<SceneLoader>();
  loader.sceneToLoad = scene;
  button.OnClick(loader, &SceneLoader::LoadScene);
}

// It has a place of its own beside the cards, so it covers no control.
void AddOfflineBanner(GameObject& cards, const MainMenu& menu) {
  const auto slot = Box(cards, "Connection").Size(210, Theme::kTouch);
  slot.At(kTopRight, {-kWideCard.x - Theme::kGap, 0});
  const auto error = Box(slot, "Offline");
  Surface(error, "pill").FillWidth(0, 40).FillHeight(12);
  Icon(error, "alert", 28).At(kLeft, {16, 0});
  Label(error, "Offline", kCaptionText).At(kLeft, {52, 0});
  IconButton(error, "Retry", "restart")
      .At(kRight)
      .OnClick(*InternetManager::Instance(), &InternetManager::ReConnect);
  const auto reconnecting = Label(slot, "Reconnecting...", kSmallText).At(kBottomRight, {0, -28});
  InternetManager& clock = *InternetManager::Instance();
  clock.UseNotices(reconnecting, error);
  // The probe may fail at once, before "Reconnecting..." has been seen.
  clock.OnReConnectFailed.Add(&slot.Object(), menu.Telling("Still no connection."));
}

void AddScenery(GameObject& scene, GameObject& page) {
  AddEnvironment(scene, "city");
  GameObject& camera = scene.AddChild("Camera", {0, kCameraRestHeight});
  camera.AddComponent<Camera>();
  camera.AddComponent<Drift>();
  // The spot belongs to the scene and the component to the page: the monster stands in the world,
  // yet comes and goes with the page.
  page.AddComponent<SelectedMonster>().spot = scene.AddChild("MonsterSpot", {-2.9f, 0});
}

}  // namespace

Home AddHome(MainMenu& menu) {
  const auto page = Page(menu.screens, "Home");
  // Opened before the other screens, so it lies at the bottom of the stack, where Back leaves it.
  menu.stack.Open(page);
  AddScenery(menu.scene, page);
  Image(page, Sprites::Get("menu/logo"), {408, 170}).At(kTopLeft, {16, -6});

  // The rows start at 176 + 12 = 188 and 188 + 140 + 12 = 340, and the second column at 222 + 12 =
  // 234. Two small cards and their gap are 456 wide, the same as the wide card.
  const float secondRow = kWideCard.y + kCardGap, thirdRow = secondRow + kCard.y + kCardGap;
  const float secondColumn = kCard.x + kCardGap;
  const auto modes = Box(page, "Modes").Size(kWideCard.x, thirdRow + kCard.y);
  modes.At(kRight, {-Theme::kMargin, 14}).With<Entrance>()->fromScale = 0.94f;
  // Keeps the bright scenery from glaring through the gaps.
  Surface(modes, "plate", Theme::kInk).Fill(-4);
  const auto survival = ModeCard(modes, "Survival", "survival", "Endless waves", kWideCard, {0, 0});
  const auto story = ModeCard(modes, "Story", "story", "Hunt the Dragon", kCard, {0, secondRow});
  const auto arcade =
      ModeCard(modes, "Arcade", "arcade", "Boss after boss", kCard, {secondColumn, secondRow});
  const auto arena = ModeCard(modes, "Arena", "arena", "Hold the ring", kCard, {0, thirdRow});
  const auto online =
      ModeCard(modes, "Online", "online", "Co-op and duels", kCard, {secondColumn, thirdRow});
  AddOfflineBanner(modes, menu);
  page->first = survival;
  LoadsScene(survival, SceneIndexes::Survival);
  // Arena is looked up by name and cast, so this text has to match the scene's name.
  LoadsScene(arena, SceneIndexes(Scenes::IndexOf("Arena")));
  LoadsScene(online, SceneIndexes::Lobby);

  const auto dock = Row(page, kCardGap).Height(kDockHeight).At(kBottomLeft, {Theme::kMargin, 14});
  // Its four small buttons and three gaps take 4 * 105 + 3 * 12 = 456, so the row lines up with
  // the mode cards above it.
  const auto extras =
      Row(page, kCardGap).Height(kDockHeight).At(kBottomRight, {-Theme::kMargin, 14});
  auto& services = menu.managers.AddComponent<PlayServices>();
  DockButton(extras, "Leaderboards", "Ranks", "medal", false)
      .OnClick(services, &PlayServices::ShowLeaderboard);
  DockButton(extras, "Achievements", "Trophies", "trophy", false)
      .OnClick(services, &PlayServices::ShowAchievements);
  // The values fill Home's fields by position. They all have the same type, so a swapped pair
  // would still compile and lead to the wrong screens. Braces are evaluated from left to right, so
  // this order is also the order of the buttons in their rows.
  const Home home{arcade,
                  story,
                  DockButton(dock, "Monsters", "Monsters", "paw", true),
                  DockButton(dock, "Shop", "Shop", "shop", true),
                  DockButton(dock, "Daily", "Daily", "gift", true),
                  DockButton(dock, "Wheel", "Wheel", "wheel", true),
                  DockButton(dock, "Redeem", "Redeem", "code", true),
                  DockButton(extras, "News", "News", "bell", false),
                  DockButton(extras, "Supporters", "Thanks", "heart", false)};

  services.achievementID =
      DataNode::Load("services.json")["achievements"]["Supporter"].Get<std::string>("id");
  // One of several handlers on this button; AddNoticeWindows adds more to the same one.
  home.supporters.OnClick(services, &PlayServices::UnlockAchievement);

  // The settings panel is built once, here; a tap just shows it.
  IconButton(page, "Settings", "settings")
      .At(kTopRight, {-Theme::kMargin, -14})
      .OnClick(Showing(SettingsPanel(menu.dialogs, SettingsPlace::MainMenu).root));
  return home;
}

}  // namespace brumax
