/*
 * Builds the monster screen around one MonsterSelection, which receives the widgets and handles
 * the taps. On the left is the stage with the carousel, the swipe area and the strip of portraits;
 * on the right is the sheet with the stats and the buttons for upgrading, unlocking and selecting.
 * The strip works by polling: its marks and its walk read the current monster from the selection
 * every frame, and the walk moves it through the same calls as the arrow buttons.
 */
#include "content/menu/figures.h"
#include "content/menu/parts.h"
#include "content/templates/effects.h"
#include "content/widgets/motion.h"
#include "content/widgets/prizes.h"
#include "engine/anim/clip_player.h"
#include "profile/economy/shop_manager.h"
#include "profile/menus/monsters/monster_selection.h"
#include "profile/menus/monsters/tutorial_hand.h"
#include "profile/roster/character_manager.h"

namespace brumax {
namespace {

constexpr float kSheetWidth = 440;

// One portrait of the strip beneath the carousel: lit while its monster is the one shown.
class RosterMark : public Component {
 public:
  Ref<MonsterSelection> selection;
  int index = 0;
  Ref<UiImage> portrait;
  Ref<GameObject> ring, lock;

  void OnLateFrame() override {
    // `index` is a position in GetCharacters(), and CurrentMonster() has to count in the same
    // order.
    const bool shown = selection->CurrentMonster() == index;
    portrait->color = shown ? Color{} : Color::Hex(0x8d84a8);
    ring->SetActive(shown);
    // Read from the roster every frame, so the lock goes once the monster is unlocked, with no
    // event needed.
    lock->SetActive(!CharacterManager::Instance()->GetCharacters()[index]->monsterData.Unlocked);
  }
};

// Walks the carousel to the portrait that was tapped, a monster at a time, the shorter way round.
class RosterWalk : public Component {
 public:
  Ref<MonsterSelection> selection;
  // `count` has to equal the number of monsters before a walk starts, as it is the divisor below.
  // A `wanted` of -1 means that no walk is under way.
  int count = 0, wanted = -1;

  void OnLateFrame() override {
    if (wanted < 0) return;
    const int current = selection->CurrentMonster();
    // Asks for at most one step a frame and then looks again, so a step that has not taken effect
    // yet is simply asked for once more. Adding `count` keeps the remainder from going negative.
    // With 7 monsters, going from 6 to 1 gives (1 - 6 + 7) % 7 = 2, not above 3, so it steps
    // forward; from 1 to 6 gives 5, so it steps back.
    if (current == wanted) {
      wanted = -1;
    } else if ((wanted - current + count) % count <= count / 2) {
      selection->NextMoster();
    } else {
      selection->PreviousMonster();
    }
  }
};

void AddRosterStrip(GameObject& stage, MonsterSelection& selection) {
  const auto strip = Row(stage, 8).At(kBottom);
  auto& walk = *strip.With<RosterWalk>();
  walk.selection = selection;
  int index = 0;
  for (const auto& monster : CharacterManager::Instance()->GetCharacters()) {
    const auto tile = Well(strip).Size(72, 72);
    // Copies `index` before the mark below moves it on, so the tap and the mark mean the same
    // monster. A tap during a walk just changes its goal.
    Pressable(tile, monster->ID + "Portrait").OnClick([&walk, index] { walk.wanted = index; });
    ++walk.count;
    auto& mark = *tile.With<RosterMark>();
    mark.selection = selection;
    mark.index = index++;
    mark.portrait = Image(tile, Sprites::Get(monster->DisplayImage), {64, 64});
    mark.ring = Surface(tile, "focus", Theme::kGold).Fill(-5);
    mark.lock = Icon(tile, "lock", 28).At(kBottomRight, {4, -4});
  }
}

void AddHand(GameObject& stage, MonsterSelection& selection) {
  const auto track = Box(stage, "Hint").Size(320, 0).At(kBottom, {0, 130});
  auto& hand = *track.With<TutorialHand>();
  // The start and the end are boxes without size, used as points 320 apart; the hand's path runs
  // from right to left.
  hand._handStart = Box(track, "Start").Size(0, 0).At(kRight);
  hand._handEnd = Box(track, "End").Size(0, 0).At(kLeft);
  hand._handImage = Icon(track, "hand", 76);
  selection.tutorialHand = hand;
}

void AddCarousel(GameObject& body, MonsterSelection& selection) {
  const auto stage = Box(body, "Stage").FillWidth(0, kSheetWidth + Theme::kGap);
  // Made before the rest of the stage, so that it lies beneath the arrows and portraits that are
  // added later.
  selection.uISwipeArea = Box(stage, "SwipeArea").With<UISwipeArea>();
  Radiance(Box(stage, "Light").FillHeight(0, 60), 680, Theme::kViolet);

  // A point rather than an area: the discs and the carousel's spots are placed around it, 132
  // above the stage's bottom.
  const auto floor = Box(stage, "Floor").Size(0, 0).At(kBottom, {0, 132});
  Surface(floor, "disc", Theme::kInk).Size(580, 76).At(kCenter, {0, -8});
  Surface(floor, "disc", Color::Hex(0x47357a)).Size(564, 58);
  Surface(floor, "glow", Theme::kEmber.WithAlpha(0.55f)).Size(620, 80);
  auto& carousel = *Box(floor, "Carousel").With<CharacterUIHandler>();
  carousel.middle = floor.Object().AddChild("Middle").transform;
  // The outer spots are exactly kCarouselReach away, where CarouselLook has faded a figure to
  // nothing. With nearer spots, monsters would pop in and out while still visible.
  carousel.left = floor.Object().AddChild("Left", {-kCarouselReach, 0}).transform;
  carousel.right = floor.Object().AddChild("Right", {kCarouselReach, 0}).transform;
  selection.characterUIHandler = carousel;
  selection.imageSpot = carousel.middle;
  selection.levelUpEffect = AddEffect(floor, "respawn", {}, kPixelsPerUnit);

  IconButton(stage, "Previous", "left")
      .At(kLeft)
      .OnClick(selection, &MonsterSelection::PreviousMonster);
  IconButton(stage, "Next", "right").At(kRight).OnClick(selection, &MonsterSelection::NextMoster);
  AddRosterStrip(stage, selection);
  AddHand(stage, selection);
}

Widget<UiText> Stat(GameObject& row, std::string_view icon, std::string caption, Color color) {
  const auto tile = Well(row);
  Icon(tile, icon, 40).At(kTop, {0, -10});
  Label(tile, std::move(caption), kCaptionText.Sized(22)).At(kBottom, {0, 8});
  // Returns just the number's label, which starts empty and is left for MonsterSelection to fill.
  return Label(tile, "", kTitleText.Sized(44).In(color))
      .FillWidth(8)
      .Height(46)
      .At(kBottom, {0, 32});
}

// A button with its caption on the left and its price on the right.
struct PriceButton {
  Widget<UiButton> button;
  Widget<UiText> caption, price;
};

PriceButton AddPriceButton(GameObject& sheet, std::string name, Tone tone, std::string_view icon) {
  // The button's own text stays empty, because the caption has to stand on the left to leave room
  // for the price. `name` serves as both the object's name and the first caption.
  const auto button = Button(sheet, name, "", tone).FillWidth(32).Height(80);
  return {button, Label(button, name).At(kLeft, {24, 3}),
          Amount(button, icon, "").At(kRight, {-24, 3})};
}

void AddSheet(GameObject& body, MonsterSelection& selection) {
  const auto sheet = Panel(body).Named("Sheet").Width(kSheetWidth).At(kRight);
  selection.monsterNameDisplay = Label(sheet, "", kBodyText.Sized(44).In(Theme::kGold))
                                     .FillWidth(32)
                                     .Height(56)
                                     .At(kTop, {0, -26});
  selection.monsterInfoDisplay =
      Paragraph(sheet, "", kSmallText.Sized(22)).FillWidth(34).Height(130).At(kTop, {0, -86});

  const auto stats = Row(sheet, 10).Named("Stats").FillWidth(32).Height(132);
  // Centred 296 down and 132 high, the row spans 230 to 362, below the description, which ends at
  // 86 + 130 = 216.
  stats.CenteredAt(kTop, {0, -296});
  selection.monsterLevelDisplay = Stat(stats, "star", "Level", Theme::kText);
  selection.monsterHealthDisplay = Stat(stats, "heart", "Health", Theme::kText);
  selection.monsterDamageDisplay = Stat(stats, "damage", "Damage", Theme::kText);

  const PriceButton upgrade = AddPriceButton(sheet, "Upgrade", Tone::Confirm, "gold");
  selection.monsterUpgradeButton =
      upgrade.button.At(kBottom, {0, 124}).OnClick(selection, &MonsterSelection::UpgradeMonster);
  // The caption is handed over as well as the price, so the selection can change both. Unlock
  // hands over its price alone and keeps its caption.
  selection.nextLevelDisplay = upgrade.caption;
  selection.monsterUpgradePriceDisplay = upgrade.price;

  const PriceButton unlock = AddPriceButton(sheet, "Unlock", Tone::Info, "gem");
  // Spans 78 to 158 from the bottom, across Upgrade at 124 to 204 and Select at 32 to 112. It must
  // not show together with either of them.
  selection.buyButton =
      unlock.button.At(kBottom, {0, 78}).OnClick(selection, &MonsterSelection::BuyMonster);
  selection.monsterUnlockPriceDisplay = unlock.price;

  const auto select =
      Button(sheet, "Select", "Select").FillWidth(32).Height(80).At(kBottom, {0, 32});
  selection.monsterSelectButton = select.OnClick(selection, &MonsterSelection::SelectMonster);
  selection.selectedImaged = ButtonSprite(Tone::Secondary);
  selection.unselectedImaged = ButtonSprite(Tone::Primary);
}

}  // namespace

MonsterSelection& AddMonsterScreen(MainMenu& menu, const Home& home) {
  const MenuScreen screen = menu.AddScreen("MonsterScreen", "Monsters");
  home.monsters.OnClick(menu.Opening(screen));
  GameObject& body = screen.body;
  auto& selection = body.AddComponent<MonsterSelection>();
  // The ShopManager has to be among the managers before this function is called.
  selection.shopManager = menu.managers.GetComponent<ShopManager>();
  AddCarousel(body, selection);
  AddSheet(body, selection);
  // Answers the "PlaySound" call of an animation, and shares its object with the ClipPlayer.
  body.AddComponent<SoundCue>("sound/level_up");
  body.AddComponent<ClipPlayer>("monster_selection");
  return selection;
}

}  // namespace brumax
