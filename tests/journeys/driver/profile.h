// The player's stored progress between runs.
#pragma once

#include <functional>
#include <string>

namespace brumax {

// Opens the data folder as the game does, with the roster loaded, so that `action` can prepare or
// inspect it through `SecureStore`, `Preferences` and `CharacterManager`.
void WithProfile(const std::string& dataFolder, const std::function<void()>& action);

// Unlocks that monster, raises it to `level` and selects it.
void PrepareMonster(const std::string& dataFolder, const std::string& id, int level);

}  // namespace brumax
