#pragma once
// The list-style quick move: the field chapters as groups that open into map buttons, and a town
// button. A chosen open map goes to the field's warp channel. No menu of the game opens it; the
// quick-move shortcut opens the popup.
//
// The template's parts: "Popup/scroll" (UIMapScroll), "Popup/BtnTown" (bound to OnClickTown) and
// "Popup/BtnClose". The list's click event reaches OnClickMap.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/hud/top_window.h"

class FieldMapInfo;
class UIMapGroupItem;
class UIMapScroll;

// One chapter group; the open state is the list's view of it, kept for the window's lifetime.
struct QuickMoveData {
  int32_t chapter = 0;
  std::string name;  // "group" + chapter + "_name"
  std::vector<const FieldMapInfo*> mapList;
  mutable bool IsOpen = false;

  int32_t IndexOf(int32_t mapNo) const;
  bool OpenToggle() const {
    IsOpen = !IsOpen;
    return IsOpen;
  }
  void Open() const { IsOpen = true; }
  void Close() const { IsOpen = false; }
};

class QuickMoveWindow : public TopWindow {
 public:
  static constexpr const char* ClassName = "QuickMoveWindow";

  QuickMoveWindow() = default;
  QuickMoveWindow(const QuickMoveWindow& other) : TopWindow(other) {}

  TopWindowType Type() const override { return TopWindowType::QuickMove; }
  void Refresh() override;
  // A 32-bit map number also focuses its group.
  void Refresh(const std::any& data) override;

  void OnClickTown();
  void OnClickMap(UIMapGroupItem* group);
  void Warp(int32_t mapNo);
  bool IsWarpable(int32_t mapNo) const;

  const std::vector<QuickMoveData>& QuickMoveList() const { return quickMoveList; }

  UIMapScroll* scroll = nullptr;

 protected:
  void Awake() override;

 private:
  std::vector<QuickMoveData> quickMoveList;
  bool built = false;
};
