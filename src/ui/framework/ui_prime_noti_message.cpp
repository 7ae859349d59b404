/*
 * Queues messages and shows them one by one. ShowNoti and OnFirebaseNotiMessage only append;
 * Update takes the next message, starts the Showing routine for it, counts its time and hides it
 * again. The generation number ties each routine to its message.
 */
#include "ui/framework/ui_prime_noti_message.h"

#include <charconv>

#include "platform/engine.h"
#include "platform/time.h"
#include "ui/framework/ui_parts.h"

namespace {

void SetFitter(platform::ContentSizeFitter* fitter, bool enabled) {
  if (fitter != nullptr) fitter->SetEnabled(enabled);
}

// The whole text must be a number: "15" gives 15, while "15s", an empty text or a value too large
// for 64 bits gives 0.
int64_t ParseSeconds(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end ? value : 0;
}

}  // namespace

void UIPrimeNotiMessage::Awake() {
  // A second copy returns before primary_ is set, so its OnDestroy leaves the shared instance
  // alone.
  if (instance_ && instance_.Get() != this) {
    platform::Destroy(node());
    return;
  }
  primary_ = true;
  instance_ = platform::ObjectRef<UIPrimeNotiMessage>(this);
  platform::DontDestroyOnLoad(node());
  using UI::FindPart;
  objFrame = UI::FindNode(node(), "Frame");
  sizeFitterFrame = FindPart<platform::ContentSizeFitter>(node(), "Frame");
  txtTitle = FindPart<platform::Label>(node(), "Frame/Title");
  sizeFitterTitle = FindPart<platform::ContentSizeFitter>(node(), "Frame/Title");
  txtMessage = FindPart<platform::Label>(node(), "Frame/Message");
  sizeFitterMessage = FindPart<platform::ContentSizeFitter>(node(), "Frame/Message");
  listMsgInfo.clear();
  HideAll();
}

void UIPrimeNotiMessage::OnDestroy() {
  if (primary_ && instance_.Get() == this) instance_ = {};
}

// The fitters go off as well; Showing turns each on again a frame after its part is shown.
void UIPrimeNotiMessage::HideAll() {
  if (objFrame != nullptr) objFrame->SetActive(false);
  UI::SetPartActive(txtTitle, false);
  UI::SetPartActive(txtMessage, false);
  SetFitter(sizeFitterFrame, false);
  SetFitter(sizeFitterTitle, false);
  SetFitter(sizeFitterMessage, false);
}

void UIPrimeNotiMessage::ShowNoti(const std::string& title, const std::string& msg, int64_t enableTime) {
  listMsgInfo.emplace_back(title, msg, enableTime);
}

void UIPrimeNotiMessage::OnFirebaseNotiMessage(const std::map<std::string, std::string>& dicMsg) {
  int64_t enableTime = 10;
  // A time of 0 ends the message on the Update after the one that started it.
  if (const auto it = dicMsg.find("ShowTime"); it != dicMsg.end()) enableTime = ParseSeconds(it->second);
  if (const auto it = dicMsg.find("ShowText"); it != dicMsg.end()) {
    listMsgInfo.emplace_back(it->second, enableTime);
    return;
  }
  // With both keys absent an empty message is queued, which Update later drops.
  const auto title = dicMsg.find("NotiTitle");
  const auto body = dicMsg.find("NotiBody");
  listMsgInfo.emplace_back(title != dicMsg.end() ? title->second : std::string(),
                           body != dicMsg.end() ? body->second : std::string(), enableTime);
}

void UIPrimeNotiMessage::Update() {
  if (enableMsgInfo_) {
    showTime += platform::Time::deltaTime();
    if (showTime >= static_cast<float>(enableMsgInfo_->enableTime)) {
      enableMsgInfo_.reset();
      ++generation_;  // a showing routine still running ends here
      HideAll();
    }
    // Also reached in the frame a message ends, so the next one starts an Update later at the
    // earliest.
    return;
  }
  while (!listMsgInfo.empty()) {
    MsgInfo next = std::move(listMsgInfo.front());
    listMsgInfo.pop_front();
    if (next.title.empty() && next.msg.empty()) continue;
    enableMsgInfo_ = std::move(next);
    StartRoutine(Showing(++generation_));
    return;
  }
}

platform::Routine UIPrimeNotiMessage::Showing(uint64_t generation) {
  // A copy, because Update may reset enableMsgInfo_ while this routine waits for a frame.
  const MsgInfo info = *enableMsgInfo_;
  showTime = 0.0f;
  if (!info.title.empty() && txtTitle != nullptr) {
    txtTitle->node()->SetActive(true);
    txtTitle->SetText(info.title);
    co_await platform::NextFrame{};
    // Checked after every wait: going on after HideAll would switch parts of an ended message back
    // on.
    if (generation != generation_) co_return;
    SetFitter(sizeFitterTitle, true);
  }
  if (!info.msg.empty() && txtMessage != nullptr) {
    txtMessage->node()->SetActive(true);
    txtMessage->SetText(info.msg);
    co_await platform::NextFrame{};
    if (generation != generation_) co_return;
    SetFitter(sizeFitterMessage, true);
  }
  if (objFrame != nullptr) objFrame->SetActive(true);
  co_await platform::NextFrame{};
  if (generation != generation_) co_return;
  SetFitter(sizeFitterFrame, true);
  // Restarts the count, so the frames spent on layout do not shorten the display time.
  showTime = 0.0f;
}
