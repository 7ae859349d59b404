/*
 * Draws one equipment item into an icon's parts and reports presses on it. Refresh and SetLock
 * draw directly, while Show wraps both and skips the drawing when a snapshot of its inputs, the
 * Look, equals the last one shown. The showing_ flag says whether that snapshot still matches the
 * parts, so whatever else draws on the icon has to clear it. PlayAniLevelText runs a routine over
 * the level label, built on the easing and rich-text helpers at the top.
 */
#include "ui/windows/inventory/equip_item_icon.h"

#include <cmath>
#include <numbers>

#include "resources/resource_manager.h"
#include "resources/resource_revision.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/utf8.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_item_frame.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

namespace {

// Eases from 0 to 1 with a decaying swing past the target: t = 0.1 gives 0.5 * 0.5 + 1 = 1.25. The
// ends are pinned because the formula lands slightly above 1 at t = 1.
float OutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float c4 = 2.0f * std::numbers::pi_v<float> / 3.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
}

// The first `visible` characters of a rich text, its tags kept whole.
std::string TypedPrefix(const std::string& text, size_t visible) {
  std::string out;
  size_t shown = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // A '<' with no '>' after it falls through and counts as an ordinary character.
    if (text[pos] == '<') {
      const size_t close = text.find('>', pos);
      if (close != std::string::npos) {
        out.append(text, pos, close - pos + 1);
        pos = close + 1;
        continue;
      }
    }
    // Checked after the tag branch, so tags right behind the last visible character are still
    // copied: "<b>Lv</b>" gives "<b>L" for 1 and "<b>Lv</b>" for 2.
    if (shown == visible) break;
    const size_t start = pos;
    // Moves pos past one whole UTF-8 character, so a multi-byte letter is never cut in half.
    platform::DecodeUtf8(text, pos);
    out.append(text, start, pos - start);
    ++shown;
  }
  return out;
}

// Has to skip tags exactly as TypedPrefix does, since its result is the count at which the typed
// text is complete; "<b>Lv</b>" counts 2.
size_t VisibleCount(const std::string& text) {
  size_t count = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '<') {
      const size_t close = text.find('>', pos);
      if (close != std::string::npos) {
        pos = close + 1;
        continue;
      }
    }
    platform::DecodeUtf8(text, pos);
    ++count;
  }
  return count;
}

}  // namespace

void EquipItemIcon::Awake() {
  uiFrame = UI::FindPart<UIItemFrame>(node(), "UIItemFrame");
  uiGrade = UI::FindPart<UIItemGrade>(node(), "UIItemGrade");
  imgEquipIcon = UI::FindPart<platform::Image>(node(), "ImgEquipIcon");
  txtLevel = UI::FindPart<platform::Label>(node(), "TxtLevel");
  txtCount = UI::FindPart<platform::Label>(node(), "TxtCount");
  objImgLock = UI::FindNode(node(), "ObjImgLock");
  txtLockMessage = UI::FindPart<platform::Label>(node(), "TxtLockMessage");
  btnSelect = node()->Find("BtnSelect") != nullptr ? UI::FindPart<platform::Button>(node(), "BtnSelect")
                                                   : node()->GetComponent<platform::Button>();
  // The label's own scale is kept because the level animation changes it and must come back to it.
  if (txtLevel != nullptr) levelScale_ = txtLevel->node()->localScale();
}

void EquipItemIcon::OnDestroy() {
  showing_ = false;
  callback = nullptr;
  itemData = nullptr;
}

void EquipItemIcon::Refresh(Item::ItemData* item, Callback onSelect) {
  // Drawing directly makes the remembered look stale; Show sets the flag again once it has
  // finished.
  showing_ = false;
  // 1.
  itemData = item;
  callback = std::move(onSelect);
  if (objImgLock != nullptr) objImgLock->SetActive(false);
  UI::SetPartActive(txtLockMessage, false);
  // 2.
  const bool touchable = static_cast<bool>(callback);
  if (btnSelect != nullptr) btnSelect->SetInteractable(touchable);
  if (uiFrame != nullptr) uiFrame->SetTouch(touchable);
  // 3.
  if (uiFrame != nullptr) uiFrame->Refresh(item);
  if (uiGrade != nullptr) uiGrade->Refresh(item);
  UIHelper::SetItemLevelLabel(txtLevel, item);
  UIHelper::SetItemPromotionCountLabel(txtCount, item);
  // 4.
  if (imgEquipIcon == nullptr) return;
  // Without an item or its table row the picture is cleared, so a reused cell does not keep the
  // previous item's sprite.
  const Item::ItemInfo* row = item != nullptr ? item->Info() : nullptr;
  if (row == nullptr) {
    imgEquipIcon->SetSprite(nullptr);
    return;
  }
  imgEquipIcon->SetSprite(ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(row->icon) : nullptr);
  const platform::Vector3 angles = imgEquipIcon->node()->localEulerAngles();
  // Only z takes the item's angle; x and y keep what the node already had.
  imgEquipIcon->node()->SetLocalEulerAngles({angles.x, angles.y, Item::ItemInfo::GetUIZAngle(row)});
  imgEquipIcon->SetNativeSize();
}

void EquipItemIcon::SetLock(bool enable, const std::string& message) {
  showing_ = false;
  if (objImgLock != nullptr) objImgLock->SetActive(enable);
  // Hidden first, so a lock with an empty message does not show the text of an earlier one.
  UI::SetPartActive(txtLockMessage, false);
  if (!enable) {
    if (btnSelect != nullptr) btnSelect->SetInteractable(static_cast<bool>(callback));
    return;
  }
  if (btnSelect != nullptr) btnSelect->SetInteractable(false);
  if (!message.empty() && txtLockMessage != nullptr) {
    txtLockMessage->SetText(message);
    txtLockMessage->node()->SetActive(true);
  }
}

EquipItemIcon::Look EquipItemIcon::LookOf(const Item::ItemData* item, bool touchable, bool locked,
                                          const std::string& lockMessage) const {
  Look look;
  look.item = item;
  look.touchable = touchable;
  look.locked = locked;
  // Left empty when unlocked, so a different message alone does not force a redraw of an unlocked
  // cell.
  if (locked) look.lockMessage = lockMessage;
  // Asked of the table first: a row looked up through the item logs when it is missing.
  if (item == nullptr || item->no < 1 || TableManager::Instance()->Get<Item::ItemInfo>(item->no) == nullptr) return look;
  look.no = item->no;
  look.level = item->level;
  look.count = item->count;
  look.fake = dynamic_cast<const Item::FakeItemData*>(item) != nullptr;
  look.row = item->Info();
  look.promotionNeed = ConstantDataTable::EquipPromotionConsumeCount(item->no);
  look.frameData = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->ItemFrameData() : nullptr;
  look.resources = resource_revision::Current();
  // An atlas known under a revision stays known while the revision holds.
  look.kept = (showing_ && shown_.kept && shown_.resources == look.resources) ||
              (ResourceManager::HasInstance() &&
               !ResourceManager::Instance()->AtlasNameOf(ResourceManager::Address::Atlas::UI_COMMON).empty());
  return look;
}

void EquipItemIcon::Show(Item::ItemData* item, Callback onSelect, bool locked, const std::string& lockMessage) {
  // Built before onSelect is moved away, as the look needs to know whether there is a callback.
  Look look = LookOf(item, static_cast<bool>(onSelect), locked, lockMessage);
  // The look holds copied values, not just the item pointer, so the same item going from level 10
  // to 11 compares unequal and is drawn in full.
  if (showing_ && look.kept && look == shown_) {
    itemData = item;
    callback = std::move(onSelect);
    if (uiFrame != nullptr) uiFrame->RestartAnimations();
    return;
  }
  Refresh(item, std::move(onSelect));
  if (locked) SetLock(true, lockMessage);
  // Stored last, because Refresh and SetLock both clear showing_.
  shown_ = std::move(look);
  showing_ = true;
}

bool EquipItemIcon::IsLocked() const { return objImgLock != nullptr && objImgLock->activeSelf(); }

void EquipItemIcon::OnBtnSelect() {
  if (callback) callback(itemData);
}

void EquipItemIcon::PlayAniLevelText(int level, float endScale, float aniTime) {
  if (txtLevel == nullptr) return;
  StringManager* texts = StringManager::Instance();
  std::string text;
  // The item's own level decides between the two texts; the level argument is only printed. An
  // icon without an item gets the maximum text.
  const bool belowMax = itemData != nullptr && itemData->level < ConstantDataTable::GetItemMaxLevel(itemData->Type(), itemData->Grade());
  if (belowMax) {
    text = texts->GetTextReplace("nlv", "[level]", std::to_string(level)).value_or("");
  } else {
    text = texts->GetText("max_level");
  }
  showing_ = false;
  // An earlier run is stopped first, or two routines would write the same label.
  StopRoutine(levelRoutine_);
  txtLevel->node()->SetLocalScale(levelScale_);
  levelRoutine_ = StartRoutine(AnimateLevelText(std::move(text), endScale, aniTime));
}

// The text is taken by value so that the routine owns it across its frames.
platform::Routine EquipItemIcon::AnimateLevelText(std::string text, float endScale, float aniTime) {
  txtLevel->SetRichText(true);
  const size_t total = VisibleCount(text);
  const float typeTime = aniTime * 0.5f;
  const platform::Vector3 from{endScale, endScale, endScale};
  float elapsed = 0.0f;
  txtLevel->SetText("");
  txtLevel->node()->SetLocalScale(from);
  while (elapsed < aniTime) {
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
    const float typed = typeTime > 0.0f ? std::min(elapsed / typeTime, 1.0f) : 1.0f;
    // With aniTime 1 and 4 visible characters, 0.25 seconds gives typed 0.5 and shows 2
    // characters; the text is complete at half time.
    txtLevel->SetText(TypedPrefix(text, static_cast<size_t>(std::round(typed * static_cast<float>(total)))));
    const float t = aniTime > 0.0f ? std::min(elapsed / aniTime, 1.0f) : 1.0f;
    // The easing overshoot carries over to the scale: from 2 to 1, t = 0.1 gives 2 - 1.25 = 0.75
    // before it settles.
    txtLevel->node()->SetLocalScale(from + (levelScale_ - from) * OutElastic(t));
  }
  // Also covers an aniTime of 0 or less, where the loop never runs and the label would stay empty
  // at endScale.
  txtLevel->SetText(text);
  txtLevel->node()->SetLocalScale(levelScale_);
  levelRoutine_ = {};
}
