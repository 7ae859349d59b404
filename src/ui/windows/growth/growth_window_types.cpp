/*
 * Ties the names used in UI templates to the C++ classes of the growth windows. A component entry
 * pairs a class name with an optional reader that copies template properties into public members;
 * an operation entry pairs a class name and an operation name with a member function. The helpers
 * group these entries by window, and RegisterGrowthWindowTypes runs them all. The strings are the
 * contract with the templates: a C++ method or member can be renamed alone, but a changed string
 * needs the same change in each template that uses it.
 */
#include "ui/windows/growth/growth_window_types.h"

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/framework/game_scene.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/growth/active_skill_detail_window.h"
#include "ui/windows/growth/active_skill_next_level_layout.h"
#include "ui/windows/growth/active_skill_content.h"
#include "ui/windows/growth/active_skill_prev_skill_condition_line.h"
#include "ui/windows/growth/active_skill_regist_window.h"
#include "ui/windows/growth/skill_window.h"
#include "ui/windows/growth/status_window_types.h"
#include "ui/windows/growth/ui_active_skill_icon.h"
#include "ui/windows/growth/ui_active_skill_layout_current.h"
#include "ui/windows/growth/ui_active_skill_level_expalin.h"
#include "ui/windows/growth/ui_learn_skill_path_confirm_popup.h"
#include "ui/windows/growth/ui_prev_active_skill_icon.h"
#include "ui/windows/growth/ui_summon_explain.h"
#include "ui/windows/growth/passive_skill_condition_line.h"
#include "ui/windows/growth/passive_skill_content.h"
#include "ui/windows/growth/passive_skill_detail_window.h"
#include "ui/windows/growth/passive_skill_filter.h"
#include "ui/windows/growth/ui_passive_skill_icon_set.h"
#include "ui/windows/growth/ui_passive_skill_stat_description.h"
#include "ui/windows/growth/ui_passive_skill_stats.h"
#include "ui/windows/growth/ui_passive_next_skill_layout.h"
#include "ui/windows/growth/ui_passive_not_learn_skill_layout.h"
#include "ui/windows/growth/ui_passive_skill_icon_for_detail.h"
#include "ui/windows/growth/ui_passive_skill_layout.h"
#include "ui/windows/growth/ui_passive_skill_list_icon.h"
#include "ui/windows/growth/list_item_gold_upgrade.h"
#include "ui/windows/growth/list_item_my_title.h"
#include "ui/windows/growth/status_content_gold_upgrade.h"
#include "ui/windows/growth/status_content_title.h"
#include "ui/windows/growth/ui_scroll_list_item_my_title.h"
#include "ui/windows/growth/stat_stone_window_types.h"

namespace {

// The skill window, its active tree, and the registration of skills into quick slots.
void RegisterSkillWindowTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  // The reader stores channel keys and opens no channel itself. Each property name lacks the Key
  // suffix of its member: skillResetEvent fills skillResetEventKey.
  ComponentTypes::Register<SkillWindow>(SkillWindow::ClassName, [](SkillWindow& window, const platform::AssetJson& p) {
    platform::ReadProperty(p, "skillResetEvent", window.skillResetEventKey);
    platform::ReadProperty(p, "activeSkillResetEvent", window.activeSkillResetEventKey);
    platform::ReadProperty(p, "levelUpEvent", window.levelUpEventKey);
    platform::ReadProperty(p, "wealthChangeEvent", window.wealthChangeEventKey);
    platform::ReadProperty(p, "activeSkillChangeEvent", window.activeSkillChangeEventKey);
    platform::ReadProperty(p, "passiveSkillChangeEvent", window.passiveSkillChangeEventKey);
  });
  // The close method belongs to UI::UIWidget. A pointer to a base member converts to one of the
  // derived class, so the window needs no forwarding method, but the entry still has to be made
  // under the window's own class name.
  UIOperations::Register<SkillWindow>(SkillWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The extra bool is the operation's parameter type and has to agree with the method. The
  // operation string repeats the method's spelling, and a template has to use exactly that
  // spelling.
  UIOperations::Register<SkillWindow, bool>(SkillWindow::ClassName, "OnAciveSkillToggle", &SkillWindow::OnAciveSkillToggle);
  ComponentTypes::Register<ActiveSkillContent>(ActiveSkillContent::ClassName,
                                               [](ActiveSkillContent& page, const platform::AssetJson& p) {
                                                 platform::ReadProperty(p, "resetActiveSkillEvent", page.resetActiveSkillEventKey);
                                               });
  UIOperations::Register<ActiveSkillContent>(ActiveSkillContent::ClassName, "OnClickResetButton",
                                             &ActiveSkillContent::OnClickResetButton);
  // Takes the base icon by reference, so one reader serves both UIAcitveSkillIcon and
  // UISkillListIcon, and a property added here reaches both.
  const auto readFrames = [](UIAcitveSkillIcon& icon, const platform::AssetJson& p) {
    platform::ReadProperty(p, "frameSprites", icon.frameSprites);
  };
  ComponentTypes::Register<UIAcitveSkillIcon>(UIAcitveSkillIcon::ClassName, readFrames);
  UIOperations::Register<UIAcitveSkillIcon>(UIAcitveSkillIcon::ClassName, "OnClick", &UIAcitveSkillIcon::OnClick);
  ComponentTypes::Register<UISkillListIcon>(UISkillListIcon::ClassName, readFrames);
  // The method is the base icon's, but the entry above is keyed by another class name, so the list
  // icon needs its own.
  UIOperations::Register<UISkillListIcon>(UISkillListIcon::ClassName, "OnClick", &UIAcitveSkillIcon::OnClick);
  // No reader is given: the line finds its images by path in Awake and receives its state through
  // Refresh.
  ComponentTypes::Register<AcitveSkillPrevSkillConditionLine>(AcitveSkillPrevSkillConditionLine::ClassName);
  ComponentTypes::Register<UISummonExplain>(UISummonExplain::ClassName);
  // Both keys have to be filled before ActiveSkillRegistWindow::OnCreate, which passes them to
  // Listen once. The window's copy constructor carries them over too, so a copy of a filled window
  // uses the same channels.
  ComponentTypes::Register<ActiveSkillRegistWindow>(ActiveSkillRegistWindow::ClassName,
                                                    [](ActiveSkillRegistWindow& window, const platform::AssetJson& p) {
                                                      platform::ReadProperty(p, "activeSkillChangeEvent",
                                                                             window.activeSkillChangeEventKey);
                                                      platform::ReadProperty(p, "useSkillEvent", window.useSkillEventKey);
                                                    });
  // Closing is the one operation listed for this window; slot touches are bound in code by its
  // OnCreate.
  UIOperations::Register<ActiveSkillRegistWindow>(ActiveSkillRegistWindow::ClassName, "OnClickClose",
                                                  &UI::UIWidget::OnClickClose);
  // The bottom menu's Skill toggle, the Skill shortcut and the guide quest open the window; the bar
  // hands it the asked tab.
  BattleBottomWidget::RegistBottomWindow<SkillWindow>(UI::Battle::BottomWindow::WindowType::Skill);
}

// The passive skill detail with its layouts and the passive icons.
void RegisterPassiveDetailTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  using Detail = PassiveSkillDetailWindow;
  // Detail is an alias local to this function and means PassiveSkillDetailWindow here.
  // RegisterActiveDetailTypes uses the same alias for ActiveSkillDetailWindow, so a line moved
  // between the two functions silently changes its class.
  ComponentTypes::Register<Detail>(Detail::ClassName, [](Detail& window, const platform::AssetJson& p) {
    platform::ReadProperty(p, "changeSkillEvent", window.changeSkillEventKey);
    platform::ReadProperty(p, "focusSkillEvent", window.focusSkillEventKey);
  });
  // The active skill detail registers OnClickLearn, OnClickLevelUp and OnClickClose as well; the
  // class name in each entry keeps the two sets apart.
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickLearn", &Detail::OnClickLearn);
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickLevelUp", &Detail::OnClickLevelUp);
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickShowTreeView", &Detail::OnClickShowTreeView);
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  auto readIcon = [](UIPassiveSkillListIcon& icon, const platform::AssetJson& p) {
    platform::ReadProperty(p, "frameSprites", icon.frameSprites);
  };
  ComponentTypes::Register<UIPassiveSkillListIcon>(UIPassiveSkillListIcon::ClassName, readIcon);
  UIOperations::Register<UIPassiveSkillListIcon>(UIPassiveSkillListIcon::ClassName, "OnClick", &UIPassiveSkillListIcon::OnClick);
  // Fills the part shared with the list icon first, then the detail icon's own flag. readIcon is
  // captured by copy because it is a local of this function: a reference would dangle for a reader
  // that runs after the function has returned.
  ComponentTypes::Register<UIPassiveSkillIconForDetail>(
      UIPassiveSkillIconForDetail::ClassName, [readIcon](UIPassiveSkillIconForDetail& icon, const platform::AssetJson& p) {
        readIcon(icon, p);
        platform::ReadProperty(p, "useLevelLabel", icon.useLevelLabel);
      });
  UIOperations::Register<UIPassiveSkillIconForDetail>(UIPassiveSkillIconForDetail::ClassName, "OnClick",
                                                      &UIPassiveSkillListIcon::OnClick);
  // useIcon is a member reached through the base layout. The current-skill layout uses this reader
  // as it is, while the next-level and not-learned layouts call it and add their own properties,
  // so a property meant for all three belongs here.
  auto readLayout = [](UIPassiveSkillLayout& layout, const platform::AssetJson& p) {
    platform::ReadProperty(p, "useIcon", layout.useIcon);
  };
  ComponentTypes::Register<UIPassiveCurrentSkillLayout>(UIPassiveCurrentSkillLayout::ClassName, readLayout);
  ComponentTypes::Register<UIPassiveNextSkillLayout>(
      UIPassiveNextSkillLayout::ClassName, [readLayout](UIPassiveNextSkillLayout& layout, const platform::AssetJson& p) {
        readLayout(layout, p);
        // The template says nextLevelObjs and the member is nextLevelObjPaths, so a search for one
        // name misses the other.
        platform::ReadProperty(p, "nextLevelObjs", layout.nextLevelObjPaths);
      });
  ComponentTypes::Register<UIPassiveNotLearnSkillLayout>(
      UIPassiveNotLearnSkillLayout::ClassName, [readLayout](UIPassiveNotLearnSkillLayout& layout, const platform::AssetJson& p) {
        // Without this call useIcon would keep its initial value, since nothing else in this
        // reader fills it.
        readLayout(layout, p);
        platform::ReadProperty(p, "enableLearnButtonSprite", layout.enableLearnButtonSprite);
        platform::ReadProperty(p, "disableLearnButtonSprite", layout.disableLearnButtonSprite);
      });
}

// The active skill detail: learn, path learn and level-up, its layouts and the path confirmation.
void RegisterActiveDetailTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  using Detail = ActiveSkillDetailWindow;
  ComponentTypes::Register<Detail>(Detail::ClassName, [](Detail& window, const platform::AssetJson& p) {
    platform::ReadProperty(p, "learnButtonEnableSprite", window.learnButtonEnableSprite);
    platform::ReadProperty(p, "learnButtonDisableSprite", window.learnButtonDisableSprite);
    // The word order differs from the activeSkillChangeEvent property read for SkillWindow and
    // ActiveSkillRegistWindow; a template for this window has to use skillActiveChangeEvent.
    platform::ReadProperty(p, "skillActiveChangeEvent", window.skillActiveChangeEventKey);
    platform::ReadProperty(p, "levelUpEvent", window.levelUpEventKey);
  });
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickLearn", &Detail::OnClickLearn);
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickLevelUp", &Detail::OnClickLevelUp);
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickMaxLevel", &Detail::OnClickMaxLevel);
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickRegistQuickSlot", &Detail::OnClickRegistQuickSlot);
  // This operation takes a bool, unlike the click operations around it, which take no argument.
  UIOperations::Register<Detail, bool>(Detail::ClassName, "OnToggleLevelUpAmount", &Detail::OnToggleLevelUpAmount);
  UIOperations::Register<Detail>(Detail::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // Shares its name with the reader in RegisterPassiveDetailTypes but works on
  // UIActiveSkillLayout; a change to one does not touch the other.
  const auto readLayout = [](UIActiveSkillLayout& layout, const platform::AssetJson& p) {
    platform::ReadProperty(p, "useIcon", layout.useIcon);
  };
  ComponentTypes::Register<UIActiveSkillLayoutCurrent>(UIActiveSkillLayoutCurrent::ClassName, readLayout);
  ComponentTypes::Register<ActiveSkillNextLevelLayout>(ActiveSkillNextLevelLayout::ClassName, readLayout);
  ComponentTypes::Register<UIActiveSkillLevelExpalin>(UIActiveSkillLevelExpalin::ClassName);
  // Reads the same frameSprites property as readFrames in RegisterSkillWindowTypes. That lambda is
  // local to its function and out of reach here, so a property added there has to be added here as
  // well if this icon needs it.
  ComponentTypes::Register<UIPrevActiveSkillIcon>(UIPrevActiveSkillIcon::ClassName,
                                                  [](UIPrevActiveSkillIcon& icon, const platform::AssetJson& p) {
                                                    platform::ReadProperty(p, "frameSprites", icon.frameSprites);
                                                  });
  UIOperations::Register<UIPrevActiveSkillIcon>(UIPrevActiveSkillIcon::ClassName, "OnClick", &UIAcitveSkillIcon::OnClick);
  using Path = UILearnSkillPathConfirmPopup;
  // The path confirmation reads no template properties; its entries are the type itself and its
  // two buttons.
  ComponentTypes::Register<Path>(Path::ClassName);
  UIOperations::Register<Path>(Path::ClassName, "OnBtnConfirm", &Path::OnBtnConfirm);
  UIOperations::Register<Path>(Path::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}

// The passive tab: its tree nodes and lines, the stat filter and the stat summary.
void RegisterPassiveTabTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  using Tab = PassiveSkillContent;
  // These four values come from the template, so they can be tuned there without touching the
  // code.
  ComponentTypes::Register<Tab>(Tab::ClassName, [](Tab& tab, const platform::AssetJson& p) {
    platform::ReadProperty(p, "scaleMax", tab.scaleMax);
    platform::ReadProperty(p, "scaleMin", tab.scaleMin);
    platform::ReadProperty(p, "scaleTerm", tab.scaleTerm);
    platform::ReadProperty(p, "firstScrollOffset", tab.firstScrollOffset);
  });
  UIOperations::Register<Tab>(Tab::ClassName, "OnClickPlus", &Tab::OnClickPlus);
  UIOperations::Register<Tab>(Tab::ClassName, "OnClickMinus", &Tab::OnClickMinus);
  UIOperations::Register<Tab>(Tab::ClassName, "OnClickInfo", &Tab::OnClickInfo);
  UIOperations::Register<Tab>(Tab::ClassName, "OnClickReset", &Tab::OnClickReset);
  // The int is the argument type of OnFilterChange and has to match the method's parameter, as the
  // bool does for toggles.
  UIOperations::Register<Tab, int>(Tab::ClassName, "OnFilterChange", &Tab::OnFilterChange);
  // The skill number is read per component, so each tree node placed in a template says for itself
  // which skill it shows.
  ComponentTypes::Register<UIPassiveSkillIconSet>(UIPassiveSkillIconSet::ClassName,
                                                  [](UIPassiveSkillIconSet& set, const platform::AssetJson& p) {
                                                    platform::ReadProperty(p, "skillNo", set.skillNo);
                                                  });
  // A line names its prerequisite by number through prevSkillNo, in the same way as the icon sets
  // name their skill.
  ComponentTypes::Register<PassiveSkillConditionLine>(
      PassiveSkillConditionLine::ClassName, [](PassiveSkillConditionLine& line, const platform::AssetJson& p) {
        platform::ReadProperty(p, "prevSkillNo", line.prevSkillNo);
        platform::ReadProperty(p, "isDecoration", line.isDecoration);
      });
  using Filter = PassiveSkillFilter;
  // The first four properties go into members that end in Path although the property names do not:
  // selectLabel fills selectLabelPath. The reader only stores these values and looks up no part.
  ComponentTypes::Register<Filter>(Filter::ClassName, [](Filter& filter, const platform::AssetJson& p) {
    platform::ReadProperty(p, "selectLabel", filter.selectLabelPath);
    platform::ReadProperty(p, "button", filter.buttonPath);
    platform::ReadProperty(p, "content", filter.contentPath);
    platform::ReadProperty(p, "pool", filter.poolPath);
    platform::ReadProperty(p, "selectOnHide", filter.selectOnHide);
    platform::ReadProperty(p, "statOrder", filter.statOrderAddress);
  });
  UIOperations::Register<Filter>(Filter::ClassName, "OnClickButton", &Filter::OnClickButton);
  UIOperations::Register<Filter>(Filter::ClassName, "OnClickClear", &Filter::OnClickClear);
  UIOperations::Register<Filter>(Filter::ClassName, "OnClickSelectedOption", &Filter::OnClickSelectedOption);
  UIOperations::Register<Filter>(Filter::ClassName, "OnClickHideView", &Filter::OnClickHideView);
  ComponentTypes::Register<UIPassiveSkillStats>(UIPassiveSkillStats::ClassName,
                                                [](UIPassiveSkillStats& stats, const platform::AssetJson& p) {
                                                  platform::ReadProperty(p, "statFrameOpenedSize", stats.statFrameOpenedSize);
                                                  platform::ReadProperty(p, "statFrameClosedSize", stats.statFrameClosedSize);
                                                  // The filter above reads a statOrder property too.
                                                  // Each component keeps its own copy, so a template
                                                  // that wants the same order in both has to give both
                                                  // the same value.
                                                  platform::ReadProperty(p, "statOrder", stats.statOrderAddress);
                                                });
  ComponentTypes::Register<UIPassiveSkillStatDescription>(UIPassiveSkillStatDescription::ClassName);
  // The pool is a component type of its own beside the description it is named for, and it alone
  // reads the prefab property; the description is registered without a reader.
  ComponentTypes::Register<UIPassiveSkillStatDescriptionPool>(
      UIPassiveSkillStatDescriptionPool::ClassName,
      [](UIPassiveSkillStatDescriptionPool& pool, const platform::AssetJson& p) { platform::ReadProperty(p, "prefab", pool.prefabPath); });
}

// The status window's gold-training and titles pages with their rows.
void RegisterStatusGoldAndTitleTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<StatusContentGoldUpgrade>(StatusContentGoldUpgrade::ClassName);
  // The operation name starts with a small letter, like the method, and takes a bool.
  UIOperations::Register<StatusContentGoldUpgrade, bool>(StatusContentGoldUpgrade::ClassName, "onTab", &StatusContentGoldUpgrade::onTab);
  ComponentTypes::Register<ListItemGoldUpgrade>(ListItemGoldUpgrade::ClassName);
  UIOperations::Register<ListItemGoldUpgrade>(ListItemGoldUpgrade::ClassName, "OnBtnUpgrade", &ListItemGoldUpgrade::OnBtnUpgrade);
  ComponentTypes::Register<StatusContentTitle>(StatusContentTitle::ClassName);
  // Passes an instantiated function template as the reader in place of a lambda, so this list's
  // properties are read by the scroll list code of the UI framework.
  ComponentTypes::Register<UIScrollListItemMyTitle>(UIScrollListItemMyTitle::ClassName, UI::ReadScrollListProperties<UIScrollListItemMyTitle>);
  ComponentTypes::Register<ListItemMyTitle>(ListItemMyTitle::ClassName);
  // The three row buttons are separate operations, so a template binds each button to its own
  // name.
  UIOperations::Register<ListItemMyTitle>(ListItemMyTitle::ClassName, "OnBtnEnable", &ListItemMyTitle::OnBtnEnable);
  UIOperations::Register<ListItemMyTitle>(ListItemMyTitle::ClassName, "OnBtnEquip", &ListItemMyTitle::OnBtnEquip);
  UIOperations::Register<ListItemMyTitle>(ListItemMyTitle::ClassName, "OnBtnRelease", &ListItemMyTitle::OnBtnRelease);
}

}  // namespace

// The helpers above sit in an unnamed namespace and can be reached only through this function: a
// new group has no effect until it is called here. Run it before building a template that names
// one of these types. The last two calls bring in the stat stone and status windows, which have
// registration functions of their own.
void RegisterGrowthWindowTypes() {
  RegisterStatusGoldAndTitleTypes();
  RegisterSkillWindowTypes();
  RegisterPassiveDetailTypes();
  RegisterPassiveTabTypes();
  RegisterActiveDetailTypes();
  RegisterStatStoneWindowTypes();
  RegisterStatusWindowTypes();
}
