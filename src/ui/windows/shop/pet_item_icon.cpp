/*
 * Draws one pet cell: grade frame, still or animated picture, name and selected mark. Refresh
 * takes a borrowed PetData and passes its fields to the setters, with useAni choosing between the
 * still sprite and the animated view. For the animated view the cell owns a PetRuntimeData, made
 * on first use and refilled for later pets, which the view refers to by raw pointer.
 */
#include "ui/windows/shop/pet_item_icon.h"

#include "battle/characters/pet_runtime_data.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/pet_data.h"
#include "model/player/hero_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_manager.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_item_frame_data.h"
#include "ui/windows/shop/ui_character_image.h"

PetItemIcon::PetItemIcon() = default;
// Only useAni is carried over; the copy finds its own parts in Awake and builds its own runtime
// data, so two cells do not share one.
PetItemIcon::PetItemIcon(const PetItemIcon& other) : platform::Component(other), useAni(other.useAni) {}
PetItemIcon::~PetItemIcon() = default;

void PetItemIcon::Awake() {
  platform::Component::Awake();
  imgGradeBg = UI::FindPart<platform::Image>(node(), "GradeBg");
  imgGradeFrame = UI::FindPart<platform::Image>(node(), "GradeFrame");
  imgIcon = UI::FindPart<platform::Image>(node(), "Icon");
  aniIcon = UI::FindPart<UICharacterImage>(node(), "AniIcon");
  objSelected = UI::FindNode(node(), "Selected");
  txtName = UI::FindPart<platform::Label>(node(), "Name");
}

void PetItemIcon::OnDisable() {
  // The row is borrowed, so the pointer is dropped once the cell is disabled; it takes another
  // Refresh to set it again.
  petData = nullptr;
  platform::Component::OnDisable();
}

void PetItemIcon::OnDestroy() {
  petData = nullptr;
  // The animated view shows our runtime data: it lets go of it before the data goes.
  if (aniIcon != nullptr && petRuntimeData != nullptr && aniIcon->Data() == petRuntimeData.get()) aniIcon->Refresh(nullptr);
  platform::Component::OnDestroy();
}

void PetItemIcon::Refresh(const PetData* data, bool selected, bool showBorder) {
  (void)showBorder;
  // Only the address is kept, so the row must stay alive while the cell uses it. Null clears the
  // pointer and leaves the drawn parts as they were.
  petData = data;
  if (petData == nullptr) return;
  SetGrade(petData->grade, selected);
  SetIcon(petData->thumbnail);
  SetAniIcon();
  SetName(petData->name);
}

void PetItemIcon::SetEquip(bool selected) {
  if (objSelected != nullptr) objSelected->SetActive(selected);
}

bool PetItemIcon::EquipShown() const { return objSelected != nullptr && objSelected->activeSelf(); }

void PetItemIcon::SetGrade(ItemGrade grade, bool selected) {
  const UIItemFrameData* frames = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->ItemFrameData() : nullptr;
  const UIItemFrameData::FrameData* record = frames != nullptr ? frames->Item(grade) : nullptr;
  if (record == nullptr) {
    LogUtil::LogError("unavailable grade : " + platform::EnumToString(grade));
    // Blanked so that a reused cell does not keep the frame of the pet it showed before.
    if (imgGradeBg != nullptr) imgGradeBg->SetSprite(nullptr);
    if (imgGradeFrame != nullptr) imgGradeFrame->SetSprite(nullptr);
    return;
  }
  UIItemFrameData::Refresh(record, imgGradeBg, imgGradeFrame, nullptr, nullptr, nullptr);
  SetEquip(selected);
}

void PetItemIcon::SetIcon(const std::string& thumbnail) {
  if (imgIcon == nullptr) return;
  ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
  // The still image is emptied when the animated view is in use, so the two pictures do not
  // overlap, and also when there is no resource manager.
  imgIcon->SetSprite(!useAni && resources != nullptr ? resources->GetUISprite(thumbnail) : nullptr);
}

void PetItemIcon::SetAniIcon() {
  if (aniIcon == nullptr) return;
  if (!useAni || petData == nullptr) {
    aniIcon->node()->SetActive(false);
    return;
  }
  // Kept for the life of the cell: the view holds its address, so the next pet refills the same
  // object instead of replacing it under the view.
  if (petRuntimeData == nullptr) petRuntimeData = std::make_unique<ZELRA::PetRuntimeData>();
  HeroData* hero = GameContext::GetCurrentHeroData();
  // Without a current hero the pet is set up with an empty upgrade map.
  petRuntimeData->Refresh(petData->id, hero != nullptr ? hero->petInfo.dicUpgrade : ItemOptionLevelMap{}, 1.0f, 1.0f);
  aniIcon->node()->SetActive(true);
  aniIcon->Refresh(petRuntimeData.get(), CharacterDirectionType::Right);
}

void PetItemIcon::SetName(const std::string& key) {
  if (txtName != nullptr) txtName->SetText(StringManager::Instance()->GetText(key));
}

void PetItemIcon::RegisterType() {
  // useAni comes from the template's properties, so still and animated cells can share this class.
  platform::ComponentTypes::Register<PetItemIcon>(ClassName, [](PetItemIcon& icon, const platform::AssetJson& p) {
    platform::ReadProperty(p, "useAni", icon.useAni);
  });
}
