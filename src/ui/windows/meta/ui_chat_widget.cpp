#include "ui/windows/meta/ui_chat_widget.h"

#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "net/chat_manager.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ui_chat_message.h"

void UIChatWidget::Awake() {
  UIFloatingWdget::Awake();
  txtSimpleMessage = UI::FindPart<UIChatMessage>(node(), "Preview");
  if (txtSimpleMessage == nullptr) LogUtil::LogError("UIChatWidget: the template has no Preview line");
  listUiChatMessage.clear();
  if (platform::SceneNode* lines = UI::FindNode(node(), "Lines")) {
    for (size_t i = 0; i < lines->childCount(); ++i)
      if (auto* line = lines->GetChild(i)->GetComponent<UIChatMessage>()) listUiChatMessage.push_back(line);
  }
  if (listUiChatMessage.empty()) LogUtil::LogError("UIChatWidget: the template has no line under Lines");
}

void UIChatWidget::OnEnable() {
  UIFloatingWdget::OnEnable();
  isShow = false;
  ClearListMessage();
  attached = true;
  ChatManager::Instance()->ChatConnect(this, channelIndex, [this](int index) { OnConnectedChannel(index); });
}

void UIChatWidget::OnDisable() {
  if (attached) ChatManager::Instance()->ChatDisconnect();
  attached = false;
  UIFloatingWdget::OnDisable();
}

void UIChatWidget::OnDestroy() {
  if (attached) ChatManager::Instance()->ChatDisconnect();
  attached = false;
  UIFloatingWdget::OnDestroy();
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

std::vector<std::string> UIChatWidget::ShownLines() const {
  std::vector<std::string> shown;
  const platform::SceneNode* lines = listUiChatMessage.empty() ? nullptr : listUiChatMessage.front()->node()->parent();
  if (lines == nullptr) return shown;
  for (size_t i = 0; i < lines->childCount(); ++i) {
    const platform::SceneNode* child = lines->GetChild(i);
    const auto* line = child->GetComponent<UIChatMessage>();
    if (line != nullptr && child->activeSelf()) shown.push_back(line->Text());
  }
  return shown;
}
