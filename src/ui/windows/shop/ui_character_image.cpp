/*
 * Shows a pooled character renderer on a UI image for as long as the component is enabled.
 * Enabling tries to take a renderer, Update repeats the try while the pool is not ready, and
 * disabling and destroying share one return path. The data and facing given to Refresh are stored
 * apart from the renderer, so they may arrive before it and are applied once it is taken.
 */
#include "ui/windows/shop/ui_character_image.h"

#include "battle/characters/character_for_ui.h"
#include "battle/characters/character_for_ui_manager.h"
#include "core/log_util.h"
#include "platform/scene_node.h"
#include "platform/ui/raw_image.h"

// The image and mirror pointers stay null in the copy, since the source's pointers lead into the
// source's own nodes. Awake finds them again from the copied paths.
UICharacterImage::UICharacterImage(const UICharacterImage& other)
    : platform::Component(other),
      imagePath(other.imagePath),
      mirrorPath(other.mirrorPath),
      useMirror(other.useMirror),
      allowAsyncLoading(other.allowAsyncLoading) {}

UICharacterImage::~UICharacterImage() = default;

void UICharacterImage::Awake() {
  platform::SceneNode* own = node();
  platform::SceneNode* imageNode = imagePath.empty() ? own : own->Find(imagePath);
  image = imageNode != nullptr ? imageNode->GetComponent<platform::RawImage>() : nullptr;
  platform::SceneNode* mirrorNode = mirrorPath.empty() ? nullptr : own->Find(mirrorPath);
  mirror = mirrorNode != nullptr ? mirrorNode->GetComponent<platform::RawImage>() : nullptr;
}

void UICharacterImage::Refresh(CharacterData* newData, std::optional<DirectionType> newForceDirection) {
  data = newData;
  forceDirection = newForceDirection;
  if (CharacterForUI* renderer = characterForUI.Get()) renderer->Refresh(data, allowAsyncLoading, forceDirection);
}

void UICharacterImage::PlayAttack() {
  if (CharacterForUI* renderer = characterForUI.Get()) renderer->PlayAttack();
}

void UICharacterImage::PlaySkill() {
  if (CharacterForUI* renderer = characterForUI.Get()) renderer->PlaySkill();
}

void UICharacterImage::SetDirection(DirectionType direction) {
  if (CharacterForUI* renderer = characterForUI.Get()) renderer->SetDirection(direction);
}

void UICharacterImage::OnEnable() {
  waitingForRenderer = !TryTakeRenderer();
}

void UICharacterImage::Update() {
  if (waitingForRenderer) waitingForRenderer = !TryTakeRenderer();
}

bool UICharacterImage::TryTakeRenderer() {
  // A renderer already held is kept and only given the current data again.
  if (characterForUI.Get() == nullptr) {
    CharacterForUIManager* manager = CharacterForUIManager::Instance();
    // The pool is built when its template arrives; until then the image waits for it quietly.
    if (manager != nullptr && !manager->IsReady()) return false;
    CharacterForUI* renderer = manager != nullptr ? manager->Pop() : nullptr;
    if (renderer == nullptr) {
      LogUtil::LogError("CharacterForUI생성에 실패하였습니다.");
      // True although nothing was taken: the result means "stop waiting". A missing manager or an
      // empty pool therefore logs once per enable, not on each Update.
      return true;
    }
    characterForUI = platform::ObjectRef<CharacterForUI>(renderer);
    ShowTexture(renderer);
  }
  if (data != nullptr) characterForUI.Get()->Refresh(data, allowAsyncLoading, forceDirection);
  return true;
}

void UICharacterImage::ShowTexture(CharacterForUI* renderer) {
  platform::RenderTexture* texture = renderer != nullptr ? renderer->Texture() : nullptr;
  if (image != nullptr) image->SetTexture(texture);
  if (useMirror && mirror != nullptr) mirror->SetTexture(texture);
}

void UICharacterImage::ReturnRenderer() {
  waitingForRenderer = false;
  CharacterForUI* renderer = characterForUI.Get();
  characterForUI = nullptr;
  // OnDestroy after OnDisable ends here, so a renderer is pushed back once and cannot enter the
  // pool twice.
  if (renderer == nullptr) return;
  // The renderer goes to another image next: this one must not keep showing its texture.
  ShowTexture(nullptr);
  // The manager may be gone before this image during teardown, so its existence is checked first.
  if (CharacterForUIManager::HasInstance()) CharacterForUIManager::Instance()->Push(renderer);
}

void UICharacterImage::OnDisable() { ReturnRenderer(); }

void UICharacterImage::OnDestroy() { ReturnRenderer(); }
