/*
 * Assembles the home screen on top of one object of managers. The managers are complete before
 * MainMenu takes them, and the screens are then added to the menu one by one. Many of them receive
 * the Home that was built first, so AddHome has to stay ahead of them.
 */
#include "content/scenes/main_menu_scene.h"

#include "content/menu/parts.h"
#include "engine/audio/audio_source.h"
#include "profile/economy/shop_manager.h"
#include "profile/menus/monsters/monster_selection.h"
#include "profile/rewards/clock/check_internet.h"
#include "profile/rewards/unlock_codes.h"
#include "profile/roster/level_manager.h"
#include "profile/services/ads.h"
#include "profile/services/google_play_achivement.h"

namespace brumax {

void BuildMainMenuScene(GameObject& scene) {
  GameObject& managers = scene.AddChild("Managers");
  managers.AddComponent<ShopManager>();
  managers.AddComponent<LevelManager>();
  managers.AddComponent<Ads>();
  managers.AddComponent<CheckInternet>();
  managers.AddComponent<GooglePlayAchivement>();
  auto& music = managers.AddComponent<AudioSource>();
  music.clip = AudioClip("music/menu");
  music.loop = music.playOnEnable = true;

  MainMenu menu(scene, managers);
  const Home home = AddHome(menu);
  AddCounters(menu);
  // Kept by reference, so that the unlock event can be joined to the redeem codes once those
  // exist.
  MonsterSelection& monsters = AddMonsterScreen(menu, home);
  AddArcadeScreen(menu, home);
  AddStoryScreen(menu, home);
  AddWheelScreen(menu, home);
  UnlockCodes& codes = AddRedeemWindow(menu, home);
  // The arena's switcher still reads the older flags of a bought monster.
  monsters.OnMonsterUnlocked.Add(&codes, &UnlockCodes::UnlockMonster);
  AddNoticeWindows(menu, home);
  AddDailyWindow(menu, home);
  // The shop screen is built first, as the argument, and the price dialogs are given its result.
  AddPriceDialogs(menu, AddShopScreen(menu, home));
}

}  // namespace brumax
