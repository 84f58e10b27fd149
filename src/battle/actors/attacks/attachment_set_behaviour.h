// Records what hangs on which joint of a figure. Data only.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

struct AttachmentSet {
  std::string attachmentSetName;
  Ref<Transform> attachmentJoint;
  Ref<GameObject> attachmentItem;
};

class AttachmentSetBehaviour : public Component {
 public:
  std::vector<AttachmentSet> attachments;
};

}  // namespace brumax
