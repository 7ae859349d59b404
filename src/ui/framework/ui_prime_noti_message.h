#pragma once
// A banner that shows queued push messages one at a time, each for its own number of seconds,
// first in first out. One banner exists and survives scene loads; a second copy removes itself.
//
// The template's parts: "Frame" (the banner, with its ContentSizeFitter), "Frame/Title" and
// "Frame/Message" (labels, each with a ContentSizeFitter).
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/label.h"

class UIPrimeNotiMessage : public platform::Component {
 public:
  struct MsgInfo {
    std::string title;
    std::string msg;
    int64_t enableTime = 0;
    MsgInfo() = default;
    MsgInfo(std::string msg, int64_t enableTime) : msg(std::move(msg)), enableTime(enableTime) {}
    MsgInfo(std::string title, std::string msg) : title(std::move(title)), msg(std::move(msg)), enableTime(10) {}
    MsgInfo(std::string title, std::string msg, int64_t enableTime)
        : title(std::move(title)), msg(std::move(msg)), enableTime(enableTime) {}
  };

  static UIPrimeNotiMessage* instance() { return instance_.Get(); }

  void ShowNoti(const std::string& title, const std::string& msg, int64_t enableTime);
  // A received push message's data: "ShowTime" (whole seconds, 10 when absent, 0 when unreadable),
  // then "ShowText" alone, or "NotiTitle" and "NotiBody".
  void OnFirebaseNotiMessage(const std::map<std::string, std::string>& dicMsg);

  const std::optional<MsgInfo>& enableMsgInfo() const { return enableMsgInfo_; }
  size_t QueueCount() const { return listMsgInfo.size(); }
  float ShowTime() const { return showTime; }
  platform::SceneNode* Frame() const { return objFrame; }
  platform::Label* TitleLabel() const { return txtTitle; }
  platform::Label* MessageLabel() const { return txtMessage; }
  platform::ContentSizeFitter* FrameFitter() const { return sizeFitterFrame; }
  platform::ContentSizeFitter* TitleFitter() const { return sizeFitterTitle; }
  platform::ContentSizeFitter* MessageFitter() const { return sizeFitterMessage; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HideAll();
  platform::Routine Showing(uint64_t generation);

  platform::SceneNode* objFrame = nullptr;
  platform::ContentSizeFitter* sizeFitterFrame = nullptr;
  platform::Label* txtTitle = nullptr;
  platform::ContentSizeFitter* sizeFitterTitle = nullptr;
  platform::Label* txtMessage = nullptr;
  platform::ContentSizeFitter* sizeFitterMessage = nullptr;
  std::deque<MsgInfo> listMsgInfo;
  float showTime = 0.0f;
  std::optional<MsgInfo> enableMsgInfo_;
  // Each shown message has its own; a showing routine of an ended message stops at its next step.
  uint64_t generation_ = 0;
  bool primary_ = false;

  static inline platform::ObjectRef<UIPrimeNotiMessage> instance_;
};
