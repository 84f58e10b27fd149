/*
 * Creates the objects that stay while scenes change: the roster, the internet and ad managers, and
 * the loading screen. CreatePersistentObjects completes the current services first and then hands
 * one small builder per object to GameObject::Build, with no parent.
 */
#include "content/scenes/persistent_objects.h"

#include "content/menu/figures.h"
#include "content/services/local_services.h"
#include "content/templates/cast/monsters.h"
#include "content/widgets/widgets.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig_renderer.h"
#include "engine/core/data_node.h"
#include "profile/menus/loading_screen.h"
#include "profile/menus/rotate_rect_transform.h"
#include "profile/rewards/clock/internet_manager.h"
#include "profile/roster/character_manager.h"
#include "profile/services/ad_manager.h"
#include "profile/services/second_ad_manager.h"

namespace brumax {
namespace {

// Each monster gets its menu figure and its fighting template before the list goes to the manager.
// The list is moved, so the local roster must not be used after that; work on the entries belongs
// in the loop.
void BuildCharacterManager(GameObject& object) {
  Roster roster = ReadRoster();
  for (const auto& monster : roster) {
    monster->characterUIView = CarouselFigure(monster->figure);
    monster->playerController = MonsterTemplate(*monster);
  }
  object.AddComponent<CharacterManager>().monsterSOList = std::move(roster);
}

void BuildInternetManager(GameObject& object) { object.AddComponent<InternetManager>(); }

void BuildAdManager(GameObject& object) { object.AddComponent<AdManager>(); }

void BuildSecondAdManager(GameObject& object) {
  // The ids are read from data, one for each platform, so changing them needs no change here.
  const DataNode ids = DataNode::Load("services.json")["placementAds"];
  auto& manager = object.AddComponent<SecondAdManager>();
  manager._androidGameId = ids.Get<std::string>("androidGameId");
  manager._iOSGameId = ids.Get<std::string>("iOSGameId");
}

void BuildLoadingScreen(GameObject& object) {
  auto& loader = object.AddComponent<LoadingScreen>();
  // The amount to load and the bar's maximum share kFullBar; if they differed, the bar would stop
  // short of full or fill too soon.
  loader.amountToLoad = LoadingScreen::kFullBar;
  loader.interval = 1;

  // Stays hidden after the build; the loader holds the page as its canvas.
  const auto page = Page(Overlay(object, "Canvas", kOverlayOrder), "Loading").Hidden();
  loader.loaderCanvas = page;
  Cover(page, Color::Hex(0x1b1030));
  Surface(page, "glow", Color::Hex(0xc4406a, 0.7f)).Size(1700, 1100).At(kCenter, {0, -40});
  Surface(page, "rays", Theme::kEmber.WithAlpha(0.16f))
      .Size(1200, 1200)
      .With<RotateRectTransform>();
  Image(page, Sprites::Get("menu/logo"), {480, 200}).At(kCenter, {0, 224});

  const auto bar = ProgressBar(page).Size(720, 34).At(kCenter, {0, -200});
  bar->maxValue = LoadingScreen::kFullBar;
  loader.loadingBar = bar;
  loader.loadingText = Label(page, "").At(kCenter, {0, -252});

  // A child of the bar, placed 16 above its origin. The scale turns one unit of the rig into 48 of
  // the canvas, and the minus sign mirrors the figure.
  GameObject& walker = bar.Object().AddChild("Walker", {0, 16});
  walker.transform.SetLocalScale({-48, 48, 1});
  walker.AddComponent<RigRenderer>("bramok");
  walker.AddComponent<Animator>("walker");
}

}  // namespace

void CreatePersistentObjects() {
  // Runs before any of the managers is built, so they start with the services already completed.
  CompleteWithLocalServices(Services::Current());
  GameObject::Build("CharacterManager", nullptr, BuildCharacterManager);
  GameObject::Build("InternetManager", nullptr, BuildInternetManager);
  GameObject::Build("AdManager", nullptr, BuildAdManager);
  GameObject::Build("SecondAdManager", nullptr, BuildSecondAdManager);
  GameObject::Build("LoadingScreen", nullptr, BuildLoadingScreen);
}

}  // namespace brumax
