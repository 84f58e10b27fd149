/*
 * Builds single menu widgets on a bare overlay, without the game's scenes, and checks what they
 * show, store and apply. Open builds the screen, runs one step so that the widgets can start up,
 * and returns the one asked for. Stored preferences outlive both a rebuilt screen and a restarted
 * engine, and the tests on settings and notices depend on that.
 */
#include "content/widgets/settings_panel.h"
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "profile/menus/menu_settings.h"
#include "profile/menus/notice_manager.h"
#include "profile/menus/switch_ui_section.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

class MenuWidgetsTest : public EngineTest {
 protected:
  // Returns a reference into the scene just built, so it must not be used after a Restart.
  template <typename T>
  T& Open(const std::function<void(GameObject& screen)>& build) {
    GameObject& scene = GameObject::Build("Scene", nullptr,
                                          [&](GameObject& root) { build(Overlay(root, "Menu")); });
    Step();
    return *scene.GetComponentInChildren<T>();
  }
  MenuSettings& OpenSettings() {
    return Open<MenuSettings>(
        [](GameObject& screen) { SettingsPanel(screen, SettingsPlace::MainMenu); });
  }
};

TEST_F(MenuWidgetsTest, SettingsStoreNothingUntilChangedAndApplyWithoutBeingOpened) {
  MenuSettings& fresh = OpenSettings();
  EXPECT_EQ(fresh.levelText->text + " " + fresh.ExpText->text, "1 0/200");
  // What the toggle shows is what battles use.
  EXPECT_FALSE(fresh.controlToggle->IsOn() || StickChosen());
  // Opening the panel alone writes neither key; the defaults shown above are not stored.
  EXPECT_FALSE(SecureStore::Has(keys::kControl) || Preferences::Has(keys::kMusicVolume));
  fresh.musicSlider->SetValue(-12);
  fresh.controlToggle->SetOn(true);
  EXPECT_TRUE(StickChosen());
  // Turned on and off again, so what the next start reads is a choice that was made and withdrawn.
  fresh.controlToggle->SetOn(false);

  Restart();
  MenuSettings& again = OpenSettings();
  // The stored volume has reached the mixer though the test has only built the panel and not
  // opened it.
  EXPECT_EQ(Audio::Mixer().GetFloat("MusicVolume"), -12);
  EXPECT_EQ(again.musicSlider->Value(), -12);
  EXPECT_FALSE(again.controlToggle->IsOn());
  again.QuitGame();
  // The test never moved the effects slider, yet its key is there after quitting.
  EXPECT_TRUE(App::IsQuitting() && Preferences::Has(keys::kSfxVolume));
}

TEST_F(MenuWidgetsTest, AReadNoticeIsBackAtTheNextStart) {
  // The second round finds "Read" already stored by the first, and the notice must show all the
  // same.
  for (int start = 0; start < 2; ++start) {
    auto& notices = Open<NoticeManager>([](GameObject& screen) {
      auto& built = screen.AddComponent<NoticeManager>();
      // Built hidden, so the notice can be active below only because the manager switched it on.
      built.updateNotification = Badge(screen).Hidden();
      built.supporterNotification = Badge(screen).Hidden();
    });
    EXPECT_TRUE(notices.updateNotification->IsActive());
    notices.UpdateNoticeRead();
    EXPECT_FALSE(notices.updateNotification->IsActive());
    EXPECT_EQ(Preferences::GetString(keys::kUpdateNotice), "Read");
  }
}

TEST_F(MenuWidgetsTest, SectionsWrapBothWays) {
  auto& pages = Open<SwitchUiSection>([](GameObject& screen) {
    auto& built = screen.AddComponent<SwitchUiSection>();
    built.stageName = Label(screen, "");
    for (const char* name : {"A", "B", "C"}) built.sections.push_back(Box(screen, name));
  });
  pages.NextSelection();
  // Starting at A, NextSelection steps backwards and wraps to C; SwitchSection then goes forwards
  // and wraps to A.
  EXPECT_EQ(pages.stageName->text, "C");
  pages.SwitchSection();
  EXPECT_EQ(pages.stageName->text, "A");
  EXPECT_TRUE(pages.sections[0]->IsActive() && !pages.sections[2]->IsActive());
}

TEST_F(MenuWidgetsTest, AnOverlayKeepsClearOfANotch) {
  Screen::SetSafeInsets({80, 0}, {0, 0});
  const auto& button =
      Open<UiButton>([](GameObject& screen) { BackButton(screen).At(kBottomLeft); });
  // Put back at once, as the screen is shared. No step runs before the check, so the button keeps
  // the place it was given beside the 80 pixel inset.
  Screen::SetSafeInsets({}, {});
  EXPECT_NEAR(RectOf(button).ScreenRect().min.x, 80, 0.01f);
}

}  // namespace
}  // namespace brumax
