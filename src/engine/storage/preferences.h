// The stored table of small values, kept in the data folder's preferences.json. A key holds one
// text, integer or float; reading it as another type gives the fallback. A frame's changes are
// committed together with the save files' at its end (see Storage). The file keeps its last
// generation, which a damaged file falls back to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brumax {

class Preferences {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Reads the file again if another window of the game has stored it since, for a check that
  // must not go by what this one read earlier.
  static void Refresh();

  // The text that the key held in the file's last generation, for a value found damaged.
  static std::optional<std::string> LastGoodString(std::string_view key);

  // For the engine, once the data folder's storage is open.
  static void Open();
};

}  // namespace brumax
