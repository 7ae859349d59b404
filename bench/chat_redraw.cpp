// One redraw of the chat panel's channel: 20 lines as the service holds them (JSON with the
// sender the service named), each read, checked against its sender and masked against 5,000 chat
// bad words as the panel's AddChat does, into a ring of five lines. Within 2 ms, Release.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/table/table_importers.h"
#include "data/table_manager.h"
#include "net/badword_table.h"
#include "net/chat_client_listener.h"
#include "net/chat_manager.h"
#include "net/chat_message.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/text_asset.h"
#include "platform/ui/label.h"
#include "tools/import/register_table_importers.h"
#include "ui/windows/meta/ui_chat_message.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace {

constexpr int kWords = 5000;
constexpr int kLines = ChatClientListener::INCOMING_MSG_COUNT;

// Distinct lower-case words of four to six letters.
std::string Word(int i) {
  std::string word = "q";
  for (int n = i + 26 * 26; n > 0; n /= 26) word += static_cast<char>('a' + n % 26);
  return word;
}

// The chat bad-word table of kWords rows, as the start-up load leaves it.
void LoadBadwords() {
  static BadwordChatTableInAsset* asset = nullptr;
  if (asset != nullptr) return;
  platform::Log::SetSink({});
  asset = new BadwordChatTableInAsset();
  std::string csv = "id,word\n";
  for (int i = 0; i < kWords; ++i) csv += std::to_string(i + 1) + "," + Word(i) + "\n";
  const platform::TextAsset text{"BadwordChatTable.csv", csv};
  RegisterTableImporters();
  TableImporters::Import(*asset, &text);
  asset->Initialize();
  TableSet& tables = TableManager::Instance()->GetTableSet();
  tables.Register(*asset);
  tables.RunOnLoad();
}

struct Redraw {
  Redraw() : engine(std::make_unique<platform::ManualClock>()) {
    LoadBadwords();
    platform::SceneNode* root = engine.CreateNode("UIChatWidget");
    root->SetActive(false);
    platform::SceneNode* preview = engine.CreateNode("Preview", root);
    preview->AddComponent<platform::Label>();
    preview->AddComponent<UIChatMessage>();
    platform::SceneNode* lines = engine.CreateNode("Lines", root);
    for (int i = 0; i < 5; ++i) {
      platform::SceneNode* line = engine.CreateNode("Line" + std::to_string(i), lines);
      line->AddComponent<platform::Label>();
      line->AddComponent<UIChatMessage>();
    }
    panel = root->AddComponent<UIChatWidget>();
    // Enabled: the panel binds itself to the chat manager.
    root->SetActive(true);
    for (int i = 0; i < kLines; ++i) {
      UserChatMessage message;
      message.userId = "u" + std::to_string(i);
      message.name = "Player" + std::to_string(i);
      // About 90 characters, two of them bad words.
      message.message = "well met at the gate, " + Word(i * 37 % kWords) + " bring potions and " + Word(i * 91 % kWords) +
                        " scrolls, we leave at dusk";
      message.rank = i % 4;
      message.sendTime = 1'700'000'000 + i * 60;
      senders.push_back(message.userId + "_" + message.name);
      texts.push_back(nlohmann::ordered_json(message).dump());
    }
  }

  // As the listener's redraw: oldest first, the first line clearing the ring.
  void Run() {
    for (int i = 0; i < kLines; ++i) {
      const std::unique_ptr<ChatMessage> message = ChatClientListener::ReadChannelMessage(senders[i], texts[i]);
      ChatManager::Instance()->OnGetMessage(i == 0, message.get());
    }
  }

  platform::Engine engine;
  UIChatWidget* panel = nullptr;
  std::vector<std::string> senders;
  std::vector<std::string> texts;
};

void ChatRedraw(benchmark::State& state) {
  Redraw redraw;
  redraw.Run();
  const std::vector<std::string> shown = redraw.panel->ShownLines();
  if (shown.empty() || shown.back().find("***") == std::string::npos) {
    state.SkipWithError("the redraw did not mask the lines");
    return;
  }
  for (auto _ : state) redraw.Run();
  state.SetLabel("20 lines, 5,000 bad words");
}
BENCHMARK(ChatRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
