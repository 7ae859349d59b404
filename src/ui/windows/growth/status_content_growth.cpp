/*
 * Lets the player place stat points on a preview hero, addStatData, and then saves them, drops
 * them or buys a full reset. Awake collects the parts and init supplies the player's data; Refresh
 * then copies the hero into the preview and reads the free points into remainStatPoint. OnClickAdd
 * moves points from that counter into the preview and redraws, leaving the hero untouched. Saving
 * and resetting both write the hero's stats first, then send the save, and OnSaved ends in
 * Refresh, which makes preview and hero equal again.
 */
#include "ui/windows/growth/status_content_growth.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/wealth.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/character_stat.h"
#include "net/log_extension.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/growth/ui_character_stat.h"
#include "ui/windows/growth/ui_stat_add_button.h"
#include "ui/windows/growth/ui_stat_figure.h"

namespace {

constexpr StatType BASIC_STATS[] = {StatType::Strength, StatType::Constitution, StatType::Wisdom,
                                    StatType::Dexterity, StatType::Will, StatType::Luck};
// Indexed by the position of a multiplier toggle in listToggle, so the order here has to match the
// order of the toggles in the scene: the third toggle gives 100.
constexpr int32_t RATIOS[] = {1, 10, 100, 1000};

// An empty path searches from root itself. A path that leads nowhere gives an empty list, so the
// loops over the result simply do nothing.
template <class T>
std::vector<T*> ComponentsBelow(const platform::SceneNode* root, const std::string& path) {
  const platform::SceneNode* at = path.empty() ? root : UI::FindNode(root, path);
  return at != nullptr ? at->GetComponentsInChildren<T>(true) : std::vector<T*>{};
}

void SetActive(platform::Button* button, bool active) {
  if (button != nullptr && button->node() != nullptr) button->node()->SetActive(active);
}

}  // namespace

StatusContentGrowth::StatusContentGrowth()
    : addStatData(std::make_unique<HeroData>()), currentRuntimeStat(std::make_unique<CharacterRuntimeStat>()) {}

// A copy takes the template values only. It gets a preview and a runtime stat of its own, and its
// part pointers, row table and player data start empty, so it needs its own Awake and init before
// it can show anything.
StatusContentGrowth::StatusContentGrowth(const StatusContentGrowth& other)
    : StatusContent(other),
      statPointLabelPath(other.statPointLabelPath),
      uiResetAllStatPricePath(other.uiResetAllStatPricePath),
      saveButtonGroupPath(other.saveButtonGroupPath),
      btnSaveAddStatusPath(other.btnSaveAddStatusPath),
      btnCancelAddStatusPath(other.btnCancelAddStatusPath),
      figuresPath(other.figuresPath),
      addButtonsPath(other.addButtonsPath),
      detailLabelLeftRootPath(other.detailLabelLeftRootPath),
      detailLabelRightRootPath(other.detailLabelRightRootPath),
      ratioTogglesPath(other.ratioTogglesPath),
      leftStats(other.leftStats),
      rightStats(other.rightStats),
      addStatData(std::make_unique<HeroData>()),
      currentRuntimeStat(std::make_unique<CharacterRuntimeStat>()) {}

// Defined here because the header only declares HeroData and CharacterRuntimeStat; the unique_ptr
// members need the complete types to delete them.
StatusContentGrowth::~StatusContentGrowth() = default;

// Has to run before init, which pairs the display types with the rows collected here. The price,
// the point label and the save and cancel buttons are each tested for null where they are used, so
// a template may lack them.
void StatusContentGrowth::Awake() {
  platform::SceneNode* own = node();
  statPointLabel = UI::FindPart<platform::Label>(own, statPointLabelPath);
  uiResetAllStatPrice = UI::FindPart<UIWealthCost>(own, uiResetAllStatPricePath);
  saveButtonGroup = UI::FindNode(own, saveButtonGroupPath);
  btnSaveAddStatus = UI::FindPart<platform::Button>(own, btnSaveAddStatusPath);
  btnCancelAddStatus = UI::FindPart<platform::Button>(own, btnCancelAddStatusPath);
  listStatFigure = ComponentsBelow<UIStatFigure>(own, figuresPath);
  statAddButtons = ComponentsBelow<UIStatAddButton>(own, addButtonsPath);
  leftListUiStatDesc = ComponentsBelow<UICharacterStat>(own, detailLabelLeftRootPath);
  rightListUiStatDesc = ComponentsBelow<UICharacterStat>(own, detailLabelRightRootPath);
  listToggle = ComponentsBelow<platform::Toggle>(own, ratioTogglesPath);
  // The multiplier toggles join their parent's group, so that the one tapped switches the others off.
  if (platform::SceneNode* ratios = UI::FindNode(own, ratioTogglesPath))
    if (auto* group = ratios->GetComponent<platform::ToggleGroup>())
      for (platform::Toggle* toggle : listToggle) toggle->SetGroup(group);

  // The callbacks hold a reference they must resolve on each call rather than a bare this, so a
  // tap that arrives after the page is gone does nothing.
  const platform::ObjectRef<StatusContentGrowth> self(this);
  for (UIStatAddButton* button : statAddButtons)
    button->Set([self](StatType statType, int32_t count) {
      if (StatusContentGrowth* page = self.Get()) page->OnClickAdd(statType, count);
    });
  for (platform::Toggle* toggle : listToggle)
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (StatusContentGrowth* page = self.Get()) page->onTab(isOn);
    });
}

// The player's data is not owned here. Once the pointer is cleared Hero() gives nullptr, and a
// late call to Refresh or a click handler returns early.
void StatusContentGrowth::OnDestroy() { userData = nullptr; }

// Asked anew on each call instead of being kept, so the page follows a change of the current hero.
// It is nullptr before init, which is why the callers test it.
HeroData* StatusContentGrowth::Hero() const { return userData != nullptr ? userData->CurrentHero() : nullptr; }

// A linear search, since the table is a vector that keeps the order of the columns. FillColumn
// also uses it to detect duplicates, over both columns at once.
UICharacterStat* StatusContentGrowth::DetailRow(StatDisplayType type) const {
  if (!statDetailLabelTable) return nullptr;
  for (const auto& [shown, row] : *statDetailLabelTable)
    if (shown == type) return row;
  return nullptr;
}

// May be called repeatedly: later calls only replace the player's data, and the rows keep the
// types they got the first time.
void StatusContentGrowth::init(UserData* data) {
  userData = data;
  if (statDetailLabelTable) return;
  // The table must exist before FillColumn runs, because that appends to it and looks for
  // duplicates in it.
  statDetailLabelTable.emplace();
  statDetailLabelTable->reserve(leftStats.size() + rightStats.size());
  FillColumn(leftStats, leftListUiStatDesc, "left");
  FillColumn(rightStats, rightListUiStatDesc, "right");
}

void StatusContentGrowth::FillColumn(const std::vector<StatDisplayType>& types, const std::vector<UICharacterStat*>& rows,
                                     const char* side) {
  // All rows start hidden and only those that receive a type are shown again, so surplus rows of
  // the template stay out of sight.
  for (UICharacterStat* row : rows)
    if (row->node() != nullptr) row->node()->SetActive(false);
  size_t index = 0;
  for (StatDisplayType type : types) {
    // Fewer rows than types: the rest cannot be shown.
    if (index >= rows.size()) {
      LogUtil::LogError(std::string("StatusContentGrowth: no ") + side + " row for " + platform::EnumToString(type));
      continue;
    }
    UICharacterStat* row = rows[index];
    row->statType = type;
    // A type already in the table is skipped without advancing index, so the next type reuses this
    // row and no gap appears. With types A, A, B and two rows, A takes row 0, the second A is
    // logged, and B takes row 1. A type listed on the left is refused on the right as well.
    if (DetailRow(type) != nullptr) {
      LogUtil::LogError(core::Format("키 중복으로 추가 실패[{0}]", platform::EnumToString(type)));
      continue;
    }
    statDetailLabelTable->emplace_back(type, row);
    if (row->node() != nullptr) row->node()->SetActive(true);
    ++index;
  }
}

// Also serves as the cancel action: reading the points and stats from the hero again discards
// whatever was added to the preview.
void StatusContentGrowth::Refresh() {
  HeroData* hero = Hero();
  if (hero == nullptr) return;
  remainStatPoint = hero->GetStatPoint();
  UI::UIManager::SendEventNewMark(NewMarkType::BottomStatusGrowth, remainStatPoint > 0);
  // The preview must match the hero before RefreshRemainPoint compares the two; otherwise the save
  // and cancel buttons would show with nothing pending.
  hero->CopyTo(*addStatData);
  hero->stat.CopyTo(addStatData->stat);
  if (uiResetAllStatPrice != nullptr)
    uiResetAllStatPrice->Refresh(GoodsType::Gem, static_cast<int32_t>(ResetStatGemPrice()), nullptr,
                                 UIWealthCost::ValueFormatType::Comma);
  RefreshRemainPoint();
  RefreshStatValue();
  RefreshStatDescriptionAll();
}

// The two buttons depend on a comparison of the stats, not on the point counter, so they appear
// with the first point added and go away once preview and hero agree.
void StatusContentGrowth::RefreshRemainPoint() {
  const HeroData* hero = Hero();
  const bool pending = hero != nullptr && !addStatData->stat.Equals(hero->stat);
  SetActive(btnSaveAddStatus, pending);
  SetActive(btnCancelAddStatus, pending);
  if (statPointLabel != nullptr) statPointLabel->SetText(std::to_string(remainStatPoint));
}

// Redraws the numbers beside the add buttons from three sources: the hero's basic stat, the hero's
// runtime stat and the preview.
void StatusContentGrowth::RefreshStatValue() {
  for (UIStatFigure* figure : listStatFigure)
    if (figure->statType != StatType::None) figure->Refresh();
  const HeroData* hero = Hero();
  if (hero == nullptr) return;
  for (UIStatAddButton* button : statAddButtons) {
    const StatType t = button->statType;
    const double current = hero->stat.GetBasicStat(t);
    // The bonus is what the runtime stat adds to the basic one, rounded down. With a basic stat of
    // 100, a runtime value of 112.7 and a preview of 105, the bonus is 12 and the button gets 112,
    // 5 and 12.
    const int32_t bonus = MathHelper::FloorToInt(hero->RuntimeStat.Get(t) - current);
    button->Refresh(current + bonus, addStatData->stat.GetBasicStat(t) - current, bonus);
  }
}

// Works out both sides of the comparison in the detail rows: the runtime stats the preview would
// give and those the hero has now.
void StatusContentGrowth::RefreshStatDescriptionAll() {
  HeroData* hero = Hero();
  if (hero == nullptr) return;
  addStatData->RuntimeStat.Refresh(addStatData.get(), nullptr);
  // The hero's side is recalculated in the page's own copy, so drawing the rows does not overwrite
  // the hero's RuntimeStat.
  hero->RuntimeStat.CopyTo(*currentRuntimeStat);
  currentRuntimeStat->Refresh(hero, nullptr);
  if (!statDetailLabelTable) return;
  for (const auto& [type, row] : *statDetailLabelTable) row->Refresh(addStatData.get(), *currentRuntimeStat);
}

// Falls back to 0 when no toggle is on, which onTab turns into the multiplier 1.
int32_t StatusContentGrowth::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int32_t>(i);
  return 0;
}

// Changing the multiplier makes one toggle report off and another on; only the latter matters. An
// index beyond RATIOS keeps the multiplier chosen before.
void StatusContentGrowth::onTab(bool isOn) {
  if (!isOn) return;
  const int32_t index = GetEnableIndex();
  if (index >= 0 && index < static_cast<int32_t>(std::size(RATIOS))) addRatio = RATIOS[index];
}

void StatusContentGrowth::OnClickAdd(StatType statType, int32_t count) {
  if (remainStatPoint < 1) {
    UIAlert::Pop("not_enough_lvp");
    return;
  }
  // Multiplied in 64 bits, since the product of two int32 values may not fit in one. The cap then
  // spends what is left instead of refusing: with multiplier 100, count 1 and 37 points free, 37
  // are added and the counter drops to 0.
  int64_t amount = static_cast<int64_t>(addRatio) * static_cast<int64_t>(count);
  if (amount >= remainStatPoint) amount = remainStatPoint;
  remainStatPoint -= amount;
  addStatData->stat.SetBasicStat(statType, addStatData->stat.GetBasicStat(statType) + static_cast<double>(amount));
  RefreshRemainPoint();
  RefreshStatValue();
  RefreshStatDescriptionAll();
}

// Here a is the state before and b the state after. Without a network manager nothing is marked,
// but the quest event is still raised and the result still tells whether a stat differs.
bool StatusContentGrowth::CheckSaveStatTypes(const CharacterStat& a, const CharacterStat& b) {
  static constexpr struct {
    UserSheetType sheet;
    StatType stat;
  } ORDER[] = {{UserSheetType::str, StatType::Strength},  {UserSheetType::con, StatType::Constitution},
               {UserSheetType::dex, StatType::Dexterity}, {UserSheetType::wis, StatType::Wisdom},
               {UserSheetType::wil, StatType::Will},      {UserSheetType::luc, StatType::Luck}};
  NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  bool changed = false;
  StatType lastStat = StatType::None;
  double lastIncrease = 0.0;
  for (const auto& entry : ORDER) {
    const double before = a.GetBasicStat(entry.stat);
    const double after = b.GetBasicStat(entry.stat);
    if (before == after) continue;
    changed = true;
    if (network != nullptr) network->AddSaveDataType({entry.sheet});
    // Overwritten by each changed stat, so the quest event gets a single stat with its own
    // increase: 5 points on Strength and 3 on Luck report Luck with 3.
    lastStat = entry.stat;
    lastIncrease = after - before;
  }
  if (!changed) return false;
  if (HeroData* hero = Hero();
      hero != nullptr && hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Growth_StatUp,
                                                                static_cast<int32_t>(lastStat),
                                                                static_cast<int32_t>(lastIncrease)) &&
      network != nullptr)
    network->AddSaveDataType({SaveType::guideQuest});
  return true;
}

// Every check comes before the first change: with no hero, no network manager, nothing pending or
// a negative remainder, the hero's stats are left as they are.
void StatusContentGrowth::OnClickSave() {
  HeroData* hero = Hero();
  NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  if (hero == nullptr || network == nullptr) return;
  if (addStatData->stat.Equals(hero->stat)) return;
  if (remainStatPoint < 0) {
    StringManager* strings = StringManager::Instance();
    UI::UIManager::ShowNoticePopup("", strings->GetText("error_request_fail", false, {""}), strings->GetText("confirm2"),
                                   "", nullptr);
    return;
  }
  // This and the log records compare the hero with the preview, so both have to come before the
  // copy below, after which the two are equal.
  if (!CheckSaveStatTypes(hero->stat, addStatData->stat)) return;
  std::vector<LogGoodsData> records = LogExtension::Log_AddStats(hero->stat, addStatData->stat);
  const int64_t prev = hero->GetStatPoint();
  // The record reads before, change, after: going from 50 free points to 20 is written as 50, -30,
  // 20.
  records.emplace_back("LvP", prev, remainStatPoint - prev, remainStatPoint);
  addStatData->stat.CopyTo(hero->stat);
  const platform::ObjectRef<StatusContentGrowth> self(this);
  network->ApplyToHeroStatDataAndSave([self, records](NetworkRequestResult result, const std::string&) {
    if (StatusContentGrowth* page = self.Get()) page->OnSaved(result == NetworkRequestResult::Success, records, "");
  });
}

// Shared end of saving and resetting; sub tells the two apart in the log and is empty for a plain
// save.
void StatusContentGrowth::OnSaved(bool saved, const std::vector<LogGoodsData>& records, const std::string& sub) {
  if (NetworkManager::HasInstance()) {
    const int64_t now = NetworkManager::ServerTime();
    NetworkManager::Instance()->RequestGameLog("캐릭터 성장", records, now, now, sub);
  }
  Refresh();
  // The change stands in the hero and stays marked for the next save.
  if (!saved) UIAlert::Pop("error_request_fail", false, "", {"stat"});
}

// The price grows with the points spent up to a ceiling. If a point cost 2 gems and the ceiling
// were 1000, 300 points would cost 600 and 800 points 1000. Without a hero it is 0.
double StatusContentGrowth::ResetStatGemPrice() const {
  const HeroData* hero = Hero();
  if (hero == nullptr) return 0.0;
  const int64_t price = std::min<int64_t>(hero->stat.GetTotalSum() * ConstantDataTable::CharacterStatusResetCost(),
                                          ConstantDataTable::CharacterStatusResetCostMax());
  return static_cast<double>(price);
}

// Only checks and asks; gems and stats are not touched until OnConfirmResetStatAll gets the
// answer.
void StatusContentGrowth::OnClickRestAllStat() {
  HeroData* hero = Hero();
  if (hero == nullptr) return;
  if (hero->stat.GetTotalSum() < 1) {
    UIAlert::Pop("dontneedstatusreset");
    return;
  }
  const auto price = static_cast<int32_t>(ResetStatGemPrice());
  if (!hero->wealth.Enough(GoodsType::Gem, price)) {
    UIAlert::NotEnoughPop(GoodsType::Gem);
    return;
  }
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[GoodsType::Gem] = price;
  const platform::ObjectRef<StatusContentGrowth> self(this);
  UIConsumeConfirmPopup::Show(SpendListInfo(StringManager::Instance()->GetText("status_reset_message"), spend),
                              [self](bool confirm, std::shared_ptr<SpendListInfo::Spend> goods) {
                                if (StatusContentGrowth* page = self.Get()) page->OnConfirmResetStatAll(confirm, std::move(goods));
                              });
}

void StatusContentGrowth::OnConfirmResetStatAll(bool confirm, std::shared_ptr<SpendListInfo::Spend> dicInfoForSpend) {
  if (!confirm) {
    UIAlert::Pop("msg_cancel");
    return;
  }
  HeroData* hero = Hero();
  NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  if (hero == nullptr || network == nullptr || dicInfoForSpend == nullptr) return;
  // The price comes from the goods the popup hands back and is not calculated again. The balance
  // is tested a second time because it may have changed while the popup was open.
  const auto found = dicInfoForSpend->find(GoodsType::Gem);
  const int64_t price = found != dicInfoForSpend->end() ? found->second : 0;
  if (!hero->wealth.Enough(GoodsType::Gem, price)) {
    UIAlert::NotEnoughPop(GoodsType::Gem);
    return;
  }
  const int64_t remain = hero->wealth.Consume(GoodsType::Gem, price);
  network->AddSaveDataType({GoodsType::Gem});
  UI::UIManager::SendWealthChangeEvent(GoodsType::Gem, -price, remain);
  std::vector<LogGoodsData> records;
  // Consume returns the balance left, so the earlier one is rebuilt by adding the price: 700 left
  // after paying 300 is logged as 1000, -300, 700.
  records.emplace_back("젬", remain + price, -price, remain);
  // The old stats are kept aside because Reset wipes them and the log needs both states.
  CharacterStat old;
  hero->stat.CopyTo(old);
  hero->stat.Reset();
  network->AddSaveDataType({UserSheetType::str, UserSheetType::con, UserSheetType::wis, UserSheetType::dex,
                            UserSheetType::wil, UserSheetType::luc});
  for (LogGoodsData& record : LogExtension::Log_AddStats(old, hero->stat)) records.push_back(std::move(record));
  // Read after Reset so that it includes the points given back, while remainStatPoint still holds
  // the count shown before; OnSaved brings it up to date through Refresh.
  const int64_t now = hero->GetStatPoint();
  records.emplace_back("LvP", remainStatPoint, now - remainStatPoint, now);
  const platform::ObjectRef<StatusContentGrowth> self(this);
  network->ApplyToHeroStatDataAndSave([self, records](NetworkRequestResult result, const std::string&) {
    if (StatusContentGrowth* page = self.Get())
      page->OnSaved(result == NetworkRequestResult::Success, records, "성장 초기화");
  });
}
