// Demo step: the hero as other players see it (its room record through JSON, loaded into a fresh
// hero), the older shop's lists, and, with the overlay on, the stat overlay's lines once.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "demo/scripted_play.h"
#include "battle/characters/hero.h"
#include "battle/combat/ai_controller.h"
#include "data/table_manager.h"
#include "model/items/legacy/purchase_data.h"
#include "model/items/legacy/shop_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/stat_gui.h"
#include "net/photon_hero_data.h"
#include "platform/engine.h"
#include "platform/overlay.h"
#include "platform/scene_node.h"

namespace app {

namespace {

// The hero as the battle shows it, until the battle's own characters come: shown, never moved.
class ShownHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return nullptr; }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
  bool OnUpdate(float) override { return false; }
};

void ShowStatOverlay(HeroData& hero) {
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr || !platform::Overlay::Instance().enabled()) return;
  platform::SceneNode* node = engine->CreateNode("stat_overlay");
  Hero* shown = node->AddComponent<ShownHero>();
  shown->Data = &hero;
  StatGUI* gui = node->AddComponent<StatGUI>();
  gui->target = shown;
  gui->showType = StatGUI::ShowType::Setting;
  platform::Overlay::Instance().Run(*engine);
  for (const platform::OverlayLine& line : platform::Overlay::Instance().Lines())
    std::printf("overlay: (%g, %g) %s\n", line.rect.x, line.rect.y, line.text.c_str());
  engine->Destroy(node);
}

}  // namespace

void RunScriptedPlayRecords(UserData& user) {
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr) return;
  const std::string text = nlohmann::ordered_json(hero->ToPhotonHeroData()).dump();
  const auto record = nlohmann::ordered_json::parse(text).get<Game::Network::Server::PhotonHeroData>();
  HeroData other;
  other.CopyFrom(&record);
  std::vector<Item::ItemData*> gear;
  other.GetEquipItems(gear);
  std::printf("records: room record %zu bytes; the other hero is level %d with %zu worn items, %d stats, looks %s\n",
              text.size(), other.level, gear.size(), other.RuntimeStat.Count(),
              other.EqualsSkins(hero) ? "the same" : "different");

  if (auto* shop = TableManager::Instance()->GetTable<Game::Shop::Legacy::ShopTable>()) {
    for (const char* tab : {"goods", "package", "pet"}) {
      std::string ids;
      for (const Game::Shop::Legacy::ShopProduct& product : shop->GetProductList(tab))
        ids += (ids.empty() ? "" : ", ") + product.id;
      std::printf("records: older shop tab %s: %s\n", tab, ids.c_str());
    }
  }
  ShowStatOverlay(*hero);
}

}  // namespace app
