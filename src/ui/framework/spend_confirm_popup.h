#pragma once
// What the two spend confirmations share, over the kind of their entries (`Info`: goods or items by
// number) and of their rows (`Row`): the parts, the list shown one row per entry of 1 or more in
// the map's order, and one answer per opening: confirm gives (true, the caller's very map), every
// other way out (false, no map). Each popup shows a row its own way (ShowRow).
//
// The template's parts: "Popup/Message" (label), the rows (the children of "Popup" with a Row, in
// order), "Popup/BtnCancel" and "Popup/BtnOk" (buttons the template binds to OnClickClose and
// OnBtnConfirm).
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/log_util.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_window.h"

namespace UI {

template <class Info, class Row>
class SpendConfirmPopup : public UIWindow {
 public:
  using Spend = typename Info::Spend;
  using Callback = std::function<void(bool, std::shared_ptr<Spend>)>;

  SpendConfirmPopup() = default;
  SpendConfirmPopup(const SpendConfirmPopup& other) : UIWindow(other) {}

  bool Reusable() const override { return true; }

  void Refresh(const std::any& uiData) override {
    UIWindow::Refresh(uiData);
    if (const auto* info = std::any_cast<Info>(&uiData)) Refresh(*info);
  }
  void Refresh(const Info& info) {
    const size_t entries = info.dicSpend != nullptr ? info.dicSpend->size() : 0;
    if (entries > listUiWealthCost.size()) {
      LogUtil::LogError("소비하는 재화의 개수가 UI가 표현 할 수 있는 개수보다 많습니다.");
      AnswerRefusal();
      if (IsActive()) Close();
      return;
    }
    spendListInfo = info;
    if (txtMessage != nullptr) txtMessage->SetText(info.comment);
    for (Row* row : listUiWealthCost) row->node()->SetActive(false);
    if (info.dicSpend == nullptr) return;
    size_t next = 0;
    for (const auto& [key, amount] : *info.dicSpend) {
      if (amount < 1) continue;
      ShowRow(*listUiWealthCost[next++], key, amount);
    }
  }
  using UIWindow::Refresh;

  void OnBtnConfirm() {
    Callback answer = std::move(callback);
    callback = nullptr;
    std::shared_ptr<Spend> spend = spendListInfo ? spendListInfo->dicSpend : nullptr;
    spendListInfo.reset();
    if (answer) answer(true, std::move(spend));
    OnClickClose();
  }
  void OnClose() override {
    AnswerRefusal();
    UIWindow::OnClose();
  }

  platform::Label* txtMessage = nullptr;
  std::vector<Row*> listUiWealthCost;
  std::optional<Info> spendListInfo;
  Callback callback;

 protected:
  void Awake() override {
    UIWindow::Awake();
    txtMessage = FindPart<platform::Label>(node(), "Popup/Message");
    listUiWealthCost.clear();
    if (platform::SceneNode* popup = FindNode(node(), "Popup")) {
      for (size_t i = 0; i < popup->childCount(); ++i)
        if (auto* row = popup->GetChild(i)->template GetComponent<Row>()) listUiWealthCost.push_back(row);
    }
  }
  // Shows one entry of 1 or more on its row.
  virtual void ShowRow(Row& row, const typename Spend::key_type& key, int64_t amount) = 0;

 private:
  // Gives an attached callback (false, no map) once.
  void AnswerRefusal() {
    Callback answer = std::move(callback);
    callback = nullptr;
    if (answer) answer(false, nullptr);
  }
};

}  // namespace UI
