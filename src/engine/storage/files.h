// Whole-file reading and writing for the player's data. Failures are logged here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/record.h"

namespace brumax::files {

bool Exists(const std::string& path);

// Nothing when the file is missing or can't be read.
std::optional<std::string> Read(const std::string& path);

// Nothing when the file is missing, or is damaged, in which case it is set aside.
std::optional<Record> ReadRecord(const std::string& path);

// Creates missing folders. Whenever the process dies or the write fails, the file holds either all
// of its old content or all of the new.
bool Replace(const std::string& path, std::string_view bytes);

bool Delete(const std::string& path);

// Renames a damaged file so that it counts as missing but can still be rescued by hand.
void SetAside(const std::string& path);

}  // namespace brumax::files
