/*
 * Drops both stored read marks and shows both badges on the first frame; reading a notice then
 * hides its badge and stores its mark again.
 */
#include "profile/menus/notice_manager.h"

#include "engine/storage/preferences.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void NoticeManager::OnFirstFrame() {
  Preferences::Delete(keys::kUpdateNotice);
  Preferences::Delete(keys::kSuporterNotice);
  updateNotification->SetActive(true);
  supporterNotification->SetActive(true);
}

void NoticeManager::UpdateNoticeRead() {
  updateNotification->SetActive(false);
  Preferences::SetString(keys::kUpdateNotice, keys::kRead);
}

void NoticeManager::SuporterNoticeRead() {
  supporterNotification->SetActive(false);
  Preferences::SetString(keys::kSuporterNotice, keys::kRead);
}

}  // namespace brumax
