// The running application, as the game sees it.
#pragma once

#include <optional>
#include <string>

namespace brumax {

enum class Platform { IPhone, MacOS, Other };

class App {
 public:
  // Takes effect after this frame.
  static void Quit(int exitCode = 0);
  static bool IsQuitting() { return exitCode.has_value(); }
  static int ExitCode() { return exitCode.value_or(0); }
  // The window was minimised or restored; tells every active component.
  static void SetPaused(bool paused);
  static bool IsPaused() { return paused; }

  // Where the player's files are kept; ends without a slash.
  static const std::string& DataFolder() { return dataFolder; }
  // No window and no sound; nothing is handed to other programs either.
  static bool IsHeadless() { return headless; }
  static Platform GetPlatform() { return Platform::Other; }
  // Hands an http or https address to the browser, and refuses any other.
  static bool OpenUrl(const std::string& url);

 private:
  friend class Engine;
  static void Start(std::string folder, bool isHeadless);
  static void AnnounceQuit();

  static inline std::optional<int> exitCode;
  static inline std::string dataFolder;
  static inline bool headless = true, paused = false;
};

}  // namespace brumax
