// Records what hangs on which joint of a figure. Data only: every rig of the cast has one, and
// nothing reads it. The rigs have no joint objects, so the joint is the follower that keeps to an
// anchor, and the item is that follower, with whatever hangs under it.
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
