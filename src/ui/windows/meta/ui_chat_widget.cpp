/*
 * Connects the chat panel's template parts to the chat manager. Waking looks up the parts and
 * wires the listeners; enabling connects to a channel, and disabling or destroying disconnects.
 * Incoming lines fill a ring of line objects through two counters that clearing resets together.
 * Outgoing text from the button or the field passes one send routine, which a flag closes for a
 * delay after each accepted message. A second flag records whether the board is open and decides
 * what the chat key, the back key and the close call do.
 */
#include "ui/windows/meta/ui_chat_widget.h"

#include <string>

#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/input_event_data.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/chat_manager.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/timed_call.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/meta/ui_chat_message.h"

void UIChatWidget::Awake() {
  UIFloatingWdget::Awake();
  trChatBoard = UI::FindPart<platform::RectTransform>(node(), "Board");
  txtSimpleMessage = UI::FindPart<UIChatMessage>(node(), "FrameHide/Preview");
  if (txtSimpleMessage == nullptr) LogUtil::LogError("UIChatWidget: the template has no FrameHide/Preview line");
  listUiChatMessage.clear();
  if (platform::SceneNode* lines = UI::FindNode(node(), "Board/Lines")) {
    for (size_t i = 0; i < lines->childCount(); ++i)
      if (auto* line = lines->GetChild(i)->GetComponent<UIChatMessage>()) listUiChatMessage.push_back(line);
  }
  if (listUiChatMessage.empty()) LogUtil::LogError("UIChatWidget: the template has no line under Board/Lines");
  inputMessage = UI::FindPart<platform::InputField>(node(), "Board/Input");
  btnSend = UI::FindPart<platform::Button>(node(), "Board/BtnSend");
  btnHideBoard = UI::FindPart<platform::Button>(node(), "Board/BtnHideBoard");
  dropdownChannel = UI::FindPart<UI::UIDropDown>(node(), "Board/Channel");
  frameShow = UI::FindNode(node(), "FrameShow");
  frameHide = UI::FindNode(node(), "FrameHide");

  // First load: sending allowed, the field, the button and the channel choice wired.
  enableSendMessage = true;
  StopRoutine(delayedEnable);
  // The listeners hold this reference instead of a plain pointer and check it on each call, so an
  // event that arrives after the widget is gone does nothing.
  const platform::ObjectRef<UIChatWidget> self(this);
  if (inputMessage != nullptr)
    inputMessage->onEndEdit().AddListener([self](const std::string& text) {
      if (UIChatWidget* alive = self.Get()) alive->OnInputTextSummit(text);
    });
  if (btnSend != nullptr)
    btnSend->onClick().AddListener([self] {
      if (UIChatWidget* alive = self.Get()) alive->OnClickSend();
    });
  InitDropdownMenu();
  channels.Listen<InputEventData>(node(), UserInputController::DEFAULT_INPUT_EVENT, "OnInputEvent",
                                  [self](InputEventData input) {
                                    if (UIChatWidget* alive = self.Get()) alive->OnInputEvent(input);
                                  });
}

void UIChatWidget::InitDropdownMenu() {
  if (dropdownChannel == nullptr) return;
  const platform::ObjectRef<UIChatWidget> self(this);
  dropdownChannel->onValueChanged.AddListener([self](int index) {
    if (UIChatWidget* alive = self.Get()) alive->OnDropdownChannel(index);
  });
  StringManager* strings = StringManager::Instance();
  std::vector<std::string> options;
  // The options keep the order of the key array, so the index of a chosen option is also the
  // channel index given to the chat manager.
  for (const char* key : CHANNEL_NAME_STRING_KEY) options.push_back(strings->GetText(key));
  dropdownChannel->Initialize(options, 0);
}

void UIChatWidget::OnEnable() {
  UIFloatingWdget::OnEnable();
  enableSendMessage = true;
  StopRoutine(delayedEnable);
  isShow = false;
  ClearListMessage();
  attached = true;
  // The drop-down names the channel when the template has one.
  if (dropdownChannel != nullptr) channelIndex = dropdownChannel->Value();
  // Without a drop-down, the index last set through SetChannelIndex is the one connected.
  ChatManager::Instance()->ChatConnect(this, channelIndex, [this](int index) { OnConnectedChannel(index); });
}

void UIChatWidget::OnDisable() {
  // Disabling and destroying both come through this check; the flag lets only the first of them
  // disconnect, once for each time the panel was enabled.
  if (attached) ChatManager::Instance()->ChatDisconnect();
  attached = false;
  // The focus flag is static and no longer refreshed by Update once the panel is disabled. Left
  // true, it would keep the game from sampling input.
  if (inputMessage != nullptr && inputMessage->isFocused()) focusedChatInputField = false;
  UIFloatingWdget::OnDisable();
}

void UIChatWidget::OnDestroy() {
  if (attached) ChatManager::Instance()->ChatDisconnect();
  attached = false;
  UIFloatingWdget::OnDestroy();
}

void UIChatWidget::Update() {
  if (inputMessage != nullptr) focusedChatInputField = inputMessage->isFocused();
}

void UIChatWidget::OnDropdownChannel(int index) {
  channelIndex = index;
  ChatManager::Instance()->SubscribeChannel(index, [this](int connected) { OnConnectedChannel(connected); });
}

void UIChatWidget::OnConnectedChannel(int index) {
  ClearListMessage();
  StringManager* strings = StringManager::Instance();
  std::string line;
  if (index == 0) {
    const World* world = World::CurrentWorld();
    const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
    line = core::Format("[{0}] ", map != nullptr ? map->GetMapName() : std::string());
  }
  // An index outside the key array takes key 0, so -1 or 4 shows the local channel's name. The map
  // prefix above tests the raw index and is left out in that case.
  const size_t key = index >= 0 && static_cast<size_t>(index) < CHANNEL_NAME_STRING_KEY.size() ? static_cast<size_t>(index) : 0;
  line += strings->GetText("ui_chat_channel_connected", false, {strings->GetText(CHANNEL_NAME_STRING_KEY[key])});
  ShowUiChatMessage(line);
}

void UIChatWidget::ShowUiChatMessage(const std::string& message) {
  if (listUiChatMessage.empty()) return;
  const int count = static_cast<int>(listUiChatMessage.size());
  if (indexListUiChatMessage >= count) {
    indexListUiChatMessage = 0;
    indexUiChatMessageStartSibling += count;
  }
  if (txtSimpleMessage != nullptr) txtSimpleMessage->Refresh(0, message);
  UIChatMessage* line = listUiChatMessage[static_cast<size_t>(indexListUiChatMessage)];
  line->node()->SetActive(true);
  line->Refresh(indexListUiChatMessage + indexUiChatMessageStartSibling, message);
  ++indexListUiChatMessage;
}

void UIChatWidget::ClearListMessage() {
  indexListUiChatMessage = 0;
  indexUiChatMessageStartSibling = 0;
  for (UIChatMessage* line : listUiChatMessage) line->node()->SetActive(false);
}

void UIChatWidget::OnClickSend() {
  if (inputMessage != nullptr) Send(inputMessage->text());
}

void UIChatWidget::OnInputTextSummit(const std::string& text) { Send(text); }

void UIChatWidget::Send(const std::string& text) {
  // This also stops a double send: when the end of editing has already sent the text and emptied
  // the field, a following button click finds nothing to send.
  if (text.empty()) return;
  StringManager* strings = StringManager::Instance();
  if (!enableSendMessage) {
    // Text entered during the delay is dropped, not queued.
    if (inputMessage != nullptr) inputMessage->SetText("");
    UIAlert::PopText(strings->GetText("msg_just_moment_please_1", false,
                                      {std::to_string(ConstantDataTable::Chatting_msg_delay())}));
    return;
  }
  if (strings->isSpecial(text)) {
    if (inputMessage != nullptr) inputMessage->SetText("");
    UIAlert::Pop("ui_chat_can_not_special_character");
    return;
  }
  const int32_t result = ChatManager::Instance()->SendChatMessage(text);
  if (result == static_cast<int32_t>(ChatManager::ReqFail::None)) {
    // The delay starts only after an accepted message, so a refused one can be tried again at
    // once.
    SetDelaySendMessage();
    if (inputMessage != nullptr) inputMessage->SetText("");
    return;
  }
  // A refused send keeps the typed text.
  ClearListMessage();
  // The lines are already hidden for each refusal, including codes without a case here. The
  // disconnect text is therefore the only line left showing in the list.
  switch (static_cast<ChatManager::ReqFail>(result)) {
    case ChatManager::ReqFail::NotYetReady: UIAlert::Pop("msg_just_moment_please"); break;
    case ChatManager::ReqFail::ServerDisconnect: ShowUiChatMessage(strings->GetText("ui_chat_server_disconnect")); break;
    case ChatManager::ReqFail::BannedUser: UIAlert::Pop("ui_chat_banned_user"); break;
    default: break;
  }
}

void UIChatWidget::SetDelaySendMessage() {
  // A timer still running from an earlier message would reopen sending before the new delay is
  // over.
  StopRoutine(delayedEnable);
  enableSendMessage = false;
  const platform::ObjectRef<UIChatWidget> self(this);
  delayedEnable = platform::InvokeAfter(*this, static_cast<float>(ConstantDataTable::Chatting_msg_delay()), [self] {
    if (UIChatWidget* alive = self.Get()) alive->EnableSendMessage();
  });
}

void UIChatWidget::EnableSendMessage() { enableSendMessage = true; }

void UIChatWidget::OnCompleteShow() {
  if (isShow) return;
  const UserData* user = SceneUserData();
  const HeroData* hero = user != nullptr ? user->CurrentHero() : nullptr;
  const int32_t level = ConstantDataTable::ChattingRestrictinoLevel();
  // A missing hero counts as below the level; a hero exactly at it may open the board.
  if (hero == nullptr || hero->level < level) {
    UIAlert::PopText(StringManager::Instance()->GetText("lock_level_n", false, {std::to_string(level)}));
    return;
  }
  isShow = true;
  if (frameShow != nullptr) frameShow->SetActive(true);
  OnShowChatBoard();
  if (frameHide != nullptr) frameHide->SetActive(false);
}

void UIChatWidget::OnShowChatBoard() {
  if (trChatBoard == nullptr) return;
  const platform::Vector2 size = trChatBoard->sizeDelta();
  // With no stored height, the board's present height is the target. The width is taken from the
  // present size, so the tween changes only the height.
  const float height = platform::Preferences::GetFloat(CHAT_BOARD_HEIGHT_KEY, trChatBoard->rect().height);
  trChatBoard->node()->SetActive(true);
  // Two tweens running together would both write the board's size.
  boardTween.Kill();
  platform::RectTransform* board = trChatBoard;
  const platform::ObjectRef<platform::RectTransform> alive(board);
  boardTween = platform::Tweens::To<platform::Vector2>(
                   *board, [alive] { return alive ? alive.Get()->sizeDelta() : platform::Vector2{}; },
                   [alive](platform::Vector2 v) {
                     if (platform::RectTransform* rect = alive.Get()) rect->SetSizeDelta(v);
                   },
                   platform::Vector2{size.x, height}, BOARD_TWEEN_SECONDS)
                   .SetEase(platform::Ease::OutElastic);
}

void UIChatWidget::HideBoard() {
  // The tween is stopped first so that it does not go on resizing a hidden board.
  boardTween.Kill();
  if (trChatBoard != nullptr) trChatBoard->node()->SetActive(false);
  if (frameShow != nullptr) frameShow->SetActive(false);
  if (frameHide != nullptr) frameHide->SetActive(true);
  if (inputMessage != nullptr) inputMessage->DeactivateInputField();
  OnCompleteHide();
}

void UIChatWidget::OnCompleteHide() { isShow = false; }

void UIChatWidget::OnInputEvent(const InputEventData& input) {
  if (!input[KeyType::Chatting]) return;
  OnCompleteShow();
  // The flag is tested again because the level check may have refused to open the board. When the
  // board was already open, the key only moves the focus to the field.
  if (isShow && inputMessage != nullptr) inputMessage->ActivateInputField();
}

void UIChatWidget::OnClickClose() {
  // Closing goes through the hide button's click event, so whatever is bound to that button runs
  // as if it had been pressed.
  if (isShow && node() != nullptr && node()->activeInHierarchy() && btnHideBoard != nullptr) btnHideBoard->onClick().Invoke();
}

std::vector<std::string> UIChatWidget::ShownLines() const {
  std::vector<std::string> shown;
  // The parent's children are walked instead of the ring vector, because after a wrap only the
  // sibling order matches what is seen from top to bottom.
  const platform::SceneNode* lines = listUiChatMessage.empty() ? nullptr : listUiChatMessage.front()->node()->parent();
  if (lines == nullptr) return shown;
  for (size_t i = 0; i < lines->childCount(); ++i) {
    const platform::SceneNode* child = lines->GetChild(i);
    const auto* line = child->GetComponent<UIChatMessage>();
    // The line's own active state is tested, so lines still count while the board around them is
    // hidden.
    if (line != nullptr && child->activeSelf()) shown.push_back(line->Text());
  }
  return shown;
}
