// The growth page: adds to the preview by tap, hold and multiplier, save and its log, the
// negative-points guard, the reset for gems, the detail rows and a failed save.
#include "ui/windows/growth/status_content_growth.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/constant_data.h"
#include "data/guide_quest_data.h"
#include "data/table_manager.h"
#include "model/items/item_extension.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/growth/status_fixture.h"
#include "ui/windows/growth/status_window.h"
#include "ui/windows/growth/ui_character_stat.h"
#include "ui/windows/growth/ui_stat_add_button.h"

namespace {

using status_test::StatusTest;
using Display = UIStatDescription::StatDisplayType;

class StatusGrowthTest : public StatusTest {
 protected:
  static UIConsumeConfirmPopup* Confirm() {
    auto* popup = UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>();
    return popup != nullptr && popup->IsActive() ? popup : nullptr;
  }
  // Runs frames until the spend confirmation shows.
  UIConsumeConfirmPopup* WaitConfirm() {
    for (int i = 0; i < 60 && Confirm() == nullptr; ++i) Frames(1);
    return Confirm();
  }
  std::string LastToast() const {
    const auto toasts = Toasts();
    return toasts.empty() ? "<none>" : toasts.back();
  }
  // The record of that code in a stored log, or null.
  static const battle_scene_test::json* Record(const battle_scene_test::json& log, const std::string& code) {
    for (const auto& record : log["record"])
      if (record["code"] == code) return &record;
    return nullptr;
  }
};

// One add with the multiplier cut to the free points; none free only toasts.
TEST_F(StatusGrowthTest, AnAddTakesTheMultiplierCutToTheFreePoints) {
  struct Case {
    const char* name;
    int64_t free;
    int ratioIndex;
    double strengthAdded;
    int64_t remain;
    bool toasts;
  };
  const std::vector<Case> cases = {
      {"x100 with 37 free", 37, 2, 37, 0, false},
      {"x10 with 37 free", 37, 1, 10, 27, false},
      {"x1000 with 300 free", 300, 3, 300, 0, false},
      {"none free", 0, 2, 0, 0, true},
      {"fewer than none", -20, 0, 0, -20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetFreePoints(c.free);
    const double spent = hero().stat.str;
    StatusContentGrowth* page = OpenGrowth();
    ASSERT_NE(page, nullptr);
    PickRatio(page, c.ratioIndex);
    Tap(page, StatType::Strength);
    EXPECT_EQ(page->Preview().stat.str - spent, c.strengthAdded);
    EXPECT_EQ(page->RemainStatPoint(), c.remain);
    EXPECT_EQ(Text(page->statPointLabel), std::to_string(c.remain));
    EXPECT_EQ(hero().stat.str, spent);
    EXPECT_EQ(LastToast() == "Not enough level points.", c.toasts);
    EXPECT_EQ(Shown(page->btnSaveAddStatus->node()), !c.toasts);
    Window()->OnClickClose();
    Frames(2);
  }
}

// A tap adds on release; a hold adds nothing in its first second, then by repeats rising from
// 4.4 a second (5 by 2 s, 11 by 3 s of 1/16 s frames) and nothing on release; a press dragged off
// adds nothing.
TEST_F(StatusGrowthTest, TapHoldAndDragOff) {
  StatusContentGrowth* page = OpenGrowth();
  UIStatAddButton* luck = AddButton(page, StatType::Luck);
  ASSERT_NE(luck, nullptr);
  constexpr float kFrame = 1.0f / 16.0f;
  luck->OnPointerDown();
  Frames(4, kFrame);
  EXPECT_EQ(page->Preview().stat.luc, 0.0) << "a tap adds on release";
  luck->OnPointerUp();
  EXPECT_EQ(page->Preview().stat.luc, 1.0);

  luck->OnPointerDown();
  Frames(16, kFrame);
  EXPECT_EQ(page->Preview().stat.luc, 1.0) << "nothing in the first second";
  Frames(16, kFrame);
  EXPECT_EQ(page->Preview().stat.luc, 1.0 + 5.0) << "at 2 s";
  Frames(16, kFrame);
  EXPECT_EQ(page->Preview().stat.luc, 1.0 + 11.0) << "at 3 s";
  luck->OnPointerUp();
  Frames(2, kFrame);
  EXPECT_EQ(page->Preview().stat.luc, 12.0) << "a hold's release adds nothing more";
  EXPECT_EQ(Text(luck->addValueLabel), "(+12)");

  luck->OnPointerDown();
  Frames(3, kFrame);
  luck->OnPointerExt();
  luck->OnPointerUp();
  Frames(40, kFrame);
  EXPECT_EQ(page->Preview().stat.luc, 12.0) << "dragged off";
  EXPECT_EQ(page->RemainStatPoint(), 300 - 12);

  // A press whose page goes off screen (a tab switch) ends without a release.
  luck->OnPointerDown();
  Window()->Refresh(std::any(int32_t{0}));
  Frames(48, kFrame);
  EXPECT_EQ(page->Preview().stat.luc, 0.0);
  EXPECT_FALSE(luck->IsDown());
}

TEST_F(StatusGrowthTest, CancelDropsThePendingAdds) {
  StatusContentGrowth* page = OpenGrowth();
  PickRatio(page, 1);
  Tap(page, StatType::Wisdom);
  ASSERT_EQ(page->Preview().stat.wis, 10.0);
  page->OnClickResetAddPoint();
  EXPECT_EQ(page->Preview().stat.wis, 0.0);
  EXPECT_EQ(page->RemainStatPoint(), 300);
  EXPECT_FALSE(Shown(page->btnSaveAddStatus->node()));
  EXPECT_FALSE(Shown(page->btnCancelAddStatus->node()));
  EXPECT_EQ(page->AddRatio(), 10) << "the multiplier stays";
}

TEST_F(StatusGrowthTest, SavingWithoutADifferenceSendsNothing) {
  StatusContentGrowth* page = OpenGrowth();
  page->OnClickSave();
  Frames(30);
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(server->GameLogs().empty());
}

// Str and Luc raised: both saved into the hero and marked, one "캐릭터 성장" log with their
// records and the points.
TEST_F(StatusGrowthTest, SavingStrengthAndLuckMovesThemIntoTheHeroAndLogsThem) {
  // A held guide step of stat growth for any stat (sample step 1002 turned into one for the case)
  // shows which stat and increase the save reported.
  using ZELRA::Data::GuideQuestType;
  ZELRA::Data::GuideQuestData* step = nullptr;
  for (const auto& entry : TableManager::Instance()->GetTable<ZELRA::Data::GuideQuestDataTable>()->Entries())
    if (entry.row->id == 1002) step = entry.row.get();
  ASSERT_NE(step, nullptr);
  const ZELRA::Data::GuideQuestData kept = *step;
  struct Restore {
    ZELRA::Data::GuideQuestData* row;
    ZELRA::Data::GuideQuestData value;
    ~Restore() { *row = value; }
  } restore{step, kept};
  step->quest_type = GuideQuestType::Growth_StatUp;
  step->quest_type_sub = 0;
  step->quest_value = 1000;
  HeroGuideQuestInfo* group = hero().guideQuestInfo.GetGuideQuestInfo(step->group_id);
  ASSERT_NE(group, nullptr);
  group->FindProgressInfo(1002)->progressValue = 0;

  StatusContentGrowth* page = OpenGrowth();
  PickRatio(page, 1);
  Tap(page, StatType::Strength);
  PickRatio(page, 0);
  Tap(page, StatType::Luck);
  Tap(page, StatType::Luck);
  page->OnClickSave();
  EXPECT_EQ(hero().stat.str, 10.0);
  EXPECT_EQ(hero().stat.luc, 2.0);
  EXPECT_EQ(hero().GetStatPoint(), 288);
  RunUntilSaved(1);
  ASSERT_EQ(saved.size(), 1u);
  const std::string body = saved[0].dump();
  EXPECT_NE(body.find("\"str\""), std::string::npos) << body;
  EXPECT_NE(body.find("\"luc\""), std::string::npos) << body;
  EXPECT_NE(body.find("\"guideQuest\""), std::string::npos) << body;
  EXPECT_EQ(group->FindProgressInfo(1002)->progressValue, 2) << "only Luck, the last raised, with its increase";
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "캐릭터 성장");
  EXPECT_FALSE(logs[0].body.contains("subcontent"));
  ASSERT_EQ(logs[0].body["record"].size(), 3u);
  // The stats' log names: str "힘", luc "운".
  const auto* str = Record(logs[0].body, "힘");
  const auto* luc = Record(logs[0].body, "운");
  const auto* points = Record(logs[0].body, "LvP");
  ASSERT_TRUE(str && luc && points);
  EXPECT_EQ((*str)["incDecQty"], "10");
  EXPECT_EQ((*luc)["nowQty"], "2");
  EXPECT_EQ((*points)["prevQty"], "300");
  EXPECT_EQ((*points)["incDecQty"], "-12");
  EXPECT_EQ((*points)["nowQty"], "288");
  Frames(2);
  EXPECT_FALSE(Shown(page->btnSaveAddStatus->node())) << "the page redrew from the hero";
  EXPECT_EQ(Text(page->statPointLabel), "288");
}

// A save whose reply fails still logs and redraws, tells the player, and the change stands marked.
TEST_F(StatusGrowthTest, AFailedSaveToastsAndTheChangeStands) {
  StatusContentGrowth* page = OpenGrowth();
  Tap(page, StatType::Dexterity);
  saveError = "cloud down";
  page->OnClickSave();
  RunUntilSaved(1);
  Frames(4);
  EXPECT_EQ(hero().stat.dex, 1.0);
  EXPECT_EQ(LastToast(), "The request failed. (stat)");
  EXPECT_EQ(Logs(1).size(), 1u);
  EXPECT_TRUE(net->HasChangeData()) << "marked for the next save";
  EXPECT_EQ(Text(page->statPointLabel), "299");
}

// The hero holds more points than its level gives: a pending change is refused with the notice.
TEST_F(StatusGrowthTest, SavingWithNegativePointsShowsTheNoticeAndChangesNothing) {
  SetFreePoints(-100);
  StatusContentGrowth* page = OpenGrowth();
  ASSERT_EQ(page->RemainStatPoint(), -100);
  // Another part of the game lowered the stat after the page was drawn: preview and hero differ.
  hero().stat.str -= 1;
  page->OnClickSave();
  Frames(2);
  const auto& notice = UI::UIManager::noticePopup();
  ASSERT_TRUE(notice.has_value());
  EXPECT_TRUE(notice->title.empty());
  EXPECT_EQ(notice->desc, "The request failed. ()");
  EXPECT_FALSE(notice->txtBtnOk.empty());
  EXPECT_EQ(hero().stat.str, 104.0);
  EXPECT_TRUE(saved.empty());
  UI::UIManager::CloseNoticePopup();
}

// The reset: nothing spent toasts; a price past the cap costs the cap; gems spent while the
// confirmation was open refuse it; a declined confirmation toasts the cancel.
TEST_F(StatusGrowthTest, ResetGuardsPriceAndRefusals) {
  const int64_t cap = ConstantDataTable::CharacterStatusResetCostMax();
  {
    SCOPED_TRACE("nothing spent");
    StatusContentGrowth* page = OpenGrowth();
    page->OnClickRestAllStat();
    Frames(4);
    EXPECT_EQ(Confirm(), nullptr);
    EXPECT_EQ(LastToast(), "No stat points have been spent.");
    Window()->OnClickClose();
    Frames(2);
  }
  hero().stat.str = 150;
  hero().stat.luc = 50;
  ASSERT_GT(200 * ConstantDataTable::CharacterStatusResetCost(), cap);
  hero().wealth.Set(GoodsType::Gem, cap + 5);
  StatusContentGrowth* page = OpenGrowth();
  EXPECT_EQ(page->ResetStatGemPrice(), static_cast<double>(cap));
  {
    SCOPED_TRACE("declined");
    page->OnClickRestAllStat();
    ASSERT_NE(WaitConfirm(), nullptr);
    Confirm()->OnClickClose();
    Frames(2);
    EXPECT_EQ(LastToast(), "Cancelled.");
    EXPECT_EQ(hero().stat.str, 150.0);
  }
  {
    SCOPED_TRACE("gems spent meanwhile");
    page->OnClickRestAllStat();
    ASSERT_NE(WaitConfirm(), nullptr);
    hero().wealth.Set(GoodsType::Gem, cap - 1);
    Confirm()->OnBtnConfirm();
    Frames(2);
    EXPECT_EQ(hero().stat.str, 150.0);
    EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), cap - 1);
    EXPECT_TRUE(saved.empty());
  }
  hero().wealth.Set(GoodsType::Gem, 1000);
  page->OnClickRestAllStat();
  Frames(4);
  EXPECT_EQ(Confirm(), nullptr) << "short of the price before asking";
}

// A confirmed reset pays the capped price, returns every point and logs the gems, the stats and
// the points under "성장 초기화"; pending adds count in the points' start.
TEST_F(StatusGrowthTest, AConfirmedResetReturnsEveryPointAndLogsIt) {
  hero().stat.str = 8;
  hero().stat.con = 2;
  const int64_t price = 10 * ConstantDataTable::CharacterStatusResetCost();
  ASSERT_LT(price, ConstantDataTable::CharacterStatusResetCostMax());
  StatusContentGrowth* page = OpenGrowth();
  Tap(page, StatType::Will);
  page->OnClickRestAllStat();
  ASSERT_NE(WaitConfirm(), nullptr);
  Confirm()->OnBtnConfirm();
  Frames(1);
  EXPECT_EQ(hero().stat.str, 0.0);
  EXPECT_EQ(hero().stat.con, 0.0);
  EXPECT_EQ(hero().GetStatPoint(), 300);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000 - price);
  RunUntilSaved(1);
  ASSERT_EQ(saved.size(), 1u);
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "캐릭터 성장");
  EXPECT_EQ(logs[0].body["subcontent"], "성장 초기화");
  const auto& records = logs[0].body["record"];
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0]["code"], "젬");
  EXPECT_EQ(records[0]["prevQty"], "1000");
  EXPECT_EQ(records[0]["incDecQty"], std::to_string(-price));
  EXPECT_EQ(records[1]["code"], "힘");
  EXPECT_EQ(records[1]["nowQty"], "0");
  EXPECT_EQ(records[2]["code"], "건강");
  EXPECT_EQ(records[3]["code"], "LvP");
  EXPECT_EQ(records[3]["prevQty"], "289") << "the page's points, lowered by the pending add";
  EXPECT_EQ(records[3]["incDecQty"], "11");
  EXPECT_EQ(records[3]["nowQty"], "300");
  Frames(2);
  EXPECT_EQ(page->Preview().stat.wil, 0.0) << "the redraw drops the pending add";
}

// The detail rows: HP shows the maximum HP under its name, the bonuses their value above 1; a
// raised stat turns its figure cyan with the up marker.
TEST_F(StatusGrowthTest, TheDetailRowsShowTheirTypesAndMarkARise) {
  StatusContentGrowth* page = OpenGrowth();
  UICharacterStat* hp = page->DetailRow(Display::HP);
  UICharacterStat* exp = page->DetailRow(Display::ExpBonus);
  UICharacterStat* damage = page->DetailRow(Display::PhysicalDamage);
  ASSERT_TRUE(hp && exp && damage);
  EXPECT_TRUE(Shown(hp->node()));
  EXPECT_EQ(Text(hp->label), "Max HP:");
  EXPECT_EQ(Text(hp->labelValue),
            std::to_string(static_cast<int64_t>(hero().RuntimeStat.Get(StatType::MaxHP))));
  // The bonus row shows what the bonus adds above 1, from the hero's stats without buffs.
  CharacterRuntimeStat current;
  hero().RuntimeStat.CopyTo(current);
  current.Refresh(&hero(), nullptr);
  const ItemOption expOption = ItemOptionExtension::GetItemOption(StatType::ExpBonus, false);
  EXPECT_EQ(Text(exp->labelValue),
            ItemOptionExtension::GetStringValue(expOption, current.Get(StatType::ExpBonus) - 1.0, false, true, true));
  EXPECT_NE(Text(exp->labelValue),
            ItemOptionExtension::GetStringValue(expOption, current.Get(StatType::ExpBonus), false, true, true));
  EXPECT_FALSE(Shown(damage->objUpValue));
  PickRatio(page, 2);
  Tap(page, StatType::Strength);
  EXPECT_TRUE(Shown(damage->objUpValue));
  EXPECT_EQ(damage->label->color(), ItemExtension::ColorCodeToColor(UICharacterStat::CHANGED_COLOR));
  EXPECT_EQ(AddButton(page, StatType::Strength)->currentStatLabel->color(),
            ItemExtension::ColorCodeToColor(UICharacterStat::CHANGED_COLOR));
  EXPECT_EQ(Text(AddButton(page, StatType::Strength)->addValueLabel), "(+100)");
}

// The template's rows: a duplicate display type is logged and skipped; more types than rows show
// what fits with an error.
class StatusGrowthRowsTest : public StatusGrowthTest {
 protected:
  void EditWindowTemplate(nlohmann::ordered_json& json) override {
    for (auto& part : json["children"])
      if (part["name"] == "Pages")
        for (auto& page : part["children"])
          if (page["name"] == "Growth")
            for (auto& component : page["components"])
              if (component["type"] == "StatusContentGrowth") {
                component["leftStats"] = {"Combat", "Combat", "HP"};
                for (const char* extra : {"RecoveryHP", "RecoveryMP", "Block"}) component["rightStats"].push_back(extra);
              }
  }
};

TEST_F(StatusGrowthRowsTest, DuplicateAndSurplusDisplayTypesAreLogged) {
  StatusContentGrowth* page = OpenGrowth();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "키 중복으로 추가 실패[Combat]"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "StatusContentGrowth: no right row for Block"));
  EXPECT_EQ(page->DetailRow(Display::HP), page->LeftRows()[1]) << "the duplicate did not take a row";
  EXPECT_FALSE(Shown(page->LeftRows()[2]->node()));
  EXPECT_EQ(page->DetailRow(Display::Block), nullptr);
  EXPECT_EQ(page->DetailRow(Display::RecoveryHP), nullptr);
  EXPECT_NE(page->DetailRow(Display::DropRate), nullptr) << "the types before the surplus keep their rows";
}

}  // namespace
