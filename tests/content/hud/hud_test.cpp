/*
 * Tests the pieces of the battle HUD one at a time, with no fighters in the scene. The fixture
 * builds the pool, the HUD, the boss dialogue and the screen fade. A test then calls a piece
 * directly or sends it touches and keys, lets time pass and reads what is shown. Most checks sit
 * just before or just after a moment when something is due, so the waits in a test add up and
 * can't be changed singly.
 */
#include "battle/enemies/enemy_data.h"
#include "battle/hud/move_joystick.h"
#include "battle/hud/pop_up_text.h"
#include "battle/hud/pop_up_text_manager.h"
#include "battle/hud/survival_mode_ui.h"
#include "battle/hud/zesty_bar.h"
#include "content/hud/battle_hud.h"
#include "content/hud/boss_dialog.h"
#include "content/hud/screen_effects.h"
#include "engine/anim/timeline.h"
#include "engine/render/text/world_text.h"
#include "engine/ui/ui.h"
#include "profile/menus/screen_fade_transitor.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

class HudTest : public EngineTest {
 protected:
  HudTest() {
    // Stored before the HUD is built, so the setting is there for whatever reads it during the
    // build.
    SecureStore::SetBool(keys::kControl, true);
    scene = GameObject::Build("Scene", nullptr, [this](GameObject& root) {
      root.AddComponent<ObjectPoolManager>();
      const BattleHud hud = AddBattleHud(root);
      bars = hud.bars;
      dialog = AddBossDialog(hud.windows);
      fade = AddScreenFade(root);
    });
    Step();
  }

  Ref<GameObject> scene;
  Ref<SurvivalModeUI> bars;
  Ref<Dialog> dialog;
  Ref<ScreenFadeTransitor> fade;
};

TEST_F(HudTest, OneLayerOfABarJumpsAndTheOtherFollows) {
  const UiImage &outer = *bars->healthBar->outerFill, &inner = *bars->healthBar->innerFill;
  bars->SetPlayerHealthBar(100, 100);
  // Lets both layers settle at full, so the fall starts from a known place.
  Pass(1);
  bars->SetPlayerHealthBar(0, 100);
  Pass(0.25f);
  EXPECT_EQ(bars->healthText->text, "0 / 100");
  EXPECT_EQ(outer.fillAmount, 0);
  EXPECT_NEAR(inner.fillAmount, 0.5f, 0.05f);

  bars->SetPlayerHealthBar(80, 100);
  Pass(0.25f);
  EXPECT_EQ(inner.fillAmount, 0.8f);
  EXPECT_NEAR(outer.fillAmount, 0.4f, 0.05f);
}

TEST_F(HudTest, AShowOnHitBarHidesAfterTheLatestHit) {
  auto& bar = Spawn<ZestyBar>([this](ZestyBar& built) {
    built.healthBar = built.gameObject.AddChild("Bar");
    // Both layers borrow one image, since this test looks at visibility and not at the fill.
    built.outerFill = built.innerFill = bars->specialAttackBar;
    built.healthBarType = ZestyBar::BarType::ToggleVisibilityOnHit;
  });
  Step();
  EXPECT_FALSE(bar.healthBar->IsActive());
  // Each hit starts the wait again. The second check comes 3 seconds after the first hit but 1.5
  // after the second, so the bar is still up; 0.6 later, at 2.1, it is gone.
  for (float value : {0.8f, 0.6f}) {
    bar.SetValue(value);
    Pass(1.5f);
    EXPECT_TRUE(bar.healthBar->IsActive());
  }
  Pass(0.6f);
  EXPECT_FALSE(bar.healthBar->IsActive());
}

TEST_F(HudTest, TheReadyPulseRunsOnlyWhileTheSpecialIsReady) {
  for (int round = 0; round < 2; ++round) {
    bars->ToggleSpecialAttackReady(false);
    Pass(0.2f);
    EXPECT_EQ(bars->specialAttackButton->color.a, 1);
    EXPECT_EQ(bars->specialAttackBar->color, bars->specialAttackDefaultColor);
    bars->ToggleSpecialAttackReady(true);
    Pass(0.2f);
    // The pulse goes on from where it was stopped. It loses 0.4 of alpha in 0.2 seconds, so the
    // first round reads 0.6 and the second 0.2, although the button showed full alpha in between.
    EXPECT_NEAR(bars->specialAttackButton->color.a, round == 0 ? 0.6f : 0.2f, 0.08f);
  }
}

TEST_F(HudTest, TheStickSendsWholePixelsPinnedAtItsRange) {
  using enum MoveJoystick::AxisOption;
  auto& stick = *scene->GetComponentInChildren<MoveJoystick>();
  stick._movementRange = 100;
  // With a range of 100, a drag of 150 is pinned to 1 while 30 across it stays 0.3, so each axis
  // is limited by itself. A drag of -50.9 is cut to -50 whole pixels and sends -0.5.
  const std::tuple<MoveJoystick::AxisOption, Vec2, Vec2> cases[] = {
      {Both, {150, 30}, {1, 0.3f}},
      {OnlyHorizontal, {150, 30}, {1, 0}},
      {Both, {-50.9f, 0}, {-0.5f, 0}}};
  for (const auto& [axes, drag, sent] : cases) {
    stick._axesToUse = axes;
    // The axes are made again after the option changes, so that the new choice takes effect for
    // this case.
    stick.CreateVirtualAxes();
    FingerDown(MiddleOf(stick));
    FingerMove(MiddleOf(stick) + drag);
    Step();
    EXPECT_EQ(Input::Value(Control("<Gamepad>/leftStick")), sent);
    // Where the finger lifts is of no account: the value returns to zero and the knob to the
    // middle.
    FingerUp({});
    Step();
    EXPECT_EQ(Input::Value(Control("<Gamepad>/leftStick")), Vec2(0));
    EXPECT_EQ(MiddleOf(*stick._stick), MiddleOf(stick));
  }
}

TEST_F(HudTest, APopUpRisesFadesAndComesBackClean) {
  Transform& target = scene->AddChild("Target", {3, 4}).transform;
  PopUpTextManager::Instance()->PopUpTextAtTransfrom(target, {}, "<sprite=gold>", "ui/kit", 30,
                                                     true);
  // The pop-up is found under the target, so it moves along with it while it shows.
  PopUpText& popUp = *target.gameObject.GetComponentInChildren<PopUpText>();
  EXPECT_EQ(popUp.transform.Position(), Vec3(3, 4, 0));
  Pass(1.2f);
  EXPECT_FALSE(popUp.gameObject.IsActive());
  // A finished pop-up leaves its target, so it doesn't share that object's fate while it waits to
  // be used again.
  EXPECT_FALSE(popUp.transform.IsChildOf(target));

  // The pool hands out the same object, so popUp still refers to it. The earlier sprite set must
  // be gone, the alpha of 0.1 becomes 1 at the start, and the depth of 5 is dropped.
  PopUpTextManager::Instance()->PopUpAtTextPosition({9, 0, 5}, {}, "-5", {1, 0, 0, 0.1f}, 60);
  EXPECT_EQ(popUp.textMeshPro->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(popUp.textMeshPro->spriteSet, "");
  Pass(1.2f);
  EXPECT_EQ(popUp.transform.Position(), Vec3(9, popUp.moveLenght, 0));
}

TEST_F(HudTest, TheDialogueTypesItsLinesAndClosingItPlaysTheCutscene) {
  // Five seconds keep the cutscene running long enough to be seen playing below.
  auto& cutscene = Spawn<Timeline>([](Timeline& built) { built.minimumLength = 5; });
  dialog->ZorvathCutScene = cutscene;
  dialog->bossDialogs[int(BossType::Zorvath)] = {{"Hi", "", "Yé!"}};
  dialog->delay = 0.1f;
  dialog->Activate(BossType::Zorvath);
  // The waits add up to 0.95, 1.05, 1.15, 3.25, 5.25 and 7.55 seconds. Letters start at about 1
  // second and come 0.1 apart. The empty line takes its turn too, and the accented letter must
  // appear whole though it is more than one byte in UTF-8.
  const std::pair<float, std::string> script[] = {{0.95f, ""}, {0.1f, "H"},  {0.1f, "Hi"},
                                                  {2.1f, ""},  {2.0f, "Yé"}, {2.3f, ""}};
  for (const auto& [seconds, text] : script) {
    EXPECT_FALSE(dialog->RestartButton->IsActive());
    Pass(seconds);
    EXPECT_EQ(dialog->DialogBoxText->text, text);
  }
  EXPECT_TRUE(dialog->RestartButton->IsActive());

  dialog->ReadAgain();
  Pass(1.05f);
  // Escape pauses, as anywhere in a battle, and again resumes; Enter takes up the fight.
  PressKey("escape");
  Step();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(cutscene.IsPlaying());
  EXPECT_TRUE(dialog->gameObject.IsActive());
  for (const char* key : {"escape", "enter"}) {
    PressKey(key);
    Pass(0.1f);
  }
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(cutscene.IsPlaying());
  // The last reading was broken off after a letter, so this shows that a new one starts from the
  // first line with nothing left over.
  dialog->Activate(BossType::Zorvath);
  Pass(1.15f);
  EXPECT_EQ(dialog->DialogBoxText->text, "Hi");
}

TEST_F(HudTest, AFadeBlocksInputThroughoutAndASecondOneOnlyReplacesItsCallbacks) {
  std::string calls;
  // Makes a callback that adds its letter to calls, so the string records which callbacks ran and
  // in what order.
  const auto note = [&calls](char call) { return [&calls, call] { calls += call; }; };
  const auto blocked = [] { return Ui::TakeSurvey().HitAt({640, 360}) != nullptr; };
  EXPECT_FALSE(blocked());
  fade->Fade({}, note('x'), note('x'));
  Pass(1);
  // The running fade keeps its timing and takes the new callbacks. Its middle comes by 2.1 seconds
  // after the first call and its end by 4.2, and no x is recorded because both were replaced in
  // time. The first call passes no opening callback, as that one would be due before the
  // replacement.
  fade->Fade(note('b'), note('m'), note('e'));
  Pass(1.1f);
  EXPECT_EQ(calls, "bm");
  EXPECT_GT(fade->canvasGroup->alpha, 0.95f);
  Pass(1.7f);
  EXPECT_TRUE(blocked());
  Pass(0.4f);
  EXPECT_EQ(calls, "bme");
  EXPECT_FALSE(blocked());
}

}  // namespace
}  // namespace brumax
