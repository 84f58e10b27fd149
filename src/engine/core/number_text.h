// Numbers as the player reads them.
#pragma once

#include <string>

namespace brumax {

// The shortest plain decimal form, to seven digits: 25 is "25", 12.5 is "12.5"; never an exponent.
std::string NumberText(float value);

}  // namespace brumax
