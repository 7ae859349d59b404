/*
 * Lists the open pets in sorted rows, follows which row holds the equipped pet, and reports the
 * outcome to the opener on closing. Show creates the window and hands it the opener's callback;
 * Refresh fills pooled rows and gives each a callback into OnSelectPetItem, which marks the window
 * changed and redraws the row that lost the pet. A row's index is its position in listPetItem, and
 * selectedUiPetItemIndex uses the same numbering, with -1 for none.
 */
#include "ui/windows/shop/pet_shop_popup.h"

#include <algorithm>
#include <utility>

#include "core/game_context.h"
#include "data/guide_quest_type.h"
#include "data/pet_data.h"
#include "data/table_manager.h"
#include "model/items/item_type.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/component_types.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/pet_shop_item.h"

void PetShopPopup::Show(SelectedCallback selectedCallback) {
  // A call that returns here or below drops its callback without calling it.
  if (isLoading) return;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  scene->CreateWidgetAsync<PetShopPopup>([callback = std::move(selectedCallback)](PetShopPopup* window) mutable {
    // Cleared even when no window was made, or the shop could not be opened again.
    isLoading = false;
    if (window != nullptr) window->selectedCallback = std::move(callback);
  });
}

void PetShopPopup::Awake() {
  UI::UIWindow::Awake();
  parentListItem = UI::FindNode(node(), "Popup/List/Content");
  objPrefabListItem = UI::FindNode(node(), "Popup/List/RowTemplate");
}

// Makes rows until the index exists and reuses them afterwards: with three rows made, index 3 adds
// one and index 1 adds none. Null means the template or its parent is absent, or the copy has no
// PetShopItem, in which case the copy is destroyed.
PetShopItem* PetShopPopup::RowAt(size_t index) {
  while (listPetItem.size() <= index) {
    if (objPrefabListItem == nullptr || parentListItem == nullptr) return nullptr;
    platform::SceneNode* made = platform::Instantiate(*objPrefabListItem, parentListItem);
    auto* row = made != nullptr ? made->GetComponent<PetShopItem>() : nullptr;
    if (row == nullptr) {
      if (made != nullptr) platform::Destroy(made);
      return nullptr;
    }
    listPetItem.push_back(row);
  }
  return listPetItem[index];
}

void PetShopPopup::Refresh() {
  UI::UIWindow::Refresh();
  dirty = false;
  selectedUiPetItemIndex = -1;
  // Rows left over from a longer list stay hidden, since the loop below shows only as many as it
  // fills.
  for (PetShopItem* row : listPetItem) row->node()->SetActive(false);
  const PetDataTable* pets = TableManager::HasInstance() ? TableManager::Instance()->GetTable<PetDataTable>() : nullptr;
  if (pets == nullptr) return;
  // A copy is sorted, so the table keeps its own order; the stable sort leaves pets of equal sort
  // value in that order.
  std::vector<const PetData*> sorted = pets->GetLIst();
  std::stable_sort(sorted.begin(), sorted.end(), [](const PetData* a, const PetData* b) { return a->sort < b->sort; });
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // Rows hold a weak reference to the window, so a report after its destruction does nothing.
  const platform::ObjectRef<PetShopPopup> self(this);
  const PetShopItem::SelectCallback report = [self](int32_t index, int32_t petId) {
    if (PetShopPopup* window = self.Get()) window->OnSelectPetItem(index, petId);
  };
  // Counts filled rows, not table entries, so a closed pet leaves no gap: if the second of three
  // pets is closed, the third takes row 1.
  size_t listed = 0;
  for (const PetData* pet : sorted) {
    if (pet == nullptr || !pet->open) continue;
    PetShopItem* row = RowAt(listed);
    if (row == nullptr) break;
    // Shown first: hiding a row forgets its pet.
    row->node()->SetActive(true);
    row->Refresh(static_cast<int32_t>(listed), pet, report);
    if (hero != nullptr && hero->petInfo.selectedPetId == pet->id) selectedUiPetItemIndex = static_cast<int32_t>(listed);
    ++listed;
  }
}

// Called by a row after the hero's equipped id has changed. If row 2 was equipped and row 5
// reports, row 2 is redrawn from the new id and the index becomes 5. The reporting row has already
// redrawn itself, so it is left out.
void PetShopPopup::OnSelectPetItem(int32_t uiPetItemIndex, int32_t selectedPetId) {
  dirty = true;
  if (selectedPetId < 1) {
    selectedUiPetItemIndex = -1;
  } else {
    if (selectedUiPetItemIndex >= 0 && static_cast<size_t>(selectedUiPetItemIndex) < listPetItem.size() &&
        selectedUiPetItemIndex != uiPetItemIndex)
      listPetItem[static_cast<size_t>(selectedUiPetItemIndex)]->UpdateButton();
    selectedUiPetItemIndex = uiPetItemIndex;
  }
  HeroData* hero = GameContext::GetCurrentHeroData();
  // The quest event stands before the network check, so it is reported even without a network
  // manager; only the save request needs one.
  if (hero != nullptr &&
      hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Equipment, static_cast<int32_t>(ItemType::Pet), 1) &&
      NetworkManager::HasInstance())
    NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
}

PetShopItem* PetShopPopup::RowOf(int32_t petId) const {
  for (PetShopItem* row : listPetItem)
    if (row->node()->activeSelf() && row->Data() != nullptr && row->Data()->id == petId) return row;
  return nullptr;
}

// The equipped pet is read before the rows are hidden, because a hidden row forgets its pet.
void PetShopPopup::OnClose() {
  const PetData* selected = nullptr;
  if (selectedUiPetItemIndex >= 0 && static_cast<size_t>(selectedUiPetItemIndex) < listPetItem.size())
    selected = listPetItem[static_cast<size_t>(selectedUiPetItemIndex)]->Data();
  UI::UIWindow::OnClose();
  // Moved to a local and cleared before the call, so one opening is answered once, even if the
  // callback closes or reopens the shop.
  SelectedCallback callback = std::move(selectedCallback);
  selectedCallback = nullptr;
  if (callback) callback(dirty, selected);
  for (PetShopItem* row : listPetItem) row->node()->SetActive(false);
}

void PetShopPopup::RegisterType() {
  platform::ComponentTypes::Register<PetShopPopup>(ClassName);
  platform::UIOperations::Register<PetShopPopup>(ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}
