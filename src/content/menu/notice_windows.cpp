/*
 * Builds the news and supporter windows from data/notices.json and gives their badges to a
 * NoticeManager. A tap on either button shows its window and also tells the manager that the
 * notice was read.
 */
#include "content/menu/parts.h"
#include "engine/core/data_node.h"
#include "profile/menus/notice_manager.h"

namespace brumax {
namespace {

// Returns the button's badge.
GameObject& AddNotice(MainMenu& menu, Widget<UiButton> button, std::string_view name,
                      std::string_view icon) {
  // `name` is the key of the notice's record, whose title, heading, text and footnote are all read
  // here, when the menu is built.
  const DataNode notice = DataNode::Load("data/notices.json")[name];
  const auto text = [&](std::string_view field) { return notice.Get<std::string>(field); };
  const ModalWindow window = Modal(menu.windows, "Notice", text("title"), {720, 460});
  const auto column = Column(window.body, 14);
  Icon(column, icon, 88);
  Label(column, text("heading"), kTitleText.Sized(44));
  Paragraph(column, text("text"), kBodyText.Sized(24).In(Theme::kSoftText));
  Paragraph(column, text("footnote"), kBodyText.Sized(24).In(Theme::kGold));
  button.OnClick(Showing(window.root));
  // The badge starts hidden; showing it is left to the NoticeManager.
  return Badge(button).Hidden();
}

}  // namespace

void AddNoticeWindows(MainMenu& menu, const Home& home) {
  auto& notices = menu.managers.AddComponent<NoticeManager>();
  notices.updateNotification = AddNotice(menu, home.news, "update", "bell");
  notices.supporterNotification = AddNotice(menu, home.supporters, "supporter", "heart");
  home.news.OnClick(notices, &NoticeManager::UpdateNoticeRead);
  home.supporters.OnClick(notices, &NoticeManager::SuporterNoticeRead);
}

}  // namespace brumax
