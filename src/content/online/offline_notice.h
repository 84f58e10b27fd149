// Says why nothing happens any more, once the room server is out of reach.
#pragma once

#include "content/widgets/widgets.h"

namespace brumax {

// Hidden until the connection fails or ends.
Widget<UiImage> AddOfflineNotice(GameObject& screen, std::string text);

}  // namespace brumax
