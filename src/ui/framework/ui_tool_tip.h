#pragma once
// The shared short-lived tooltip: a title and a text placed at a point or under a pivot, closed by
// the window manager when its show time runs out. One reusable instance per scene; a new Pop while
// it is open moves it and restarts its time.
//
// The template's parts: "Root" (the placed rect, with its UILayoutSorter), "Root/Title" and
// "Root/Content" (labels).
#include <optional>
#include <string>

#include "platform/math_types.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_widget.h"

class UIToolTip : public UI::UIWidget {
 public:
  UIToolTip() = default;
  UIToolTip(const UIToolTip& other) : UI::UIWidget(other) {}

  bool Reusable() const override { return true; }

  // Opens (or moves) the current scene's tooltip at a world position.
  static UIToolTip* Pop(const std::string& title, const std::string& content, platform::Vector3 position);
  // Under the pivot: its world position plus its own transform of (offset.x, offset.y - h, 0), h
  // being the pivot's rect height (0 for a plain node).
  static UIToolTip* Pop(const std::string& title, const std::string& content, const platform::SceneNode* pivotPosition,
                        std::optional<platform::Vector2> offset = std::nullopt);

  void Refresh(const std::string& title, const std::string& content, platform::Vector3 position);
  using UI::UIWidget::Refresh;
  void OnCreate(GameScene* scene) override;
  bool OnUpdate(float deltaTime) override;
  void OnClose() override;

  float RemainTime() const { return remainTime; }

  platform::RectTransform* root = nullptr;
  platform::Label* titleLabel = nullptr;
  platform::Label* contentLabel = nullptr;
  UILayoutSorter* layoutSorter = nullptr;
  // 3 until the widget is created, then the table's tooltip time.
  float showTime = 3.0f;

 protected:
  void Awake() override;

 private:
  float remainTime = 0.0f;
};
