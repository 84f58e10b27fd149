// Preferences whose keys are hashed and whose values are encrypted, to discourage editing by hand.
// Each type has its own entry for a key. A missing entry reads as the fallback, and so does a
// damaged one, which is logged and kept aside, unless the file's last generation holds it intact.
// The player's gold, gems and tickets stay between 0 and a bound, and two processes that change
// them at once both keep what they earned and spent.
#pragma once

#include <string>
#include <string_view>

namespace brumax {

class SecureStore {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);

  // These two cover the key's entries of all four types.
  static bool Has(std::string_view key);
  static void Delete(std::string_view key);

  // Clears the plain preferences too.
  static void DeleteAll();
};

}  // namespace brumax
