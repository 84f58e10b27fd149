// The device's time zone and language, changed for as long as this lives and then put back. Zones
// are POSIX texts, such as "JST-9" for nine hours east of universal time, so no zone data is
// needed.
#pragma once

#include <optional>
#include <string>

namespace brumax {

class DeviceSettings {
 public:
  explicit DeviceSettings(const char* zone = "UTC0") { MoveTo(zone); }
  DeviceSettings(const DeviceSettings&) = delete;
  DeviceSettings& operator=(const DeviceSettings&) = delete;
  ~DeviceSettings();

  void MoveTo(const char* zone);
  // False, and nothing changes, if that locale is neither installed nor among those that the build
  // makes for the tests. The engine reads it as it starts.
  bool Speak(const char* locale);

 private:
  std::optional<std::optional<std::string>> zoneBefore, languageBefore, localesBefore;
};

}  // namespace brumax
