/*
 * Builds the portraits and bars of the player, the enemy and the boss, and hands them to the
 * component that drives them. The small builders return widgets which the larger ones place and
 * wire up. Two components here work every frame: one changes the portrait when another monster
 * comes into play, the other lets a pale trail shrink down to its fill.
 */
#include "content/hud/fighter_bars.h"

#include "battle/actors/player_controller.h"
#include "battle/hud/survival_mode_ui.h"
#include "content/widgets/motion.h"
#include "profile/roster/character_so.h"

namespace brumax {
namespace {

class ShowsPlayer : public Component {
 public:
  Ref<UiImage> picture;

  void OnLateFrame() override {
    const Ref<PlayerController> player = PlayerController::Instance();
    // Stores the current player and compares it with the one before, so the sprite is looked up on
    // a change alone. While there is no player the exchange is not reached, and the last one stays
    // remembered.
    if (!player || std::exchange(shown, player) == player) return;
    picture->sprite = Sprites::Get(player->GetCharacterSO()->DisplayImage);
  }

 private:
  Ref<PlayerController> shown;
};

class Trail : public Component {
 public:
  Ref<UiImage> trail, fill;

  void OnLateFrame() override {
    constexpr float kSpeed = 0.3f;
    // The trail loses 0.3 of the bar a second and stops at the fill: a drop from 1 to 0.4 takes
    // two seconds to close. When the fill rises past the trail, the trail jumps up with it.
    trail->fillAmount = std::max(trail->fillAmount - kSpeed * Time::Delta(), fill->fillAmount);
  }
};

}  // namespace

Widget<UiImage> PortraitFrame(GameObject& parent, float size, bool faceRight) {
  const auto portrait = Box(parent, "Portrait").Size(size, size);
  const auto picture = Box(portrait, "Picture").Fill(5).With<UiImage>();
  if (faceRight) picture->transform.SetLocalScale({-1, 1, 1});
  // Added after the picture so that it lies over the picture's edges.
  Surface(portrait, "frame");
  // Pairs the outer box with the inner picture: placing the widget moves the whole portrait, while
  // its component is the picture.
  return {portrait.Frame(), *picture};
}

Widget<UiImage> PlayerPortrait(GameObject& parent, float size) {
  const auto portrait = PortraitFrame(parent, size, true);
  portrait.With<ShowsPlayer>()->picture = portrait;
  return portrait;
}

Widget<ZestyFillBar> TrailingBar(GameObject& parent, Color color) {
  const auto trail = Bar(parent, Theme::kTrail);
  const auto bar = trail.With<ZestyFillBar>();
  // The inner fill is the pale trail at the back, and the outer one the coloured surface laid over
  // it.
  bar->innerFill = trail;
  bar->outerFill = Surface(trail->gameObject, "bar_fill", color);
  return bar;
}

Widget<UiImage> TrailingFill(GameObject& parent, Color color) {
  const auto trail = Bar(parent, Theme::kTrail);
  const auto follower = trail.With<Trail>();
  follower->trail = trail;
  follower->fill = Surface(trail->gameObject, "bar_fill", color);
  return {trail.Frame(), *follower->fill};
}

BossBars AddBossBars(GameObject& parent, Vec2 offset) {
  const auto root = Box(parent, "BossBar").Size(500, 84).At(kBottom, offset);
  root.With<Entrance>();
  const BossBars bars{
      root, Bar(root, Theme::kGold).Size(330, 18).At(kBottomLeft, {44, 0}),
      Box(root, "Health").Size(464, 34).At(kBottomLeft, {36, 17}),
      Label(root, "", kBodyText, TextAlign::Left).Size(400, 32).At(kTopLeft, {78, 0})};
  // Comes last to cover the left ends of both bars: it is 68 wide from 0, and they begin at 36 and
  // 44.
  Icon(root, "skull", 68).At(kBottomLeft, {0, 2});
  return bars;
}

void AddPlayerBars(GameObject& parent, SurvivalModeUI& bars) {
  const auto corner = Box(parent, "PlayerBars").Size(440, 96).At(kTopLeft, {20, -16});
  const auto health = TrailingBar(corner, Theme::kHealth).Size(364, 38).At(kTopLeft, {74, -6});
  bars.healthBar = health;
  bars.healthText =
      Label(health, "", kHeadingText.Sized(28), TextAlign::Left).FillWidth(34, 20).FillHeight();

  bars.specialAttackBar = Bar(corner, Theme::kSpecial).Size(270, 22).At(kTopLeft, {82, -44});
  bars.specialAttackBar->fillAmount = 0;
  bars.specialAttackDefaultColor = Theme::kSpecial;
  bars.specialAttackColor1 = Theme::kGem;
  bars.specialAttackColor2 = Theme::kText;
  PlayerPortrait(corner, 96).At(kLeft);
}

void AddEnemyBars(GameObject& parent, SurvivalModeUI& bars) {
  const auto enemy = Box(parent, "EnemyBar").Size(220, 46).At(kTop, {0, -78}).Hidden();
  bars.enemyHealthUI = enemy;
  bars.enemyHealthBar = TrailingBar(enemy, Theme::kEmber).Size(220, 20).At(kBottom);
  bars.enemyNameText = Label(enemy, "", kBodyText.Sized(20)).FillWidth().At(kTop);

  const BossBars boss = AddBossBars(parent, {-44, 14});
  bars.bossHealthUI = boss.root.Hidden();
  bars.bossSpecialAttackBar = boss.special;
  bars.bossSpecialAttackBar->fillAmount = 0;
  bars.bossHealthBar = TrailingBar(boss.healthSlot, Theme::kViolet).Fill();
  bars.bossNameText = boss.name;
}

}  // namespace brumax
