/*
 * Writes each notice into one static record, then passes it by reference to the route if one is
 * set.
 */
#include "core/system_notice_channel.h"

#include <utility>

namespace SystemNoticeChannel {

namespace {

Route* route = nullptr;

std::optional<Notice>& Record() {
  static std::optional<Notice> record;
  return record;
}

}  // namespace

void SetRoute(Route* next) { route = next; }

void Show(const std::string& title, const std::string& desc, const std::string& txtBtnOk, const std::string& txtBtnCancel,
          Callback callback) {
  std::optional<Notice>& notice = Record();
  // An existing record is reused, so timesOpened keeps counting until Reset.
  if (!notice) notice.emplace();
  notice->title = title;
  notice->desc = desc;
  notice->txtBtnOk = txtBtnOk;
  notice->txtBtnCancel = txtBtnCancel;
  // The previous notice's callback is dropped here without being called.
  notice->callback = std::move(callback);
  notice->open = true;
  ++notice->timesOpened;
  if (route != nullptr) route->Show(*notice);
}

const std::optional<Notice>& Current() { return Record(); }

void MarkClosed() {
  if (Record()) Record()->open = false;
}

void Reset() { Record().reset(); }

}  // namespace SystemNoticeChannel
