#pragma once
// The talk bubble built into an NPC's name plate: a random talk line of the NPC for three seconds,
// shortened as a chat bubble shortens it. The plate counts it down with the engine's frame time.
//
// Template properties: "label" (the path of the message label). The layout sorter is the node's own.
#include <functional>
#include <string>

#include "core/object_pool.h"
#include "platform/component.h"
#include "ui/hud/ui_chat_bubble.h"

class UINpcChatBubble : public platform::Component, public IPoolItem {
 public:
  using Callback = std::function<void(UINpcChatBubble*)>;
  static constexpr size_t MAXIMUM_LENGTH = UIChatBubble::MAXIMUM_LENGTH;
  static constexpr size_t LINE_MAXIMUM_LENGHT = UIChatBubble::LINE_MAXIMUM_LENGHT;
  static constexpr float SHOW_TIME = UIChatBubble::SHOW_TIME;
  static constexpr const char* OVER_LENGTH_END_STRING = UIChatBubble::OVER_LENGTH_END_STRING;

  UINpcChatBubble() = default;
  UINpcChatBubble(const UINpcChatBubble& other)
      : platform::Component(other), IPoolItem(other), labelPath(other.labelPath) {}

  void Refresh(const std::string& msg);
  // The shortened message, laid out.
  void SetTextMessage(const std::string& msg);
  bool OnUpdate(float deltaTime);
  // Empties the label and calls back once; nothing while it shows no message.
  void Close();
  void SetOnComplete(Callback callback) { onComplete = std::move(callback); }

  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override;

  std::string labelPath = "Label";
  platform::Label* label = nullptr;
  UILayoutSorter* layoutSorter = nullptr;
  bool IsActive = false;
  float showTime = 0.0f;

 protected:
  void Awake() override { Link(); }

 private:
  void Link();
  Callback onComplete;
  bool linked_ = false;
};
