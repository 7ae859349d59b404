/*
 * Ties the HUD's component classes to the names that asset data uses for them.
 * RegisterHudComponentTypes sets up two routes, then gives platform::ComponentTypes a name for
 * each class and, where the class has properties, a reader that copies JSON values onto its
 * fields; platform::UIOperations gets method names paired with member pointers. The readers are
 * callbacks: they receive a component and its JSON when they are called, not at registration. The
 * helpers before it hold what several types share and turn malformed values into AssetFormatError.
 * The name strings are the contract with the asset data, so the two must change together.
 */
#include "ui/hud/hud_component_types.h"

#include <string>

#include "platform/asset.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/ui/event_binding.h"
#include "core/game_event_new_mark.h"
#include "core/keyed_channel.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/auto_battle_toggle_button.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/battle_hud_route.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/bitmap_font_data.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/focus_tween.h"
#include "ui/hud/joystick.h"
#include "ui/hud/map_name_window.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/sleeping_mode_window.h"
#include "ui/hud/ui_billboard_text.h"
#include "ui/hud/ui_boss_status.h"
#include "ui/hud/ui_buff_icon.h"
#include "ui/hud/ui_buff_status.h"
#include "ui/hud/ui_character_director.h"
#include "ui/hud/ui_chat_bubble.h"
#include "ui/hud/ui_damage_font.h"
#include "ui/hud/ui_damage_font_ch.h"
#include "ui/hud/ui_damage_label.h"
#include "ui/hud/ui_death_confirm_window.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_floating_status.h"
#include "ui/hud/ui_goods_get_label.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/hud/ui_guide_quest_add.h"
#include "ui/hud/ui_guide_quest_group.h"
#include "ui/hud/ui_hit_label.h"
#include "ui/hud/ui_hp_bar_with_barrier.h"
#include "ui/hud/ui_minimap.h"
#include "ui/hud/ui_monster_point.h"
#include "ui/hud/ui_monster_remain_count.h"
#include "ui/hud/ui_monster_remain_count_in_chaos.h"
#include "ui/hud/ui_monster_remain_count_in_cow.h"
#include "ui/hud/ui_monster_remain_count_in_dokkebe.h"
#include "ui/hud/ui_monster_remain_count_in_dragon.h"
#include "ui/hud/ui_monster_remain_count_in_gold_cave.h"
#include "ui/hud/ui_multi_color_hp_bar.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_npc_chat_bubble.h"
#include "ui/hud/ui_npc_shortcut_button.h"
#include "ui/hud/ui_quick_slot_item_button.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/hud/ui_recovery_label.h"
#include "ui/hud/ui_event_add_button.h"
#include "ui/hud/ui_event_button.h"
#include "ui/hud/ui_lounge_button.h"
#include "ui/hud/ui_save.h"
#include "ui/hud/ui_shop_list.h"
#include "ui/hud/ui_stat_description.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/hud/ui_wealth.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/inventory/ui_wealth_frame.h"

namespace {

using platform::ReadEnumName;

// Serves wealth counters that take the same three properties and the same tooltip operation. T
// must have goodsType, changeScale, scaleAnimationCurve and ShowToolTip, or the instantiation does
// not compile. The name is passed separately from T, so the caller has to keep the two matched.
template <class T>
void RegisterWealthCounter(const char* name) {
  platform::ComponentTypes::Register<T>(name, [](T& counter, const platform::AssetJson& p) {
    ReadEnumName(p, "goodsType", counter.goodsType);
    platform::ReadProperty(p, "changeScale", counter.changeScale);
    platform::ReadProperty(p, "scaleAnimationCurve", counter.scaleAnimationCurve);
  });
  platform::UIOperations::Register<T>(name, "ShowToolTip", &T::ShowToolTip);
}

// A run HUD of a mode: the shared channel keys, its own fields and its give-up button's operation.
template <class T>
void RegisterModeHud(void (*readOwn)(T&, const platform::AssetJson&) = nullptr) {
  // readOwn is captured by value because the reader is called after RegisterModeHud has returned;
  // a reference would then point at a parameter that no longer exists.
  platform::ComponentTypes::Register<T>(T::ClassName, [readOwn](T& hud, const platform::AssetJson& p) {
    platform::ReadProperty(p, "spawnEvent", hud.spawnEventKey);
    platform::ReadProperty(p, "deathEvent", hud.deathEventKey);
    // The mode's own fields come after the two shared keys. The gold cave HUD, for example, reads
    // spawnEvent, deathEvent and then goldGetEvent, while a mode registered without a function
    // stops after the first two.
    if (readOwn != nullptr) readOwn(hud, p);
  });
  // The operation name is the same for each mode, and T::ClassName tells them apart, so a give-up
  // button reaches the method of its own HUD class.
  platform::UIOperations::Register<T>(T::ClassName, "OnClickGiveup", &T::OnClickGiveup);
}

// {"normal", "critical", "reflect", "block"}, each optional.
void ReadColorSet(const platform::AssetJson& p, std::string_view key, ColorSet& set) {
  // An absent key is not an error: the set keeps the colours it already had, which lets a template
  // leave out the whole block.
  const auto it = p.find(key);
  if (it == p.end()) return;
  // A key that is present with another shape, such as an array or null, is refused here instead of
  // being treated as absent. The message carries the key, so it shows which of a label's colour
  // sets is malformed.
  if (!it->is_object()) throw platform::AssetFormatError(std::string(key) + " must be an object");
  platform::ReadProperty(*it, "normal", set.normal);
  platform::ReadProperty(*it, "critical", set.critical);
  platform::ReadProperty(*it, "reflect", set.reflect);
  platform::ReadProperty(*it, "block", set.block);
}

// Reads a pair written as a list of two numbers. An absent key leaves value as it was.
void ReadVector2(const platform::AssetJson& p, std::string_view key, platform::Vector2& value) {
  const auto it = p.find(key);
  if (it == p.end()) return;
  const auto numbers = it->get<std::vector<float>>();
  // The length is checked before value is assigned, so a bad list changes nothing: [12, 8] becomes
  // (12, 8), while [12] and [12, 8, 3] both throw. The check also keeps the two index reads below
  // within the list.
  if (numbers.size() != 2) throw platform::AssetFormatError(std::string(key) + ": expected two numbers");
  value = platform::Vector2{numbers[0], numbers[1]};
}

// Takes the base class by reference, so the readers of the derived labels can pass their own
// object and share this one property. A property added here reaches all four label types whose
// readers call it.
void ReadHitLabel(UIHitLabel& label, const platform::AssetJson& p) { platform::ReadProperty(p, "scaleRoot", label.scaleRootPath); }

}  // namespace

// A new HUD component needs its Register call here, plus one UIOperations entry for each method
// that asset data is to call by name. Readers look properties up by key, so a key in the data that
// no line asks for is passed over without an error; a misspelt property therefore shows up as a
// field left at its default.
void RegisterHudComponentTypes() {
  // The battle reaches the death window and the remain counter through its channel.
  RegisterBattleHudRoute();
  // The save road saves on pause and quit through the save button's shared object.
  UISave::RegisterSaveRoute();
  platform::ComponentTypes::Register<CommonTopWidget>(
      CommonTopWidget::ClassName, [](CommonTopWidget& bar, const platform::AssetJson& p) {
        // The property name and the field name differ on purpose of use: "dropGetEvent" is what
        // the data says, dropGetEventKey is where the channel's key is kept. Renaming the field is
        // a local change, renaming the string breaks existing templates.
        platform::ReadProperty(p, "dropGetEvent", bar.dropGetEventKey);
        platform::ReadProperty(p, "wealthChangeEvent", bar.wealthChangeEventKey);
        platform::ReadProperty(p, "rankEvent", bar.rankEventKey);
        platform::ReadProperty(p, "rebirthEvent", bar.rebirthEventKey);
        platform::ReadProperty(p, "levelUpEvent", bar.levelUpEventKey);
        platform::ReadProperty(p, "statRefreshEvent", bar.statRefreshEventKey);
      });
  // An operation is identified by the class name together with the method name. The string does
  // not follow the member pointer when the method is renamed, so it has to be kept as the data
  // spells it.
  platform::UIOperations::Register<CommonTopWidget>(CommonTopWidget::ClassName, "OnClickRankButton",
                                                    &CommonTopWidget::OnClickRankButton);
  platform::UIOperations::Register<CommonTopWidget>(CommonTopWidget::ClassName, "OnClickCombatButton",
                                                    &CommonTopWidget::OnClickCombatButton);
  platform::UIOperations::Register<CommonTopWidget>(CommonTopWidget::ClassName, "OnClickGoldButton",
                                                    &CommonTopWidget::OnClickGoldButton);
  platform::UIOperations::Register<CommonTopWidget>(CommonTopWidget::ClassName, "OnClickGemButton",
                                                    &CommonTopWidget::OnClickGemButton);
  platform::ComponentTypes::Register<BattleTopWidget>(
      BattleTopWidget::ClassName, [](BattleTopWidget& panel, const platform::AssetJson& p) {
        // Some property names also occur in CommonTopWidget's reader, but each component reads its
        // own JSON. The two panels share a channel only where their templates give the same key.
        platform::ReadProperty(p, "rebirthEvent", panel.rebirthEventKey);
        platform::ReadProperty(p, "levelUpEvent", panel.levelUpEventKey);
        platform::ReadProperty(p, "expGetEvent", panel.expGetEventKey);
        platform::ReadProperty(p, "hitEvent", panel.hitEventKey);
        platform::ReadProperty(p, "hpChangeEvent", panel.hpChangeEventKey);
        platform::ReadProperty(p, "mpChangeEvent", panel.mpChangeEventKey);
        platform::ReadProperty(p, "statRefreshEvent", panel.statRefreshEventKey);
        platform::ReadProperty(p, "buffStartEvent", panel.buffStartEventKey);
        platform::ReadProperty(p, "buffEndEvent", panel.buffEndEventKey);
      });
  // Registered by name alone: without a reader, nothing from the component's JSON is copied onto
  // its fields here.
  platform::ComponentTypes::Register<UIEnergyBar>("UIEnergyBar");
  platform::ComponentTypes::Register<UIHpBar>("UIHpBar");
  platform::ComponentTypes::Register<UIMpBar>("UIMpBar");
  platform::ComponentTypes::Register<UIExpBar>("UIExpBar", [](UIExpBar& bar, const platform::AssetJson& p) {
    std::vector<float> offset;
    // Follows the same rule as ReadVector2: [10, -4] becomes (10, -4), a list of another length
    // throws, and an absent key leaves the bar's own default in place.
    if (const auto it = p.find("tooltipOffset"); it != p.end()) {
      offset = it->get<std::vector<float>>();
      if (offset.size() != 2) throw platform::AssetFormatError("tooltipOffset: expected two numbers");
      bar.tooltipOffset = platform::Vector2{offset[0], offset[1]};
    }
  });
  platform::UIOperations::Register<UIExpBar>("UIExpBar", "OnClick", &UIExpBar::OnClick);
  platform::ComponentTypes::Register<UIHpBarWithBarrier>("UIHpBarWithBarrier");
  // Both counters go through the shared helper and differ just in type and name. The second name
  // is spelled as the class spells it, and the data has to use that same spelling.
  RegisterWealthCounter<UIWealth>("UIWealth");
  RegisterWealthCounter<UIWealthForTobbar>("UIWealthForTobbar");
  platform::ComponentTypes::Register<UIWealthFrame>("UIWealthFrame");
  platform::ComponentTypes::Register<UIStatDescription>(
      "UIStatDescription", [](UIStatDescription& row, const platform::AssetJson& p) {
        ReadEnumName(p, "statType", row.statType);
      });
  platform::ComponentTypes::Register<UIStatGroup>("UIStatGroup");
  platform::ComponentTypes::Register<AlertText>("AlertText", [](AlertText& line, const platform::AssetJson& p) {
    // The reader stores paths as they are written and looks up no node itself. A wrong path is
    // therefore not noticed at this point, but where the component uses it.
    platform::ReadProperty(p, "textPath", line.textPath);
    platform::ReadProperty(p, "iconPath", line.iconPath);
  });
  platform::ComponentTypes::Register<SleepingModeCanvas>("SleepingModeCanvas");
  platform::UIOperations::Register<SleepingModeCanvas>("SleepingModeCanvas", "OnClickOther",
                                                      &SleepingModeCanvas::OnClickOther);
  platform::UIOperations::Register<SleepingModeCanvas>("SleepingModeCanvas", "OnReleaseBlack",
                                                      &SleepingModeCanvas::OnReleaseBlack);
  // Where a class has a ClassName constant, it is used for the component and its operations alike,
  // so the two registrations cannot drift apart. The types registered with a literal need the same
  // string repeated in each call.
  platform::ComponentTypes::Register<SleepingModeWindow>(SleepingModeWindow::ClassName);
  platform::ComponentTypes::Register<BattleBottomWidget>(
      BattleBottomWidget::ClassName, [](BattleBottomWidget& bar, const platform::AssetJson& p) {
        // The property is called "toggles" but holds one path, not a list of toggles; menuEntries
        // of the top menu is a property that fills several paths.
        platform::ReadProperty(p, "toggles", bar.togglesPath);
      });
  platform::ComponentTypes::Register<UIBuffStatus>(
      UIBuffStatus::ClassName, [](UIBuffStatus& strip, const platform::AssetJson& p) {
        platform::ReadProperty(p, "pool", strip.poolPath);
        platform::ReadProperty(p, "iconRoot", strip.iconRootPath);
        // The two switches are independent, so one strip can be set up for item buffs, for skill
        // buffs, for both or for neither without a class of its own.
        platform::ReadProperty(p, "showItemBuff", strip.showItemBuff);
        platform::ReadProperty(p, "showSkillBuff", strip.showSkillBuff);
      });
  platform::ComponentTypes::Register<UIBuffIcon>("UIBuffIcon", [](UIBuffIcon& icon, const platform::AssetJson& p) {
    platform::ReadProperty(p, "icon", icon.iconPath);
    platform::ReadProperty(p, "remainTimeLabel", icon.remainTimeLabelPath);
  });
  platform::ComponentTypes::Register<UIBuffIconPool>("UIBuffIconPool", [](UIBuffIconPool& pool, const platform::AssetJson& p) {
    platform::ReadProperty(p, "prefab", pool.prefabPath);
  });

  // Floating numbers.
  platform::AssetTypeRegistry::Register<BitmapFontData>(BitmapFontData::TYPE_NAME);
  // fontData is kept as an address and not as a loaded font. BitmapFontData goes into the asset
  // type registry above, separately from the components, because it is data that a font component
  // refers to and not a component on a node.
  platform::ComponentTypes::Register<UIDamageFont>("UIDamageFont", [](UIDamageFont& font, const platform::AssetJson& p) {
    platform::ReadProperty(p, "fontData", font.fontDataAddress);
    platform::ReadProperty(p, "imgRoot", font.imgRootPath);
  });
  platform::ComponentTypes::Register<UIDamageFontCh>("UIDamageFontCh");
  platform::ComponentTypes::Register<UIHitLabel>("UIHitLabel", ReadHitLabel);
  // The lambda adapts the shared reader: the registry passes a UIHitLabelDefault, which converts
  // to the UIHitLabel reference that ReadHitLabel takes. UIHitLabel itself can hand the function
  // over directly.
  platform::ComponentTypes::Register<UIHitLabelDefault>(
      "UIHitLabelDefault", [](UIHitLabelDefault& label, const platform::AssetJson& p) { ReadHitLabel(label, p); });
  platform::ComponentTypes::Register<UIDamageLabel>("UIDamageLabel", [](UIDamageLabel& label, const platform::AssetJson& p) {
    // The base part has to be called explicitly. The registration of UIHitLabel does not run its
    // reader for a derived type, so without this call scaleRoot would be ignored for damage
    // labels.
    ReadHitLabel(label, p);
    platform::ReadProperty(p, "label", label.labelPath);
    // The two sets are filled independently. A heroColor block holding just "critical" changes
    // heroColor.critical and leaves its other three colours at their defaults; they are not
    // borrowed from defaultColor.
    ReadColorSet(p, "defaultColor", label.defaultColor);
    ReadColorSet(p, "heroColor", label.heroColor);
  });
  platform::ComponentTypes::Register<UIRecoveryLabel>(
      "UIRecoveryLabel", [](UIRecoveryLabel& label, const platform::AssetJson& p) {
        ReadHitLabel(label, p);
        platform::ReadProperty(p, "label", label.labelPath);
        platform::ReadProperty(p, "hpColor", label.hpColor);
        platform::ReadProperty(p, "mpColor", label.mpColor);
      });
  platform::UIOperations::Register<UIHitLabel>("UIHitLabel", "OnComplete", &UIHitLabel::OnComplete);
  platform::ComponentTypes::Register<UIGoodsGetLabel>(
      "UIGoodsGetLabel", [](UIGoodsGetLabel& label, const platform::AssetJson& p) {
        platform::ReadProperty(p, "margin", label.margin);
        platform::ReadProperty(p, "plusLabel", label.plusLabelPath);
        platform::ReadProperty(p, "amountLabel", label.amountLabelPath);
        // The list is optional, but once present it must be an array. Iterating over an object
        // would walk its values, so the shape is checked before the loop.
        if (const auto infos = p.find("colorInfos"); infos != p.end()) {
          if (!infos->is_array()) throw platform::AssetFormatError("colorInfos must be an array");
          for (const auto& entry : *infos) {
            // A fresh entry on each pass keeps one entry's values from leaking into the next: if
            // the second entry has no colour, it gets the default of ColorInfo and not the first
            // entry's colour.
            UIGoodsGetLabel::ColorInfo info;
            std::string goods;
            // The goods type is mandatory, since a colour without one could not be matched to any
            // goods. With the property missing, the first test already fails, parsing is skipped
            // and the message quotes an empty name; with an unknown name, the message quotes that
            // name.
            if (!platform::ReadProperty(entry, "goodsType", goods) || !platform::TryParseEnumName(goods, info.goodsType))
              throw platform::AssetFormatError("colorInfos: unknown goods type \"" + goods + "\"");
            platform::ReadProperty(entry, "color", info.color);
            // Entries are appended in the order of the data and duplicates are kept. Whatever the
            // list held before the read stays in front of them.
            label.colorInfos.push_back(info);
          }
        }
      });
  platform::UIOperations::Register<UIGoodsGetLabel>("UIGoodsGetLabel", "OnComplete", &UIGoodsGetLabel::OnComplete);

  // Chat bubbles and billboards.
  platform::ComponentTypes::Register<UIChatBubble>("UIChatBubble", [](UIChatBubble& bubble, const platform::AssetJson& p) {
    platform::ReadProperty(p, "label", bubble.labelPath);
  });
  platform::ComponentTypes::Register<UINpcChatBubble>(
      "UINpcChatBubble",
      [](UINpcChatBubble& bubble, const platform::AssetJson& p) { platform::ReadProperty(p, "label", bubble.labelPath); });
  platform::ComponentTypes::Register<UiBillboardText>(
      "UiBillboardText", [](UiBillboardText& billboard, const platform::AssetJson& p) {
        platform::ReadProperty(p, "isVertical", billboard.isVertical);
        platform::ReadProperty(p, "waitTime", billboard.waitTime);
        platform::ReadProperty(p, "movingSpeed", billboard.movingSpeed);
        platform::ReadProperty(p, "offset", billboard.offset);
      });
  platform::ComponentTypes::Register<UIMonsterRemainCount>(
      UIMonsterRemainCount::ClassName, [](UIMonsterRemainCount& counter, const platform::AssetJson& p) {
        // This property is the key of a channel, while "OnClickSpawnBoss" below is the operation
        // that a button calls. The names differ in the case of one letter and are not
        // interchangeable.
        platform::ReadProperty(p, "onClickSpawnBoss", counter.onClickSpawnBossKey);
        platform::ReadProperty(p, "deathEvent", counter.deathEventKey);
      });
  platform::UIOperations::Register<UIMonsterRemainCount>(UIMonsterRemainCount::ClassName, "OnClickSpawnBoss",
                                                         &UIMonsterRemainCount::OnClickSpawnBoss);
  // The extra bool argument is for an operation that receives a value, here the state of the
  // toggle. The click operations around it are registered without one.
  platform::UIOperations::Register<UIMonsterRemainCount, bool>(UIMonsterRemainCount::ClassName, "OnToggleAutoSpawn",
                                                               &UIMonsterRemainCount::OnToggleAutoSpawn);
  // These three modes have no fields of their own to read, so they rely on the default null
  // function and take just spawnEvent and deathEvent.
  RegisterModeHud<UIMonsterRemainCountInChaos>();
  RegisterModeHud<UIMonsterRemainCountInCow>();
  RegisterModeHud<UIMonsterRemainCountInDokkebe>();
  // The lambda is converted to the plain function pointer that RegisterModeHud expects. That works
  // because it captures nothing; a lambda with a capture would not compile here.
  RegisterModeHud<UIMonsterRemainCountInGoldCave>([](UIMonsterRemainCountInGoldCave& hud, const platform::AssetJson& p) {
    platform::ReadProperty(p, "goldGetEvent", hud.goldGetEventKey);
  });
  RegisterModeHud<UIMonsterRemainCountInDragon>([](UIMonsterRemainCountInDragon& hud, const platform::AssetJson& p) {
    platform::ReadProperty(p, "progressStartColor", hud.progressStartColor);
    platform::ReadProperty(p, "progressEndColor", hud.progressEndColor);
  });
  platform::ComponentTypes::Register<UIBossStatus>(UIBossStatus::ClassName,
                                                   [](UIBossStatus& status, const platform::AssetJson& p) {
                                                     platform::ReadProperty(p, "hitEvent", status.hitEventKey);
                                                     platform::ReadProperty(p, "deathEvent", status.deathEventKey);
                                                   });
  platform::ComponentTypes::Register<UIMultiColorHpBar>(
      UIMultiColorHpBar::ClassName, [](UIMultiColorHpBar& bar, const platform::AssetJson& p) {
        platform::ReadProperty(p, "colorCount", bar.colorCount);
        platform::ReadProperty(p, "playTime", bar.playTime);
      });
  platform::ComponentTypes::Register<UICharacterDirector>(UICharacterDirector::ClassName);
  platform::ComponentTypes::Register<MapNameWindow>(MapNameWindow::ClassName,
                                                    [](MapNameWindow& banner, const platform::AssetJson& p) {
                                                      platform::ReadProperty(p, "closeOnTweenEnd", banner.closeOnTweenEnd);
                                                    });
  platform::ComponentTypes::Register<UserInputController>(
      UserInputController::ClassName, [](UserInputController& controller, const platform::AssetJson& p) {
        platform::ReadProperty(p, "inputEvent", controller.inputEventKey);
        platform::ReadProperty(p, "levelUpEvent", controller.levelUpEventKey);
        platform::ReadProperty(p, "skillResetEvent", controller.skillResetEventKey);
        platform::ReadProperty(p, "useSkillEvent", controller.useSkillEventKey);
        platform::ReadProperty(p, "activeSkillChangeEvent", controller.activeSkillChangeEventKey);
      });
  // The click handler and GotoNextMap below are bound under separate names, so asset data can call
  // the map change directly as well as through the next button.
  platform::UIOperations::Register<UserInputController>(UserInputController::ClassName, "OnClickAttack",
                                                        &UserInputController::OnClickAttack);
  platform::UIOperations::Register<UserInputController>(UserInputController::ClassName, "OnClickGotoNextButton",
                                                        &UserInputController::OnClickGotoNextButton);
  platform::UIOperations::Register<UserInputController>(UserInputController::ClassName, "GotoNextMap",
                                                        &UserInputController::GotoNextMap);
  platform::ComponentTypes::Register<Joystick>("Joystick", [](Joystick& joystick, const platform::AssetJson& p) {
    platform::ReadProperty(p, "maxRadius", joystick.maxRadius);
  });
  platform::ComponentTypes::Register<UIQuickSlotSkillButton>(
      "UIQuickSlotSkillButton", [](UIQuickSlotSkillButton& button, const platform::AssetJson& p) {
        // The index is what tells one skill button from another: the buttons share a class and an
        // operation, and each template supplies its own number.
        platform::ReadProperty(p, "index", button.index);
        platform::ReadProperty(p, "frameEmpty", button.frameEmpty);
        platform::ReadProperty(p, "frameEquip", button.frameEquip);
      });
  platform::UIOperations::Register<UIQuickSlotSkillButton>("UIQuickSlotSkillButton", "OnClick",
                                                           &UIQuickSlotSkillButton::OnClick);
  platform::ComponentTypes::Register<UIQuickSlotItemButton>(
      "UIQuickSlotItemButton", [](UIQuickSlotItemButton& button, const platform::AssetJson& p) {
        // Starting from the button's current slot makes the property optional: if "equipSlot" is
        // absent, the same number is cast back and nothing changes. Starting from zero would
        // instead overwrite the default with whichever slot has the value zero.
        int slot = static_cast<int>(button.equipSlot);
        platform::ReadProperty(p, "equipSlot", slot);
        // The slot is stored in the data as a number, unlike goodsType or windowType, which are
        // read by name. Reordering or renumbering EquipSlot therefore changes the meaning of
        // existing templates, even though the code still compiles.
        button.equipSlot = static_cast<EquipSlot>(slot);
        platform::ReadProperty(p, "useCountLabel", button.useCountLabel);
      });
  platform::UIOperations::Register<UIQuickSlotItemButton>("UIQuickSlotItemButton", "OnClick",
                                                          &UIQuickSlotItemButton::OnClick);
  platform::ComponentTypes::Register<AutoBattleToggleButton>(
      "AutoBattleToggleButton", [](AutoBattleToggleButton& toggle, const platform::AssetJson& p) {
        platform::ReadProperty(p, "spriteNone", toggle.spriteNone);
        platform::ReadProperty(p, "spriteAutoBattle", toggle.spriteAutoBattle);
        platform::ReadProperty(p, "spriteHold", toggle.spriteHold);
      });
  platform::UIOperations::Register<AutoBattleToggleButton>("AutoBattleToggleButton", "OnToggle",
                                                           &AutoBattleToggleButton::OnToggle);
  platform::ComponentTypes::Register<FocusTween>("FocusTween", [](FocusTween& tween, const platform::AssetJson& p) {
    // A lifeTime of zero or less ends the tween on its first Update. With sycleTime at zero or
    // less the object does not pulse, but the tween still runs out its lifeTime.
    platform::ReadProperty(p, "lifeTime", tween.lifeTime);
    platform::ReadProperty(p, "sycleTime", tween.sycleTime);
    // The scales are the ends of the swing, reached where the curve gives 0 and 1. With the
    // defaults 0.8 and 1.5, a curve value of 0.5 gives 0.8 + 0.5 * 0.7 = 1.15.
    platform::ReadProperty(p, "minScale", tween.minScale);
    platform::ReadProperty(p, "maxScale", tween.maxScale);
    // A curve in the data replaces the built-in ease-in-out as a whole; without one, the curve
    // from the constructor stays. Update evaluates it at phase / sycleTime, so its keys should
    // cover the times from 0 to 1 whatever the length of the cycle.
    if (const auto it = p.find("scaleCurve"); it != p.end()) tween.scaleCurve = platform::AnimationCurve::FromJson(*it);
  });

  // The top menu and its badges.
  platform::ComponentTypes::Register<UINewMarkHandler>(
      "UINewMarkHandler", [](UINewMarkHandler& handler, const platform::AssetJson& p) {
        ReadEnumName(p, "markType", handler.type);
        platform::ReadProperty(p, "newObj", handler.newObjPath);
        std::string channel;
        // Unlike the readers that store a key for later, this one turns the key into a channel
        // reference at once, so the key needs no field and lives in a local string. If the
        // property is missing or empty, no channel is requested and handler.gameEvent stays as it
        // was.
        if (platform::ReadProperty(p, "gameEvent", channel) && !channel.empty())
          handler.gameEvent =
              platform::ObjectRef<GameEvent<platform::Vector2Int>>(KeptChannelOf<GameEventNewMark>(channel, true));
      });
  platform::ComponentTypes::Register<UITopMenuButton>("UITopMenuButton", [](UITopMenuButton& button,
                                                                            const platform::AssetJson& p) {
    // The window type is the button's whole configuration: buttons for different windows share the
    // class and the OnClick operation, and differ in this name.
    ReadEnumName(p, "windowType", button.type);
  });
  platform::UIOperations::Register<UITopMenuButton>("UITopMenuButton", "OnClick", &UITopMenuButton::OnClick);
  platform::ComponentTypes::Register<UITopMenuButtonWidget>(
      UITopMenuButtonWidget::ClassName, [](UITopMenuButtonWidget& menu, const platform::AssetJson& p) {
        platform::ReadProperty(p, "menuEntries", menu.menuEntryPaths);
        platform::ReadProperty(p, "notiBadge", menu.notiBadgePath);
        platform::ReadProperty(p, "foldLabel", menu.foldLabelPath);
        // The on and off images are two separate paths, so a template has to name both if both are
        // to be set.
        platform::ReadProperty(p, "imgExOn", menu.imgExOnPath);
        platform::ReadProperty(p, "imgExOff", menu.imgExOffPath);
      });
  platform::UIOperations::Register<UITopMenuButtonWidget>(UITopMenuButtonWidget::ClassName, "on_btn_extension",
                                                          &UITopMenuButtonWidget::on_btn_extension);
  platform::ComponentTypes::Register<UiEventButton>("UiEventButton");
  platform::ComponentTypes::Register<UiEventAddButton>(UiEventAddButton::ClassName);
  platform::UIOperations::Register<UiEventAddButton>(UiEventAddButton::ClassName, "OnBtnEvent", &UiEventAddButton::OnBtnEvent);
  platform::ComponentTypes::Register<UIShopList>("UIShopList");
  platform::ComponentTypes::Register<UILoungeButton>("UILoungeButton");
  platform::UIOperations::Register<UILoungeButton>("UILoungeButton", "OnBtnGoLounge", &UILoungeButton::OnBtnGoLounge);
  // Guide quests and the minimap.
  platform::ComponentTypes::Register<UiGuideQuest>(UiGuideQuest::ClassName);
  platform::ComponentTypes::Register<UiGuideQuestAdd>(UiGuideQuestAdd::ClassName);
  platform::ComponentTypes::Register<UiGuideQuestGroup>("UiGuideQuestGroup");
  // The group registers each of its button actions under its own name. Showing and hiding the info
  // view are two operations and not one toggle, so each button has to be bound to the one it
  // means.
  platform::UIOperations::Register<UiGuideQuestGroup>("UiGuideQuestGroup", "OnBtnShowInfoView",
                                                      &UiGuideQuestGroup::OnBtnShowInfoView);
  platform::UIOperations::Register<UiGuideQuestGroup>("UiGuideQuestGroup", "OnBtnHideInfoView",
                                                      &UiGuideQuestGroup::OnBtnHideInfoView);
  platform::UIOperations::Register<UiGuideQuestGroup>("UiGuideQuestGroup", "OnBtnShortCut", &UiGuideQuestGroup::OnBtnShortCut);
  platform::UIOperations::Register<UiGuideQuestGroup>("UiGuideQuestGroup", "OnBtnGetReward",
                                                      &UiGuideQuestGroup::OnBtnGetReward);
  platform::ComponentTypes::Register<UIMinimap>(UIMinimap::ClassName, [](UIMinimap& minimap, const platform::AssetJson& p) {
    platform::ReadProperty(p, "statRefreshEvent", minimap.statRefreshEventKey);
    // Both limits use the strict pair reader, so a list with one number is refused when the
    // minimap is read, and an absent one keeps the minimap's default.
    ReadVector2(p, "worldMaxDistance", minimap.worldMaxDistance);
    ReadVector2(p, "uiMaxSize", minimap.uiMaxSize);
  });
  platform::UIOperations::Register<UIMinimap>(UIMinimap::ClassName, "OnClickQuickMove", &UIMinimap::OnClickQuickMove);
  platform::UIOperations::Register<UIMinimap>(UIMinimap::ClassName, "OnClickOnlineTextButton",
                                              &UIMinimap::OnClickOnlineTextButton);
  platform::ComponentTypes::Register<UIMonsterPoint>("UIMonsterPoint", [](UIMonsterPoint& point, const platform::AssetJson& p) {
    const auto it = p.find("pointDatas");
    // This return leaves the whole reader, which is fine while pointDatas is the sole property. A
    // property added after the loop would be skipped for templates without pointDatas, so it has
    // to be read before this line.
    if (it == p.end()) return;
    if (!it->is_array()) throw platform::AssetFormatError("pointDatas must be an array");
    for (const auto& entry : *it) {
      // Declared inside the loop, so an entry without a colour or image falls back to the defaults
      // of PointData and does not inherit from the entry before it.
      UIMonsterPoint::PointData data;
      ReadEnumName(entry, "type", data.type);
      platform::ReadProperty(entry, "color", data.color);
      platform::ReadProperty(entry, "img", data.imgPath);
      point.pointDatas.push_back(data);
    }
  });
  // The world overlay and its plates, and the death window.
  platform::ComponentTypes::Register<FloatingUIWidget>(
      FloatingUIWidget::ClassName, [](FloatingUIWidget& overlay, const platform::AssetJson& p) {
        // The overlay takes a list of spawn channels, where the mode HUDs take a single
        // "spawnEvent". The list replaces the keys held before, so an empty array clears them,
        // while an absent property keeps them.
        if (const auto it = p.find("spawnEvents"); it != p.end()) {
          if (!it->is_array()) throw platform::AssetFormatError("spawnEvents must be an array");
          overlay.spawnEventKeys = it->get<std::vector<std::string>>();
        }
        platform::ReadProperty(p, "deathEvent", overlay.deathEventKey);
        platform::ReadProperty(p, "levelUpEvent", overlay.levelUpEventKey);
        // Hits on monsters and on heroes arrive under two keys, whereas BattleTopWidget has one
        // "hitEvent". A template that gives just one of them leaves the other key at its default.
        platform::ReadProperty(p, "monsterHitEvent", overlay.monsterHitEventKey);
        platform::ReadProperty(p, "heroHitEvent", overlay.heroHitEventKey);
        platform::ReadProperty(p, "hpChangeEvent", overlay.hpChangeEventKey);
        platform::ReadProperty(p, "mpChangeEvent", overlay.mpChangeEventKey);
        platform::ReadProperty(p, "buffStartEvent", overlay.buffStartEventKey);
        platform::ReadProperty(p, "buffEndEvent", overlay.buffEndEventKey);
        platform::ReadProperty(p, "dropGetEvent", overlay.dropGetEventKey);
        platform::ReadProperty(p, "shortcutOnEvent", overlay.shortcutOnEventKey);
        platform::ReadProperty(p, "shortcutOffEvent", overlay.shortcutOffEventKey);
      });
  platform::ComponentTypes::Register<UIMonsterFloatingStatus>("UIMonsterFloatingStatus");
  platform::ComponentTypes::Register<UICreatureFloatingStatus>("UICreatureFloatingStatus");
  platform::ComponentTypes::Register<UIHeroFloatingStatus>(
      "UIHeroFloatingStatus", [](UIHeroFloatingStatus& plate, const platform::AssetJson& p) {
        // Of the four floating plates registered here, the hero's is the one with a property; the
        // others are registered by name alone.
        platform::ReadProperty(p, "statRefreshEvent", plate.statRefreshEventKey);
      });
  platform::ComponentTypes::Register<UINPCFloatingStatus>("UINPCFloatingStatus");
  platform::UIOperations::Register<UINPCFloatingStatus>("UINPCFloatingStatus", "ShowChatMessage",
                                                        &UINPCFloatingStatus::ShowChatMessage);
  platform::ComponentTypes::Register<UINpcShortcutButton>("UINpcShortcutButton");
  platform::UIOperations::Register<UINpcShortcutButton>("UINpcShortcutButton", "OnClick", &UINpcShortcutButton::OnClick);
  // These two pools take no properties here, unlike UIBuffIconPool, whose reader takes the path of
  // its prefab from the data.
  platform::ComponentTypes::Register<UIHitLabelPool>("UIHitLabelPool");
  platform::ComponentTypes::Register<UIGoodsGetLabelPool>("UIGoodsGetLabelPool");
  platform::ComponentTypes::Register<UIDeathConfirmWindow>(
      UIDeathConfirmWindow::ClassName, [](UIDeathConfirmWindow& window, const platform::AssetJson& p) {
        // As with the boss button, these properties hold channel keys, while the operations below,
        // spelled with a capital O, are what the window's buttons call. Each choice has its own
        // key, so paid and town rebirth can be raised on different channels.
        platform::ReadProperty(p, "onClickPaidRebirth", window.onClickPaidRebirthKey);
        platform::ReadProperty(p, "onClickTownRebirth", window.onClickTownRebirthKey);
      });
  platform::UIOperations::Register<UIDeathConfirmWindow>(UIDeathConfirmWindow::ClassName, "OnClickPaidRebirth",
                                                         &UIDeathConfirmWindow::OnClickPaidRebirth);
  platform::UIOperations::Register<UIDeathConfirmWindow>(UIDeathConfirmWindow::ClassName, "OnClickTownRebirth",
                                                         &UIDeathConfirmWindow::OnClickTownRebirth);
}
