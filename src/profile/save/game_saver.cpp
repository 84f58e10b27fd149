/*
 * Turns a file name into a described Storage file and moves records through it. Save and Load both
 * come to FileOf, which registers how the text is scrambled and unscrambled before Storage touches
 * the file. A read that finds no record logs it, and one whose fields don't fit has its file set
 * aside, so the caller sees a failure in both cases.
 */
#include "profile/save/game_saver.h"

#include <utf8cpp/utf8.h>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "profile/save/store_settings.h"

namespace brumax {
namespace {

constexpr char kSaveFolder[] = "Game Save/";

// Relative to the data folder, as Storage names files.
std::string FileOf(const std::string& fileName, bool encypted) {
  std::string file = kSaveFolder + fileName + GameSaver::SAVE_EXTENSION;
  Storage::Codec codec;
  if (encypted) codec.encode = [](std::string json) { return GameSaver::EncryptDecrypt(json); };
  codec.decode = [encypted](std::string_view text) -> std::optional<std::string> {
    // EncryptDecrypt converts between encodings and would throw on invalid UTF-8, so such a file
    // is refused here.
    if (!utf8::is_valid(text)) return std::nullopt;
    // A byte order mark would count as the first unit and shift the keyword by one for the rest of
    // the text.
    if (utf8::starts_with_bom(text)) text.remove_prefix(sizeof utf8::bom);
    return encypted ? GameSaver::EncryptDecrypt(text) : std::string(text);
  };
  Storage::Describe(file, std::move(codec));
  return file;
}

std::optional<Record> LoadOrSay(const std::string& file) {
  std::optional<Record> record = Storage::Load(file);
  if (!record) GameSaver::LogError(GameSaver::LogType::Error, "File does not exist: " + file);
  return record;
}

}  // namespace

std::string GameSaver::SAVE_FOLDER() { return App::DataFolder() + "/" + kSaveFolder; }

void GameSaver::Delete(const std::string& fileName) {
  const std::string file = FileOf(fileName, false);
  if (LoadOrSay(file)) Storage::Delete(file);
}

std::string GameSaver::EncryptDecrypt(std::string_view saveString) {
  std::u16string units = utf8::utf8to16(saveString);
  for (size_t i = 0; i < units.size(); ++i) {
    // The key byte touches only the low 8 bits, so a surrogate stays a surrogate and the result
    // converts back to UTF-8. A key byte of 3 turns 0x41 into 0x42, and that back into 0x41.
    units[i] ^= static_cast<unsigned char>(keyWord[i % keyWord.size()]);
  }
  return utf8::utf16to8(units);
}

void GameSaver::LogError(LogType logType, std::string_view message) {
  switch (logType) {
    case LogType::Info:
      return Log::Info("<color=green>{}</color>", message);
    case LogType::Warning:
      return Log::Info("<color=yellow>{}</color>", message);
    case LogType::Error:
      return Log::Info("<color=red>{}</color>", message);
  }
}

void GameSaver::Write(const std::string& fileName, const Record& record, bool encypted) {
  Storage::Save(FileOf(fileName, encypted), record);
}

bool GameSaver::Read(const std::string& fileName, bool encypted,
                     const std::function<bool(const Record&)>& fill) {
  const std::string file = FileOf(fileName, encypted);
  const std::optional<Record> record = LoadOrSay(file);
  if (!record) return false;
  if (fill(*record)) return true;
  Storage::SetAside(file);
  return false;
}

void GameSaver::NoteMissing(const std::string& fileName, std::string_view field) {
  Log::Warning("The save file {} has no {}; it takes a new profile's", fileName, field);
}

}  // namespace brumax
