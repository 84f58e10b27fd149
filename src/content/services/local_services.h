// The services that need no vendor, with the panels through which they talk to the player.
#pragma once

#include "engine/services/services.h"

namespace brumax {

// Fills in whichever advertisement network, game services or store `services` lacks.
void CompleteWithLocalServices(Services& services);

}  // namespace brumax
