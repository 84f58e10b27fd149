/*
 * Adds a hidden strip of text to a screen and shows it as soon as the network reports a
 * disconnection, whatever the cause.
 */
#include "content/online/offline_notice.h"

#include "engine/rooms/network.h"

namespace brumax {
namespace {

class OfflineNotice : public NetworkBehaviour {
 public:
  Ref<GameObject> notice;

  void OnDisconnected(DisconnectCause) override { notice->SetActive(true); }
};

}  // namespace

Widget<UiImage> AddOfflineNotice(GameObject& screen, std::string text) {
  const auto notice = Surface(screen, "streak", Theme::kInk.WithAlpha(0.9f)).Size(860, 48).Hidden();
  const auto row = Row(notice, 12).At(kCenter);
  Icon(row, "alert", 30);
  Label(row, std::move(text), kBodyText);
  // The listener sits on the screen and not on the notice, which is hidden and could not be relied
  // on to hear the event.
  screen.AddComponent<OfflineNotice>().notice = notice;
  return notice;
}

}  // namespace brumax
