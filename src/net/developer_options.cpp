/*
 * Offers cheats and test switches through the developer console and applies them to the running
 * game. Current creates a single options object for the present console and registers its
 * properties and actions there. Console input reaches a property's setter as text, is parsed, and
 * is stored or applied to the hero, after which OnPropertyChanged tells the listeners and the
 * console. Actions use the stored values, so an amount or goods type is set first and the action
 * run afterwards. Without a hero or hero data the cheats do nothing.
 */
#include "net/developer_options.h"

#include <limits>
#include <memory>
#include <utility>

#include "core/game_context.h"
#include "battle/characters/hero.h"
#include "battle/world/world.h"
#include "core/log_util.h"
#include "core/text_hider.h"
#include "model/player/wealth.h"
#include "model/player/hero_data.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/services/developer_console.h"

namespace {

std::unique_ptr<DeveloperOptions>& Held() {
  static std::unique_ptr<DeveloperOptions> options;
  return options;
}
// The console the options were registered in.
platform::DeveloperConsole*& RegisteredIn() {
  static platform::DeveloperConsole* console = nullptr;
  return console;
}

// Looked up at each use and not kept, because the world and its hero can be absent or replaced
// between two console calls.
Hero* CurrentHero() {
  World* world = World::CurrentWorld();
  return world != nullptr ? world->CurrentHero() : nullptr;
}

// Uses the existing text hider or creates a node carrying one on first need. Null comes back only
// when there is neither a hider nor an engine to create it in.
TextHider* Hider() {
  if (TextHider* hider = TextHider::Instance()) return hider;
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr) return nullptr;
  return engine->CreateNode("TextHider")->AddComponent<TextHider>();
}

std::string Bool(bool value) { return value ? "true" : "false"; }

// Accepts just these spellings. For anything else, such as "TRUE" or "yes", value is left as it
// was and the caller refuses the input.
bool ReadBool(const std::string& text, bool& value) {
  if (text == "true" || text == "True" || text == "1") {
    value = true;
    return true;
  }
  if (text == "false" || text == "False" || text == "0") {
    value = false;
    return true;
  }
  return false;
}

// Parses as long long and then checks T's range, so T's limits have to fit in a long long. For
// uint32_t, "-1" and "4294967296" are refused instead of wrapping round. Empty text and numbers
// too large for long long make stoll throw, which also ends as false. The target is written only
// on success.
template <class T>
bool ReadNumber(const std::string& text, T& value) {
  try {
    size_t used = 0;
    const long long number = std::stoll(text, &used);
    // stoll stops quietly at the first character it cannot use: "12x" gives 12 with used at 2 of
    // 3, and this comparison refuses it.
    if (used != text.size() || number < static_cast<long long>(std::numeric_limits<T>::min()) ||
        number > static_cast<long long>(std::numeric_limits<T>::max()))
      return false;
    value = static_cast<T>(number);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Call this to get the options; it ties their lifetime to the console. With no console the object
// is dropped, and a different console gets a new object, whose values start from their defaults.
DeveloperOptions* DeveloperOptions::Current() {
  platform::DeveloperConsole* console = platform::DeveloperConsole::Current();
  if (console == nullptr) {
    Held().reset();
    RegisteredIn() = nullptr;
    return nullptr;
  }
  if (!Held() || RegisteredIn() != console) {
    Held() = std::make_unique<DeveloperOptions>();
    // Must be set before Register, which takes its console from here and returns without
    // registering anything when it is null.
    RegisteredIn() = console;
    Held()->Register();
  }
  return Held().get();
}

void DeveloperOptions::Reset() {
  Held().reset();
  RegisteredIn() = nullptr;
  _heroUltimate = false;
  _maxDamage = false;
}

// The callbacks capture this, so the object has to stay alive for as long as the console may call
// them. Names passed to OnPropertyChanged have to match the entry names used here, since the
// console is notified by name.
void DeveloperOptions::Register() {
  platform::DeveloperConsole* console = RegisteredIn();
  if (console == nullptr) return;
  using platform::ConsoleEntry;
  using platform::ConsoleEntryKind;
  // Both helpers count this up, so properties and actions share one numbering and the sort order
  // follows the order of the calls below.
  int order = 0;
  // The bounds and the increment are only handed to the console. The setters do not check them;
  // ReadNumber checks just the range of the field's type. A setter returns false when the text
  // could not be read.
  const auto property = [&](std::string name, std::string display, std::string type, std::function<std::string()> get,
                            std::function<bool(const std::string&)> set, std::optional<double> min = std::nullopt,
                            std::optional<double> max = std::nullopt, double increment = 1.0) {
    ConsoleEntry entry;
    entry.name = std::move(name);
    entry.displayName = std::move(display);
    entry.kind = ConsoleEntryKind::Property;
    entry.type = std::move(type);
    entry.get = std::move(get);
    entry.set = std::move(set);
    entry.minimum = min;
    entry.maximum = max;
    entry.increment = increment;
    entry.sortOrder = order++;
    console->Register(std::move(entry));
  };
  const auto action = [&](std::string name, std::string display, std::function<void()> invoke) {
    ConsoleEntry entry;
    entry.name = std::move(name);
    entry.displayName = std::move(display);
    entry.kind = ConsoleEntryKind::Action;
    entry.invoke = std::move(invoke);
    entry.sortOrder = order++;
    console->Register(std::move(entry));
  };
  // Setting the value gives no experience yet; it is stored for the AddExp action to use.
  property(
      "SetExp", "Experience to add", "uint", [this] { return std::to_string(SetExp); },
      [this](const std::string& text) {
        if (!ReadNumber(text, SetExp)) return false;
        OnPropertyChanged("SetExp");
        return true;
      },
      0.0, static_cast<double>(std::numeric_limits<uint32_t>::max()), 1000.0);
  action("AddExp", "Add experience", [this] { AddExp(); });
  property(
      "HeroUltimate", "Hero undying", "bool", [this] { return Bool(HeroUltimate()); },
      [this](const std::string& text) {
        // Parsed into a local first, because the switch belongs to the hero and has to be changed
        // through the setter method. True means the text was readable, even if there was no hero
        // to apply it to.
        bool value = false;
        if (!ReadBool(text, value)) return false;
        HeroUltimate(value);
        return true;
      });
  property(
      "MaxDamage", "Hero max damage", "bool", [this] { return Bool(MaxDamage()); },
      [this](const std::string& text) {
        bool value = false;
        if (!ReadBool(text, value)) return false;
        MaxDamage(value);
        return true;
      });
  property(
      "PlayerLevel", "Player level", "int", [this] { return std::to_string(PlayerLevel); },
      [this](const std::string& text) {
        if (!ReadNumber(text, PlayerLevel)) return false;
        OnPropertyChanged("PlayerLevel");
        return true;
      },
      0.0, 9999.0, 1.0);
  action("SetPlayerLevel", "Set player level", [this] { SetPlayerLevel(); });
  action("ResetShopRecords", "Reset shop records", [this] { ResetShopRecords(); });
  property(
      "ItemKey", "Goods to add", "GoodsType", [this] { return std::string(platform::EnumToString(ItemKey)); },
      [this](const std::string& text) {
        // The name is parsed into a local, so an unknown one leaves the selected goods type
        // unchanged.
        GoodsType value = GoodsType::None;
        if (!platform::TryParseEnumName(text, value)) return false;
        ItemKey = value;
        OnPropertyChanged("ItemKey");
        return true;
      });
  action("GetItem200", "Add 200", [this] { GetItem200(); });
  action("GetItemMillion", "Add 1,000,000", [this] { GetItemMillion(); });
  action("GetItemHundredTrillion", "Add 100,000,000,000,000", [this] { GetItemHundredTrillion(); });
  action("AddDungeonTickets100", "Add 100 dungeon tickets", [this] { AddDungeonTickets100(); });
  action("HideAllText", "Hide all text", [this] { HideAllText(); });
  action("RestoreAllText", "Restore all text", [this] { RestoreAllText(); });
}

// Runs over a copy of the handler list, so a handler can add or remove handlers without disturbing
// the loop. The console is told last, after the handlers.
void DeveloperOptions::OnPropertyChanged(const std::string& name) {
  const std::vector<PropertyChangedHandler> handlers = PropertyChanged;
  for (const PropertyChangedHandler& handler : handlers)
    if (handler) handler(name);
  if (platform::DeveloperConsole* console = RegisteredIn()) console->RaisePropertyChanged(name);
}

void DeveloperOptions::AddExp() {
  if (Hero* hero = CurrentHero()) hero->AddExp(SetExp, false);
}

// Answers from the hero itself and not from the stored flag, so the console shows the state in
// force; without a hero it is false.
bool DeveloperOptions::HeroUltimate() const {
  const Hero* hero = CurrentHero();
  return hero != nullptr && hero->IsUltimate();
}

// Without a hero nothing is stored and nobody is notified. The hero is changed before the
// notification, so a listener that reads the property back gets the new value.
void DeveloperOptions::HeroUltimate(bool value) {
  Hero* hero = CurrentHero();
  if (hero == nullptr) return;
  _heroUltimate = value;
  hero->SetUltimate(value);
  OnPropertyChanged("HeroUltimate");
}

bool DeveloperOptions::MaxDamage() const {
  const Hero* hero = CurrentHero();
  return hero != nullptr && hero->IsMaxDamage();
}

// Follows the same order as HeroUltimate: find the hero, store, apply, then notify.
void DeveloperOptions::MaxDamage(bool value) {
  Hero* hero = CurrentHero();
  if (hero == nullptr) return;
  _maxDamage = value;
  hero->SetMaxDamage(value);
  OnPropertyChanged("MaxDamage");
}

void DeveloperOptions::SetPlayerLevel() {
  // The hero's level setter changes nothing; the option is kept as it was given.
  if (Hero* hero = CurrentHero()) hero->SetLevel(PlayerLevel);
}

void DeveloperOptions::ResetShopRecords() {
  if (HeroData* hero = GameContext::GetCurrentHeroData()) hero->purchaseInfo.Reset();
}

// Adds to whichever goods type ItemKey holds at that moment; the three fixed-amount actions differ
// only in the amount they pass.
void DeveloperOptions::AddGoods(int64_t amount) {
  if (HeroData* hero = GameContext::GetCurrentHeroData()) hero->wealth.Add(ItemKey, amount);
}

void DeveloperOptions::GetItem200() { AddGoods(GOODS_200); }
void DeveloperOptions::GetItemMillion() { AddGoods(GOODS_MILLION); }
void DeveloperOptions::GetItemHundredTrillion() { AddGoods(GOODS_HUNDRED_TRILLION); }

void DeveloperOptions::AddDungeonTickets100() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  // The ticket types are listed here and do not depend on ItemKey. A new dungeon's ticket has to
  // be added to this list to be included.
  for (const GoodsType ticket : {GoodsType::Chaos, GoodsType::Dragon, GoodsType::GoldCave, GoodsType::Cow, GoodsType::Dokkebe})
    hero->wealth.Add(ticket, DUNGEON_TICKETS);
}

void DeveloperOptions::HideAllText() {
  if (TextHider* hider = Hider()) hider->HideAllText();
}

// Goes through Hider as well, so it works on the same instance that hid the texts as long as that
// one is still registered.
void DeveloperOptions::RestoreAllText() {
  if (TextHider* hider = Hider()) hider->RestoreAllText();
}
