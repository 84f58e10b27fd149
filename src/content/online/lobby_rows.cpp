/*
 * Builds the recipes for the two things the lobby makes while it runs: a row for a room in the
 * list, and a card for a player in a room. Each builder puts the behaviour component on the root
 * and hands it the widgets it will drive. The card also reads the avatars from data/online.json
 * and prepares a hidden showcase for each, and the picker's OnShown event then decides which one
 * is seen.
 */
#include "content/online/lobby_rows.h"

#include "content/widgets/widgets.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig_renderer.h"
#include "engine/core/data_node.h"
#include "engine/render/sprite.h"

namespace brumax {
namespace {

constexpr float kFigureScale = 36;

void BuildRoomRow(GameObject& root) {
  const auto row = AsWidget(root).Height(Theme::kTouch + 4);
  auto& item = root.AddComponent<RoomListItem>();
  const auto card = Pressable(Card(row), "Room").OnClick(item, &RoomListItem::OnClick);
  Icon(card, "user", 40).At(kLeft, {22, 0});
  item.roomName =
      Label(card, "", kBodyText.Sized(28), TextAlign::Left).FillWidth(78, 70).FillHeight();
  Icon(card, "right", 32).At(kRight, {-22, 0});
}

// The monster itself, alive, with a few words on how it fights.
Ref<GameObject> AddShowcase(GameObject& card, const DataNode& avatar) {
  const auto showcase = Box(card, "Showcase").Hidden();
  // A box without size is a single point, so the figure stands 108 above the showcase's bottom
  // edge, clear of the name at 48 and the motto at 20.
  const auto feet = Box(showcase, "Feet").Size(0, 0).At(kBottom, {0, 108});
  GameObject& figure = feet.Object().AddChild("Figure");
  // The negative x mirrors the figure without changing its size.
  figure.transform.SetLocalScale({-kFigureScale, kFigureScale, 1});
  figure.AddComponent<RigRenderer>(avatar.Get<std::string>("figure"));
  figure.AddComponent<Animator>("online/showcase");
  Label(showcase, avatar.Get<std::string>("name"), kHeadingText.Sized(42)).At(kBottom, {0, 48});
  Label(showcase, avatar.Get<std::string>("motto"), kSmallText).At(kBottom, {0, 20});
  return showcase;
}

void BuildPlayerCard(GameObject& root) {
  const auto card = AsWidget(root).Size(kPlayerCardSize.x, kPlayerCardSize.y);
  auto& picker = root.AddComponent<CharacterSelectionUI>();
  Panel(card);
  picker.characterSelectionBG = Surface(card, "glow").FillWidth(14).FillHeight(50, 60);
  picker.characterSelectionIcon = Image(card, nullptr, {60, 60}).At(kTopLeft, {22, -18});
  const Ref<UiText> nickname = Label(card, "", kBodyText.Sized(30), TextAlign::Left)
                                   .FillWidth(94, 76)
                                   .Height(60)
                                   .At(kTop, {0, -18});
  const Ref<GameObject> crown = Icon(card, "crown", 44).At(kTopRight, {-24, -24});

  std::vector<Ref<GameObject>> showcases;
  // Colours, icons and showcases are filled in the same pass, so one index means the same avatar
  // in all three.
  for (const DataNode& avatar : DataNode::Load("data/online.json").Items("avatars")) {
    picker.characterColors.push_back(avatar.Get<Color>("colour"));
    picker.characterIcons.push_back(Sprites::Get("portraits/" + avatar.Get<std::string>("figure")));
    showcases.push_back(AddShowcase(card, avatar));
  }
  picker.leftButton = IconButton(card, "PreviousMonster", "left").At(kBottomLeft, {18, 22});
  picker.rightButton = IconButton(card, "NextMonster", "right").At(kBottomRight, {-18, 22});

  // The handler outlives this function, so it copies the widgets and the list of showcases. The
  // picker can be held by reference because the handler belongs to it. The event needs a current
  // room and a player on the card, as both are read without a test.
  picker.OnShown.Add([=, &picker](int kind) {
    const RoomPlayer& player = *picker.GetPlayer();
    nickname->text = player.nickname;
    crown->SetActive(Network::Client().CurrentRoom()->master == player.actorNumber);
    // Leaves one showcase active: with three avatars and a kind of 1, indices 0 and 2 go off and 1
    // goes on.
    for (int i = 0; i < std::ssize(showcases); ++i) showcases[i]->SetActive(i == kind);
  });
}

}  // namespace

TemplateOf<RoomListItem> RoomRowTemplate() { return {"RoomRow", BuildRoomRow}; }

TemplateOf<CharacterSelectionUI> PlayerCardTemplate() { return {"PlayerCard", BuildPlayerCard}; }

}  // namespace brumax
