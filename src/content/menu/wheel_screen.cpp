/*
 * Builds the prize wheel's screen, with a pop-up for gold and one for gems, and a column of
 * buttons for spinning and for a free ticket. The Wheel component sits on a bare axle, and a
 * separate painted face follows that axle's rotation frame by frame. AddWheelScreen then hands the
 * Wheel its button, pop-ups and amounts. The ShopManager and Ads components must already be on the
 * menu's managers, because both are fetched and used at once.
 */
#include "content/menu/parts.h"
#include "content/templates/effects.h"
#include "content/widgets/prizes.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "profile/economy/shop_manager.h"
#include "profile/rewards/wheel.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "profile/services/ads.h"

namespace brumax {
namespace {

// The wheel itself turns in jumps. Its painted face chases it, and so turns smoothly, while the
// prizes painted on it stay upright, so that none reads upside down wherever the wheel stops.
class WheelFace : public Component {
 public:
  // AddWheel sets this just after adding the component; each late frame reads it.
  Ref<Transform> wheel;
  // The amounts and icons that PaintPrizes puts on the face.
  std::vector<Ref<Transform>> upright;

  void OnLateFrame() override {
    // The exponential makes the chase independent of the frame rate. A frame of 1/60 s closes
    // about 17% of the gap and one of 1/30 s about 31%, the same as two short ones. A fixed share
    // would turn the face faster at higher rates.
    const float share = 1 - std::exp(-11 * Time::Delta());
    transform.SetLocalRotation(Slerp(transform.LocalRotation(), wheel->LocalRotation(), share));
    // This sets the rotation in the world, to the identity, and has to follow the face's turn:
    // done before it, the prizes would tilt by that frame's step.
    for (const Ref<Transform>& prize : upright) prize->SetRotation({1, 0, 0, 0});
  }
};

// The wheel turns anticlockwise beneath a pointer at the top, so its prizes run clockwise.
void PaintPrizes(WheelFace& face) {
  // The first prize is at angle 0, right under the pointer, and each later one is a further
  // kSectorAngle clockwise, hence the minus sign. The order of kPrizes is thus the order on the
  // face.
  float angle = 0;
  for (const Reward& prize : Wheel::kPrizes) {
    const auto sector = Box(face.gameObject, "Sector");
    sector.Object().transform.SetLocalRotation(AboutZ(-angle));
    face.upright.emplace_back(Label(sector, std::to_string(prize.Amount), kTitleText.Sized(46))
                                  .CenteredAt(kTop, {0, -68})
                                  .Object()
                                  .transform);
    // Every type other than Gem is painted as gold, so a new kind of prize needs its own case
    // here.
    face.upright.emplace_back(Icon(sector, prize.Type == RewardType::Gem ? "gem" : "gold", 48)
                                  .CenteredAt(kTop, {0, -122})
                                  .Object()
                                  .transform);
    angle += Wheel::kSectorAngle;
  }
}

Wheel& AddWheel(GameObject& body) {
  const auto stand = Box(body, "Stand").Size(572, 594).At(kCenter, {-250, 0});
  Radiance(stand, 860);
  auto& wheel = *Box(stand, "Axle").With<Wheel>();
  wheel.gameObject.AddComponent<AudioSource>().clip = AudioClip("sound/ui_swipe");
  wheel.OnStep.Add([] { Audio::Play(AudioClip("sound/ui_tick")); });
  // The face is the axle's sibling, not its child. As a child it would inherit the jumps that
  // WheelFace is there to smooth out.
  const auto face = Image(stand, Sprites::Get("menu/wheel_face"), {484, 484});
  auto& painted = *face.With<WheelFace>();
  painted.wheel = wheel.transform;
  PaintPrizes(painted);
  Image(stand, Sprites::Get("menu/wheel_frame"), {572, 594});
  wheel.SpinParticle = AddEffect(stand, "gold", {}, 3 * kPixelsPerUnit);
  return wheel;
}

// Returns the pop-up, with its amount as the main component.
Widget<UiText> AddPrize(GameObject& parent, std::string_view icon, std::string_view picture) {
  const PrizeWindow window = AddPrizeWindow(parent, "WheelPrize", "You win!", picture, "Great");
  // Aside, so that the wheel can be seen to agree.
  window.panel.At(kCenter, {320, -40});
  window.button.OnClick(Hiding(window.root));
  // Pairs the pop-up's frame with its amount, so that one value can fill both the display and the
  // text field of the Wheel.
  return {window.root.Frame(), *Amount(window.amounts, icon, "", kTitleText.Sized(60))};
}

}  // namespace

void AddWheelScreen(MainMenu& menu, const Home& home) {
  const MenuScreen screen = menu.AddScreen("WheelScreen", "Prize Wheel");
  home.wheel.OnClick(menu.Opening(screen));
  menu.managers.GetComponent<ShopManager>()->spinTicketNotification = Badge(home.wheel);
  menu.managers.AddComponent<UnfinishedSpin>();

  Wheel& wheel = AddWheel(screen.body);
  wheel.backButon = screen.close;
  const auto gold = AddPrize(menu.windows, "gold", "menu/packs#gold3");
  const auto gems = AddPrize(menu.windows, "gem", "menu/packs#gem420");
  wheel.goldDisplay = gold;
  wheel.goldText = gold;
  wheel.gemDisplay = gems;
  wheel.gemText = gems;

  const auto column =
      Column(Panel(screen.body).Size(420, 470).At(kCenter, {320, 0}), 14).FillWidth(36);
  Icon(column, "ticket", 96);
  Paragraph(column, "A spin costs one ticket. Each boss beaten in Survival pays two.",
            kBodyText.Sized(24));
  const auto noTicket = menu.Telling("No spin ticket left. Beat a boss, or take a free one.");
  wheel.spinButon = Button(column, "Spin", "Spin", Tone::Primary, "wheel")
                        .FillWidth()
                        .Height(88)
                        .OnClick([noTicket] {
                          // This handler only explains; it doesn't stop the press from reaching
                          // SpinWheel as well. It is added ahead of SpinWheel so that it reads the
                          // count from before the spin. Read afterwards, a last ticket already
                          // spent would bring up the message.
                          if (SecureStore::GetInt(keys::kTotalSpinTicket) <= 0) noTicket();
                        })
                        .OnClick(wheel, &Wheel::SpinWheel);
  screen.root->first = wheel.spinButon;
  auto& ads = *menu.managers.GetComponent<Ads>();
  ads.offline = menu.Telling("No connection. The free ticket needs one.");
  Button(column, "FreeTicket", "Free ticket", Tone::Info, "video")
      .FillWidth()
      .OnClick(ads, &Ads::SpinTicketButton);
  Label(column, "The free ticket needs a connection.", kSmallText);
}

}  // namespace brumax
