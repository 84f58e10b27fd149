// The stored table of small values, kept in the data folder's preferences.json. A key holds one
// text, integer or float; reading it as another type gives the fallback. Changes reach the disk
// together at the end of the frame.
#pragma once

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

  // For the engine: Open replaces the table with the file's, and Flush writes it if it changed.
  static void Open(std::string path);
  static void Flush();
};

}  // namespace brumax
