// Whole-file reading and writing for the player's data.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brumax::files {

// A stored file is read only if it is a regular file of at most this size. Anything else, such as
// a pipe or a device that never ends, counts as damaged.
inline constexpr size_t kLargestFile = size_t(16) << 20;

bool Exists(const std::string& path);

// Nothing when the file is missing, can't be read, or is no regular file of a sane size.
std::optional<std::string> Read(const std::string& path);

// Creates missing folders, and logs a failure. Whenever the process dies or the write fails, the
// file holds either all of its old content or all of the new.
bool Replace(const std::string& path, std::string_view bytes);

// The steps of which Replace and a commit are made. They leave the logging to the caller.
bool WriteAndFlush(const std::string& path, std::string_view bytes);
bool Rename(const std::string& from, const std::string& to);
// So that a power cut keeps the names that the folder was given.
bool FlushFolder(const std::string& folder);

// Logs a failure.
bool Delete(const std::string& path);

// Renames a damaged file so that it counts as missing but can still be rescued by hand.
void SetAside(const std::string& path);

// For tests, which stand in for a full disk or a power cut: called before every write, flush and
// rename, it returns the error with which that step fails, or 0 to let it go ahead.
enum class Step { Write, Flush, Rename };
void SetHazard(std::function<int(Step, const std::string& path)> hazard);

}  // namespace brumax::files
