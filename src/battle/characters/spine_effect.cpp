/*
 * Plays an effect as a skeletal animation on a skeleton borrowed from a pool. Refresh first gets a
 * skeleton of the row's set, then runs the base refresh, then starts the clip. OnUpdate advances
 * the skeleton by hand and reports the end once IsFinish is set, by the completion of a clip that
 * does not loop or by a failed start. The skeleton's callback points back to the effect, so it
 * belongs to the loan and is erased in the skeleton's own OnPush.
 */
#include "battle/characters/spine_effect.h"

#include "resources/resource_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/spine_extension.h"
#include "core/log_util.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/scene_node.h"

namespace Game::Effect {

// ---- skeleton

void SpineEffectSkeleton::OnCreat() {
  // Set up once only: a second pass would add another rebuild listener, and each completion would
  // then be reported twice.
  if (spineAnimator != nullptr) return;
  if (node() != nullptr) spineAnimator = node()->GetComponentInChildren<platform::SkeletonInstance>(true);
  if (spineAnimator == nullptr) return;
  spineAnimator->manualUpdate = true;
  // Each rebuild calls Listen, which puts the handler on the state then in use. The listener has
  // to be added before Initialize, or the first build would go unheard.
  spineAnimator->OnRebuild.push_back([this](platform::SkeletonInstance&) { Listen(); });
  // Built afresh, so the completion handler joins the state in use whoever built it first.
  spineAnimator->Initialize(true);
}

void SpineEffectSkeleton::Listen() {
  if (spineAnimator == nullptr || spineAnimator->state() == nullptr) return;
  spineAnimator->state()->Complete.push_back([this](platform::TrackEntry*) {
    // onComplete is read when the clip completes, not when the handler is added, so one handler
    // serves each effect that borrows the skeleton in turn.
    if (onComplete) onComplete();
  });
}

void SpineEffectSkeleton::OnPop() {
  if (spineAnimator != nullptr && spineAnimator->node() != nullptr)
    spineAnimator->node()->SetLocalEulerAngles(platform::Vector3::zero());
}

void SpineEffectSkeleton::OnPush() {
  if (spineAnimator != nullptr) {
    // The next borrower must not inherit a changed speed.
    UpdateAnimationSpeed(1.0f);
    if (spineAnimator->node() != nullptr) {
      spineAnimator->node()->SetActive(false);
      spineAnimator->node()->SetLocalEulerAngles(platform::Vector3::zero());
    }
    if (spineAnimator->state() != nullptr) spineAnimator->state()->ClearTracks();
  }
  // The callback holds a plain pointer to the borrowing effect, which may be reused or gone while
  // the skeleton waits in the pool.
  onComplete = nullptr;
}

void SpineEffectSkeleton::OnPoolDestroy() {
  if (spineAnimator != nullptr) {
    UpdateAnimationSpeed(1.0f);
    spineAnimator->ClearState();
    if (spineAnimator->node() != nullptr) spineAnimator->node()->SetActive(false);
  }
  // With the pointer null, a later OnCreat would search and set up again instead of returning
  // early.
  spineAnimator = nullptr;
  onComplete = nullptr;
}

float SpineEffectSkeleton::PlayAnimation(const std::string& clipName, bool isLoop) {
  return SpineExtension::PlayAnimation(spineAnimator, clipName, isLoop);
}

bool SpineEffectSkeleton::HasClip(const std::string& clipName) const {
  return !SpineExtension::IsMissing(spineAnimator) && spineAnimator->skeletonData()->FindAnimation(clipName) != nullptr;
}

void SpineEffectSkeleton::OnUpdate(float deltaTime) {
  if (spineAnimator != nullptr) spineAnimator->Update(deltaTime);
}

void SpineEffectSkeleton::UpdateAnimationSpeed(float speed) { SpineExtension::UpdateAnimationSpeed(spineAnimator, speed); }

SpineEffectSkeleton* SpineEffectSkeletonPool::CreateNewItem() {
  SpineEffectSkeleton* item = ComponentPool<SpineEffectSkeleton>::CreateNewItem();
  if (item == nullptr) return nullptr;
  item->spineName = spineName;
  // The asset can still be null here, while the set's data is loading; RetryData fills it in
  // later.
  if (platform::SkeletonInstance* animation = item->node()->GetComponentInChildren<platform::SkeletonInstance>(true))
    animation->skeletonDataAsset = FindSkeletonData();
  return item;
}

void SpineEffectSkeletonPool::RetryData(SpineEffectSkeleton* item) {
  platform::SkeletonInstance* animation = item != nullptr ? item->GetAnimator() : nullptr;
  // A skeleton that already has its asset is left alone, so this can be called repeatedly without
  // rebuilding it.
  if (animation == nullptr || animation->skeletonDataAsset != nullptr) return;
  animation->skeletonDataAsset = FindSkeletonData();
  // The rebuild also runs the OnRebuild listeners, which attach the completion handler to the new
  // state.
  if (animation->skeletonDataAsset != nullptr) animation->Initialize(true);
}

platform::SkeletonDataAsset* SpineEffectSkeletonPool::FindSkeletonData() const {
  if (!ResourceManager::HasInstance()) return nullptr;
  const std::string& address = EffectTable::GetSpineAddressByName(spineName);
  ResourceManager* resources = ResourceManager::Instance();
  // Still on its way: asked again at the next pop.
  if (resources->IsAddressLoading(address)) return nullptr;
  return resources->GetNPCSpineData(address);
}

// ---- effect

void SpineEffect::OnCreat() { GameEffect::OnCreat(); }

bool SpineEffect::LoadSkeleton(const EffectInfo* data, const char* errorText) {
  const std::string& set = data != nullptr ? data->spineAddress : std::string();
  // A skeleton of the same set is kept, without a trip through the pool. For another set the old
  // one goes back first, which also nulls the pointer, so a failed pop is caught by the check
  // below.
  if (skeleton == nullptr || skeleton->spineName != set) {
    ReturnSkeleton();
    if (EffectManager::HasInstance()) skeleton = EffectManager::Instance()->PopSpineSkeleton(set);
    if (skeleton != nullptr && skeleton->node() != nullptr && node() != nullptr) skeleton->node()->SetParent(node(), false);
  }
  if (skeleton == nullptr) {
    currentTransform = nullptr;
    LogUtil::LogError(std::string(errorText) + (data != nullptr ? data->name : std::string()));
    // The caller skips the base refresh and the clip, and IsFinish lets OnUpdate end the effect.
    IsFinish = true;
    return false;
  }
  // The two scales multiply: the default 2 with a row scale of 1.5 gives 3. A missing row counts
  // as 1.
  const float scale = spineDefaultScale * (data != nullptr ? data->scale : 1.0f);
  if (platform::SceneNode* skeletonNode = skeleton->node()) {
    skeletonNode->SetLocalPosition(platform::Vector3::zero());
    skeletonNode->SetLocalScale(platform::Vector3::one() * scale);
    skeletonNode->SetActive(true);
  }
  // OnPush switched off the animation's node, which can be a child of the skeleton's node, so
  // activating the parent alone would not show it.
  if (platform::SkeletonInstance* animation = skeleton->GetAnimator(); animation != nullptr && animation->node() != nullptr)
    animation->node()->SetActive(true);
  // Set for a kept skeleton as well. A looping clip completes once per round, hence the test of
  // isLoop; Data is read at that moment, so the row then in use decides.
  skeleton->SetOnComplete([this] {
    if (Data != nullptr && !Data->isLoop) IsFinish = true;
  });
  currentTransform = skeleton->node();
  return true;
}

void SpineEffect::PlayClip() {
  skeleton->PlayAnimation(Data->name, Data->isLoop);
  // A clip the set lacks never completes: the effect ends at once instead of playing on unseen.
  if (!skeleton->HasClip(Data->name)) IsFinish = true;
  skeleton->OnUpdate(0.0f);
}

void SpineEffect::Refresh(const EffectInfo* data, Unit* target, int targetId, int attackerId) {
  if (!LoadSkeleton(data, "spine load error! effectName:")) return;
  GameEffect::Refresh(data, target, targetId, attackerId);
  // PlayClip works from the stored Data and not from the argument, hence its place after the base
  // refresh.
  PlayClip();
}

void SpineEffect::Refresh(const EffectInfo* data, platform::Vector3 position) {
  if (!LoadSkeleton(data, "spine load error!!! effectName:")) return;
  GameEffect::Refresh(data, position);
  PlayClip();
}

void SpineEffect::TraceEnd() {
  if (Data == nullptr || Data->isLoop) {
    LogUtil::LogError("TraceEnd error. this effect is loop aniation");
    return;
  }
  traceTarget = platform::ObjectRef<Unit>();
  traceTargetID = -1;
}

bool SpineEffect::OnUpdate(float deltaTime) {
  if (GameEffect::OnUpdate(deltaTime)) return true;
  // Advancing the skeleton can complete the clip and set IsFinish, so the flag is read afterwards
  // and the end is reported in the same step.
  if (skeleton != nullptr) skeleton->OnUpdate(deltaTime);
  return IsFinish;
}

void SpineEffect::ChangeSpeed(float speed) {
  if (skeleton != nullptr) skeleton->UpdateAnimationSpeed(speed);
}

void SpineEffect::ReturnSkeleton() {
  if (skeleton == nullptr) return;
  // Without a manager there is no pool to return to, and the pointer is just dropped.
  if (EffectManager::HasInstance()) EffectManager::Instance()->PushSpineSkeleton(skeleton);
  skeleton = nullptr;
  currentTransform = nullptr;
}

void SpineEffect::OnPush() {
  ReturnSkeleton();
  GameEffect::OnPush();
}

void SpineEffect::OnPoolDestroy() {
  ReturnSkeleton();
  GameEffect::OnPoolDestroy();
}

}  // namespace Game::Effect
