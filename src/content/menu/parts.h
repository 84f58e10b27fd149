// The parts of the main menu, a source file each. The home screen makes the buttons that lead to
// the others, and each of those binds its own.
#pragma once

#include "content/menu/main_menu.h"
#include "profile/economy/dialogs.h"

namespace brumax {

class MonsterSelection;
class UnlockCodes;

struct Home {
  Widget<UiButton> arcade, story;
  Widget<UiButton> monsters, shop, daily, wheel, redeem, news, supporters;
};

// Opens the shop where that currency is sold.
using ShopDoor = std::function<void(FailedWindow::Currency)>;

Home AddHome(MainMenu& menu);
void AddCounters(MainMenu& menu);
MonsterSelection& AddMonsterScreen(MainMenu& menu, const Home& home);
void AddArcadeScreen(MainMenu& menu, const Home& home);
void AddStoryScreen(MainMenu& menu, const Home& home);
void AddWheelScreen(MainMenu& menu, const Home& home);
ShopDoor AddShopScreen(MainMenu& menu, const Home& home);
void AddDailyWindow(MainMenu& menu, const Home& home);
UnlockCodes& AddRedeemWindow(MainMenu& menu, const Home& home);
void AddNoticeWindows(MainMenu& menu, const Home& home);
void AddPriceDialogs(MainMenu& menu, ShopDoor openShop);

}  // namespace brumax
