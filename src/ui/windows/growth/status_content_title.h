#pragma once
// The titles page of the status window: every title of the table as a row, those to acquire first.
// Acquiring is saved when the page is left; equipping and releasing save at once.
//
// The template's parts (part/status_page_title.json): "List", the recycling list of rows
// (UIScrollListItemMyTitle on a ScrollRect), whose item template is part/my_title_row.json.
#include <functional>
#include <vector>

#include "ui/windows/growth/list_item_my_title.h"
#include "ui/windows/growth/status_content.h"

class UIScrollListItemMyTitle;

class StatusContentTitle : public StatusContent {
 public:
  static constexpr const char* ClassName = "StatusContentTitle";

  StatusContentTitle() = default;
  StatusContentTitle(const StatusContentTitle& other) : StatusContent(other) {}

  NewMarkType TabNewMark() const override { return NewMarkType::BottomStatusTitle; }
  void init(UserData* userData) override;
  void Refresh() override;
  void OnClose() override {}
  void Hide(std::function<void()> callback) override;

  void OnEventSelect(ListItemMyTitle::EventType eventType, ListItemMyTitle* row);
  // Negative when x comes first: titles to acquire (id descending), owned (id descending), the rest
  // (id ascending).
  static int SortListItem(const ListItemMyTitle::Context& x, const ListItemMyTitle::Context& y);

  bool NeedSave() const { return needSave; }
  const std::vector<ListItemMyTitle::Context>& ListData() const { return listListData; }

  UIScrollListItemMyTitle* uiListScroll = nullptr;

 protected:
  void Awake() override;

 private:
  void SortAndShow();

  bool needSave = false;
  std::vector<ListItemMyTitle::Context> listListData;
};
