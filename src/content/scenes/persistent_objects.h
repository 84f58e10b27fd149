// The objects that outlive scenes. "Intro" creates them; so must whoever skips it.
#pragma once

namespace brumax {

void CreatePersistentObjects();

}  // namespace brumax
