// The rewarded videos, the analytics start-up, the network time and the developer options of the
// scripted play. Videos are bought through the shop's ad row as a player buys them: one closed
// early, one watched by the first provider, and, with the first provider's next load failing, one
// from the second provider. The time server is a loopback one of the run's own, told the device's
// time plus a small drift, so that a seeded run repeats. The lines are printed once it is over.
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "core/wealth.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "model/items/purchase_manager.h"
#include "model/player/user_data.h"
#include "net/developer_options.h"
#include "net/mediation_ads_manager.h"
#include "net/movie_ads_manager.h"
#include "net/ntp_client.h"
#include "net/placement_ads_manager.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/services/ad_stand_in_host.h"
#include "platform/services/analytics.h"
#include "platform/services/developer_console.h"
#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"
#include "platform/ticks.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"

namespace app {

namespace {

// The sample shop's gold video row.
constexpr int32_t kAdRow = 2;
// Frames a step may take before the play gives up on it (a minute of frames).
constexpr int kPatienceFrames = 3600;
// How far the loopback time server's clock runs ahead of the device's.
constexpr int64_t kServerDriftMs = 1250;

// Appended, not built in the call: GCC 12 warns falsely on string temporaries at -O3.
void Add(std::vector<std::string>& lines, const std::string& line) { lines.emplace_back(line); }

bool StepUntil(const std::function<bool()>& done, const std::function<void()>& step) {
  for (int i = 0; i < kPatienceFrames; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

std::string IsoText(int64_t ticks) {
  const platform::ticks::DateParts d = platform::ticks::ToDate(ticks);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year, d.month, d.day, d.hour, d.minute, d.second,
                d.millisecond);
  return text;
}

// What the full-screen picture shows while a video plays: its title and the countdown.
std::string ScreenText() {
  platform::AdStandInHost* host = platform::AdStandInHost::Get();
  platform::SceneNode* screen = host != nullptr ? host->screen() : nullptr;
  if (screen == nullptr) return {};
  std::string text;
  for (const platform::Label* label : screen->GetComponentsInChildren<platform::Label>(true)) {
    if (!text.empty()) text += " | ";
    text += label->text();
  }
  return text;
}

void PlayAds(UserData& user, std::vector<std::string>& lines, const std::function<void()>& step) {
  HeroData* hero = user.CurrentHero();
  Game::Shop::PurchaseManager* shop = Game::Shop::PurchaseManager::Instance();
  const ShopDataTable* rows = TableManager::Instance()->GetTable<ShopDataTable>();
  MovieAdsManager* ads = MovieAdsManager::Instance();
  const ShopData* row = rows != nullptr ? rows->GetValue(kAdRow) : nullptr;
  if (hero == nullptr || shop == nullptr || row == nullptr || ads == nullptr || ads->mediation() == nullptr ||
      ads->placement() == nullptr) {
    Add(lines, "ads: no shop or video providers");
    return;
  }
  const auto firstLoaded = [ads] { return ads->mediation()->loadState() == MediationAdsManager::LoadState::Loaded; };
  // Whether a video played.
  const auto buy = [&](const char* what) -> bool {
    const int firstShows = platform::MediationAds::showCount();
    const int secondShows = platform::PlacementAds::showCount();
    auto outcome = std::make_shared<int>(-1);
    shop->Purchase(*row, 1, [outcome](const ShopData&, bool ok) { *outcome = ok ? 1 : 0; });
    std::string screen;
    StepUntil(
        [&] {
          if (screen.empty()) screen = ScreenText();
          return *outcome >= 0;
        },
        step);
    const bool byFirst = platform::MediationAds::showCount() > firstShows;
    const bool bySecond = platform::PlacementAds::showCount() > secondShows;
    const char* provider = byFirst ? "the first provider" : bySecond ? "the second provider" : "no provider";
    std::string line = std::string("ads: ") + what + ": " + row->name + " played by " + provider + ", " +
                       (*outcome == 1 ? "bought" : *outcome == 0 ? "refused" : "no answer") + ", count " +
                       std::to_string(hero->purchaseInfo.GetPurchaseCount(row->shopType, kAdRow));
    if (!screen.empty()) line += "; the screen showed \"" + screen + "\"";
    if (*outcome == 0) line += "; toast \"" + LastToast() + "\"";
    Add(lines, line);
    return byFirst || bySecond;
  };

  // The sample player watches no ads (its row is paid at once); these three videos are watched.
  const bool adFree = user.info.AdFree;
  user.info.AdFree = false;
  Add(lines, std::string("ads: the player's ad-free flag (") + (adFree ? "on" : "off") + ") is off for three videos");
  StepUntil(firstLoaded, step);
  platform::MediationAds::ScriptShow(platform::AdShowOutcome::ClosedEarly);
  // A row refused before its video (its limit spent by an earlier run today) plays none of them.
  if (!buy("closed early")) {
    Add(lines, "ads: the row was refused before a video; the other two are not tried");
    user.info.AdFree = adFree;
    return;
  }
  StepUntil(firstLoaded, step);
  platform::MediationAds::ScriptShow(platform::AdShowOutcome::Watched);
  // The reload after this video finds no ad.
  platform::MediationAds::ScriptLoad(false);
  buy("watched");
  StepUntil([ads] { return ads->mediation()->loadState() == MediationAdsManager::LoadState::None; }, step);
  Add(lines, "ads: the first provider's next load failed; the second provider's placement is " +
                  std::string(ads->placement()->IsReady() ? "loaded" : "not loaded"));
  buy("watched");
  user.info.AdFree = adFree;
}

void PlayNetworkTime(const TimeServerLink& server, std::vector<std::string>& lines, const std::function<void()>& step) {
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr || server.port == 0) {
    Add(lines, "network time: no time server");
    return;
  }
  // The device clock to the millisecond, as the reply carries it.
  const int64_t deviceMs = platform::ticks::ToUnixMilliseconds(engine->clock().UtcNowTicks());
  const int64_t device = platform::ticks::FromUnixMilliseconds(deviceMs);
  if (server.setTime) server.setTime(deviceMs + kServerDriftMs);
  NtpClient client("127.0.0.1", server.port);
  bool answered = false;
  std::string line;
  client.GetNetworkTimeAsync(engine->dispatcher(), [&](std::optional<int64_t> ticks, const std::string& error) {
    answered = true;
    line = ticks ? "network time: " + IsoText(*ticks) + " from the loopback time server, device clock " + IsoText(device) +
                        " (" + std::to_string((*ticks - device) / platform::ticks::kPerMillisecond) + " ms ahead)"
                 : "network time: " + error;
  });
  StepUntil([&] { return answered; }, step);
  Add(lines, answered ? line : "network time: no answer");
}

std::string Purse(const Wealth& wealth) {
  std::string text;
  for (const GoodsType goods : {GoodsType::Gold, GoodsType::Gem, GoodsType::Chaos, GoodsType::Dragon, GoodsType::GoldCave,
                                GoodsType::Cow, GoodsType::Dokkebe}) {
    if (!text.empty()) text += ", ";
    text += std::string(platform::EnumToString(goods)) + " " + std::to_string(wealth.Get(goods));
  }
  return text;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(';', start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

void PlayDeveloperOptions(UserData& user, const std::string& commandText, std::vector<std::string>& lines) {
  const std::vector<std::string> commands = Split(commandText);
  platform::DeveloperConsole* console = platform::DeveloperConsole::Current();
  if (console == nullptr || DeveloperOptions::Current() == nullptr) {
    if (!commands.empty())
      Add(lines, "developer: " + std::to_string(commands.size()) +
                      " console commands refused: the developer switch is off (--developer)");
    return;
  }
  for (const platform::ConsoleEntry* entry : console->Listing()) {
    std::string line = "developer option " + std::to_string(entry->sortOrder) + ": " + entry->name + " \"" +
                       entry->displayName + "\"";
    if (entry->kind == platform::ConsoleEntryKind::Action) {
      line += ", action";
    } else {
      line += ", " + entry->type;
      if (entry->minimum && entry->maximum) {
        char range[96];
        std::snprintf(range, sizeof range, ", %.0f..%.0f by %.0f", *entry->minimum, *entry->maximum, entry->increment);
        line += range;
      }
      line += " = " + console->Get(entry->name).value_or("");
    }
    Add(lines, line);
  }
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr) return;
  Add(lines, "developer: purse before: " + Purse(hero->wealth));
  std::vector<std::string> changed;
  console->AddPropertyChangedListener([&changed](const std::string& name) { changed.push_back(name); });
  for (const std::string& command : commands) {
    const size_t equals = command.find('=');
    const bool done = equals == std::string::npos ? console->Invoke(command)
                                                  : console->Set(command.substr(0, equals), command.substr(equals + 1));
    Add(lines, "developer: " + command + (done ? " done" : " refused"));
  }
  std::string names;
  for (const std::string& name : changed) names += (names.empty() ? "" : ", ") + name;
  Add(lines, "developer: purse after: " + Purse(hero->wealth));
  Add(lines, "developer: changed " + (names.empty() ? std::string("nothing") : names) + "; HeroUltimate = " +
                  console->Get("HeroUltimate").value_or("?") + ", MaxDamage = " + console->Get("MaxDamage").value_or("?"));
}

}  // namespace

void RunAdsTimePlay(UserData& user, const std::string& developerCommands, const TimeServerLink& timeServer,
                    const std::function<void()>& step) {
  std::vector<std::string> lines;
  Add(lines, std::string("analytics: data collection ") + (platform::Analytics::collectionEnabled() ? "on" : "off"));
  PlayAds(user, lines, step);
  PlayNetworkTime(timeServer, lines, step);
  PlayDeveloperOptions(user, developerCommands, lines);
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace app
