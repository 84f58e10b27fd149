// The badges of the update and supporter notices. Both come back every time the menu starts.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class NoticeManager : public Component {
 public:
  Ref<GameObject> updateNotification, supporterNotification;

  void OnFirstFrame() override;

  void UpdateNoticeRead();
  void SuporterNoticeRead();
};

}  // namespace brumax
