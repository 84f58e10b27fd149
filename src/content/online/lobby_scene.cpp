/*
 * Builds the lobby scene: a backdrop, an object with the managers, and an overlay with pages for
 * the name, the rooms, a joined room and the wait for a connection. The builders create widgets
 * and hand them to MP_MainMenu, Username and ConnectToServer, and the buttons call back into those
 * components. The rooms page has to come before the name page, which needs its button and switches
 * it on and off.
 */
#include "content/online/lobby_scene.h"

#include "content/online/lobby_rows.h"
#include "content/online/offline_notice.h"
#include "content/templates/environments.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data_node.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "multiplayer/lobby/connect_to_server.h"
#include "multiplayer/lobby/mp_main_menu.h"
#include "multiplayer/lobby/username.h"
#include "profile/save/stored_keys.h"
#include "profile/services/ads.h"

namespace brumax {
namespace {

constexpr float kMargin = Theme::kMargin;
constexpr Vec2 kBelowHeading{0, -48};

// Shows a widget, from beside it, for as long as a condition holds.
class ShownWhile : public Component {
 public:
  ShownWhile(GameObject& widget, std::function<bool()> holds)
      : widget(widget), holds(std::move(holds)) {}

  // Asks again every frame, so the widget follows state such as the number of players without
  // anyone having to announce a change.
  void OnLateFrame() override { widget->SetActive(holds()); }

 private:
  Ref<GameObject> widget;
  std::function<bool()> holds;
};

void ShowWhile(GameObject& widget, std::function<bool()> holds) {
  // The watcher sits on the widget's parent, because hiding the widget must not stop the component
  // that is to show it again. The widget must therefore have a parent.
  widget.transform.Parent()->gameObject.AddComponent<ShownWhile>(widget, std::move(holds));
}

void AddBackdrop(GameObject& scene) {
  scene.AddChild("Camera", {0, kCameraRestHeight}).AddComponent<Camera>().viewHeight = 12;
  AddEnvironment(scene, "city");
  auto& music = scene.AddChild("Music").AddComponent<AudioSource>();
  music.clip = AudioClip("music/menu");
  music.loop = music.playOnEnable = true;
}

// A page with the way out in its corner.
Widget<FocusScope> AddPage(GameObject& screen, std::string name, std::string wayOut,
                           std::function<void()> leave) {
  const auto page = Page(screen, std::move(name));
  BackButton(page, std::move(wayOut), "back").At(kTopLeft, {kMargin, -kMargin}).OnClick(leave);
  return page;
}

Widget<FocusScope> AddPageWithExit(GameObject& screen, std::string name, MP_MainMenu& menu) {
  // The button keeps a reference to the menu, so the menu has to live as long as the page. Both
  // belong to the lobby scene.
  return AddPage(screen, std::move(name), "Exit", [&menu] { menu.ExitGame(); });
}

// A caption, a field and the button that acts on it; Enter does as the button does.
Ref<TextField> AddRoomForm(GameObject& parent, const std::string& verb, std::string caption,
                           Tone tone, std::function<void()> action) {
  const auto form = Panel(parent).Height(252);
  Label(form, std::move(caption)).At(kTop, {0, -20});
  // The verb names the button, is its text, and names the field too: "Create" gives "CreateField".
  const auto field = Field(form, verb + "Field", "Room name").FillWidth(32).At(kTop, {0, -70});
  field->onSubmit.Add([action](const std::string&) { action(); });
  Button(form, verb, verb, tone).FillWidth(32).At(kBottom, {0, 26}).OnClick(action);
  return field;
}

void AddRoomList(GameObject& parent, MP_MainMenu& menu) {
  // The 456 left free on the right holds the column of forms, which is 440 wide, and a gap of 16.
  const auto panel = Panel(parent).FillWidth(0, 456);
  Label(panel, "Open rooms").At(kTop, {0, -20});
  const auto well = Well(panel).FillWidth(24).FillHeight(72, 24);
  const auto hint = Paragraph(well, "No rooms yet.\nCreate one, and tell a friend its name.",
                              kBodyText.In(Theme::kSoftText));
  // Depends on the menu's own list of rows and not on the widgets, so the hint goes as soon as
  // that list has an entry.
  ShowWhile(hint.FillWidth(32), [&menu] { return menu.roomListItems.empty(); });
  const auto list = ScrollList(well).Fill(4);
  menu.roomListUI = list;
  menu.roomListContent = ItemsOf(list).transform;
  menu.roomListItemPrefab = RoomRowTemplate();
}

// Returns the button that shows the player's name.
Widget<UiButton> AddRoomsPage(GameObject& screen, MP_MainMenu& menu) {
  const auto page = AddPageWithExit(screen, "Rooms", menu);
  // Must be set before AddNamePage runs, as that page switches this one through the menu.
  menu.loobyUI = page;
  Ribbon(page, "Online").At(kTop, {0, -kMargin});
  const auto body = Box(page, "Body").Size(1120, 520).At(kCenter, kBelowHeading);
  AddRoomList(body, menu);
  const auto forms = Column(body).Width(440).At(kTopRight);
  // The actions carry no text, so the menu is given the fields themselves.
  menu.createInput =
      AddRoomForm(forms, "Create", "Start a room", Tone::Primary, [&menu] { menu.CreateRoom(); });
  menu.joinInput =
      AddRoomForm(forms, "Join", "Join by name", Tone::Info, [&menu] { menu.JoinRoom(); });

  const auto chip = Card(page).Size(300, Theme::kTouch).At(kTopRight, {-kMargin, -kMargin});
  Icon(chip, "user", 40).At(kLeft, {18, 0});
  return Pressable(chip, "ChangeName");
}

// It opens by itself until the player has a name.
void AddNamePage(GameObject& screen, MP_MainMenu& menu, Widget<UiButton> nameButton) {
  auto& username = menu.gameObject.AddComponent<Username>();
  username.userName = Label(nameButton, "", kBodyText).FillWidth(66, 20).FillHeight();

  const auto page = AddPageWithExit(screen, "Name", menu);
  const auto panel = Panel(page).Size(600, 340).At(kCenter);
  panel.With<Entrance>();
  Ribbon(panel, "Your name").CenteredAt(kTop, {0, -2});
  Paragraph(panel, "Other players will see it. Three letters or more.", kSmallText.Sized(22))
      .At(kTop, {0, -66});
  const auto field = Field(panel, "NameField", "Name", 12).Width(440).At(kCenter);
  const auto buttons = Row(panel).Width(440).At(kBottom, {0, 36});
  // A gamepad can't type.
  Button(buttons, "NameSuggest", "Pick One", Tone::Secondary, "restart")
      .FillWidth()
      .OnClick([field] {
        // The text is set between the start and the end of editing, as if it had been typed,
        // because Username gets the name from onEndEdit and not from the change of text.
        field->BeginEditing();
        field->SetText(fmt::format("Monster{}", Random::Range(100, 1000)));
        field->EndEditing();
      });
  const auto done = Button(buttons, "NameDone", "Done", Tone::Confirm, "check").FillWidth();
  username._InputField = field;
  // Hidden from the start, and from here on its being active stands for a name that will do. This
  // page never checks the length itself.
  username.startButton = done.Hidden();

  // The name page and the rooms page take turns, so one is hidden whenever the other is shown.
  const auto open = [&menu, page = Ref<GameObject>(page)](bool naming) {
    page->SetActive(naming);
    menu.loobyUI->SetActive(!naming);
  };
  // Enter and the Done button both end here. The test matters for Enter, which can be pressed
  // while Done is still hidden; the page then stays open.
  const auto finish = [&username, open] {
    if (username.startButton->IsActive()) open(false);
  };
  field->onValueChanged.Add([&username](const std::string&) { username.EnableStartButton(); });
  field->onEndEdit.Add(&username, &Username::SetUsername);
  field->onSubmit.Add([finish](const std::string&) { finish(); });
  done.OnClick(finish);
  nameButton.OnClick([open] { open(true); });

  // Comes after the listeners are attached, so that a stored name is judged by EnableStartButton
  // just as a typed one is, before the next line reads the result.
  field->SetText(Preferences::GetString(keys::kUserName, ""));
  // A stored name that will do leads straight to the rooms; otherwise the lobby opens on this
  // page.
  open(!username.startButton->IsActive());
}

void AddRoomPage(GameObject& screen, MP_MainMenu& menu) {
  const auto page = AddPage(screen, "Room", "Leave", [&menu] { menu.LeaveRoom(); }).Hidden();
  menu.roomUI = page;
  const auto title = Ribbon(page, "").Width(760).At(kTop, {0, -kMargin});
  title->font = Font::Body;
  title->size = 34;
  menu.roomNameText = title;

  const Vec2 card = kPlayerCardSize;
  // Two cards of 440 and a gap of 120 make a width of 1000. The row of cards below uses the same
  // 120 and starts at the left, so a second card spans 560 to 1000, just where the empty seat is.
  const auto seats = Box(page, "Seats").Size(2 * card.x + 120, card.y).At(kCenter, {0, 10});
  const auto emptySeat = Well(seats).Size(card.x, card.y).At(kRight);
  Icon(emptySeat, "user", 120).At(kCenter, {0, 40}).Tint(Theme::kSoftText).With<Pulse>();
  Label(emptySeat, "Waiting for a player...", kBodyText.In(Theme::kSoftText)).At(kCenter, {0, -70});
  // Follows the number of players in the room, not the cards, and fits the limit of 2 that
  // BuildLobby sets.
  ShowWhile(emptySeat, [] { return Network::Client().PlayerCount() < 2; });
  Icon(seats, "swords", 84);
  menu.characterSelectionContent = Row(seats, 120).Height(card.y).At(kLeft).Object().transform;
  menu.characterSelectionItemPrefab = PlayerCardTemplate();

  const auto starts = Row(page, 32).At(kCenter, {0, -276});
  menu.coopButton = Button(starts, "StartCoop", "Co-op", Tone::Confirm, "shield")
                        .Width(320)
                        .OnClick(menu, &MP_MainMenu::StartCOOP);
  menu.pvpButton = Button(starts, "StartDuel", "Duel", Tone::Danger, "swords")
                       .Width(320)
                       .OnClick(menu, &MP_MainMenu::StartPVP);
  // Takes the same place as the two buttons and shows only while this client is not the master. As
  // it is asked every frame, it also goes if this client becomes the master later.
  ShowWhile(Label(page, "The host picks the match", kBodyText).At(kCenter, {0, -276}),
            [] { return !Network::Client().IsMaster(); });
}

void AddConnectingPage(GameObject& screen, MP_MainMenu& menu, const DataNode& settings) {
  const auto page = AddPageWithExit(screen, "Connecting", menu);
  // The page already has its Exit button by now, so the cover is moved to the first place among
  // its siblings to lie behind the button and not over it.
  Cover(page, Theme::kInk).Object().transform.SetSiblingIndex(0);
  Surface(page, "glow", Theme::kViolet.WithAlpha(0.5f)).Size(620, 620).At(kCenter, {0, 70});
  Icon(page, "globe", 170).At(kCenter, {0, 90}).With<Pulse>();

  // The component sits with the managers and not on the page it is given as loadingUI, so hiding
  // the page does not switch it off.
  auto& connect = menu.gameObject.AddComponent<ConnectToServer>();
  connect.gameVersion = settings.Get<std::string>("gameVersion");
  connect.amountToLoad = 100;
  connect.interval = 1;
  connect.loadingUI = page;
  connect.loadingText = Label(page, "Connecting...").At(kCenter, {0, -50});
  connect.loadingBar = ProgressBar(page).Size(520, 34).At(kCenter, {0, -105});
}

}  // namespace

void BuildLobby(GameObject& scene) {
  const DataNode settings = DataNode::Load("data/online.json");
  AddBackdrop(scene);
  GameObject& managers = scene.AddChild("Managers");
  managers.AddComponent<Ads>();
  auto& menu = managers.AddComponent<MP_MainMenu>();
  // The room page has seats for two cards, so its layout has to change along with this number.
  menu.roomMax = 2;

  const auto screen = Overlay(scene, "Lobby", kMenuOrder);
  Cover(screen, Theme::kInk.WithAlpha(0.35f));
  // The inner call runs first. It returns the button that reopens the name page and sets
  // menu.loobyUI, which AddNamePage already uses before it returns.
  AddNamePage(screen, menu, AddRoomsPage(screen, menu));
  AddRoomPage(screen, menu);
  // Added after the other pages, so that its cover lies over whichever of them is open.
  AddConnectingPage(screen, menu, settings);
  AddOfflineNotice(screen, "No connection to the room server").At(kBottom);
}

}  // namespace brumax
