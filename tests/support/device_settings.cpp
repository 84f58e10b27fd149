/*
 * Changes the environment variables for time zone and locale and puts them back at the end. Each
 * old value is saved just before the first change, so a second change can't overwrite it. `tzset`
 * makes the C library take up a new TZ.
 */
#include "support/device_settings.h"

#include <locale.h>

#include <cstdlib>
#include <ctime>

namespace brumax {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// The outer optional is empty if the variable was never changed, the inner one if it didn't exist
// before the change.
void Restore(const char* name, const std::optional<std::optional<std::string>>& before) {
  if (!before) return;
  if (*before) {
    setenv(name, (*before)->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

DeviceSettings::~DeviceSettings() {
  Restore("TZ", zoneBefore);
  Restore("LC_ALL", languageBefore);
  Restore("LOCPATH", localesBefore);
  tzset();
}

void DeviceSettings::MoveTo(const char* zone) {
  if (!zoneBefore) zoneBefore = Variable("TZ");
  setenv("TZ", zone, 1);
  tzset();
}

bool DeviceSettings::Speak(const char* locale) {
  locale_t installed = newlocale(LC_ALL_MASK, locale, nullptr);
  if (!installed && !localesBefore) {
    localesBefore = Variable("LOCPATH");
    setenv("LOCPATH", BRUMAX_TEST_LOCALES, 1);
    installed = newlocale(LC_ALL_MASK, locale, nullptr);
  }
  if (!installed) return false;
  // The locale was made only to see whether it exists; the engine finds it through LC_ALL.
  freelocale(installed);
  if (!languageBefore) languageBefore = Variable("LC_ALL");
  setenv("LC_ALL", locale, 1);
  return true;
}

}  // namespace brumax
