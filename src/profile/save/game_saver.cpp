#include "profile/save/game_saver.h"

#include <utf8cpp/utf8.h>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "profile/save/store_settings.h"

namespace brumax {
namespace {

std::string PathOf(const std::string& fileName) {
  return GameSaver::SAVE_FOLDER() + fileName + GameSaver::SAVE_EXTENSION;
}

bool RequireFile(const std::string& path) {
  if (files::Exists(path)) return true;
  GameSaver::LogError(GameSaver::LogType::Error, "File does not exist");
  return false;
}

std::optional<Record> Decode(std::string_view text, bool encypted) {
  if (!utf8::is_valid(text)) return std::nullopt;
  if (utf8::starts_with_bom(text)) text.remove_prefix(sizeof utf8::bom);
  return Record::Parse(encypted ? GameSaver::EncryptDecrypt(text) : std::string(text));
}

}  // namespace

std::string GameSaver::SAVE_FOLDER() { return App::DataFolder() + "/Game Save/"; }

void GameSaver::Delete(const std::string& fileName) {
  if (RequireFile(PathOf(fileName))) files::Delete(PathOf(fileName));
}

std::string GameSaver::EncryptDecrypt(std::string_view saveString) {
  std::u16string units = utf8::utf8to16(saveString);
  for (size_t i = 0; i < units.size(); ++i) {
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
  const std::string json = record.ToJson();
  files::Replace(PathOf(fileName), encypted ? EncryptDecrypt(json) : json);
}

bool GameSaver::Read(const std::string& fileName, bool encypted,
                     const std::function<bool(const Record&)>& fill) {
  const std::string path = PathOf(fileName);
  if (!RequireFile(path)) return false;
  const std::optional<Record> record = Decode(files::Read(path).value_or(""), encypted);
  if (record && fill(*record)) return true;
  files::SetAside(path);
  return false;
}

}  // namespace brumax
