/*
 * Picks between two rewarded-video providers for each request. init finds or creates both and
 * keeps references to them. GetReadyAds ranks them afresh on each call, and both IsReady and
 * ShowAds decide from that number. Asking is not passive: it can start a load in the placement
 * provider.
 */
#include "net/movie_ads_manager.h"

#include <utility>

#include "net/mediation_ads_manager.h"
#include "net/placement_ads_manager.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

void MovieAdsManager::init() {
  // The two providers sit below it, as its template places them; ones made before are used instead.
  platform::Engine* own = engine();
  if (MediationAdsManager::instance() == nullptr && own != nullptr)
    own->CreateNode(MediationAdsManager::ClassName, node())->AddComponent<MediationAdsManager>();
  if (PlacementAdsManager::instance() == nullptr && own != nullptr)
    own->CreateNode(PlacementAdsManager::ClassName, node())->AddComponent<PlacementAdsManager>();
  mediation_ = platform::ObjectRef<MediationAdsManager>(MediationAdsManager::instance());
  placement_ = platform::ObjectRef<PlacementAdsManager>(PlacementAdsManager::instance());
}

int MovieAdsManager::GetReadyAds() {
  // The second provider is not looked at while the first is ready, so an idle one starts no load
  // then.
  if (MediationAdsManager* first = mediation_.Get(); first != nullptr && first->is_ready_video_ads()) return 2;
  PlacementAdsManager* second = placement_.Get();
  if (second == nullptr) return 0;
  switch (second->loaded_state) {
    case PlacementAdsManager::LoadState::Loaded:
      return 1;
    case PlacementAdsManager::LoadState::Loading:
      return 0;
    case PlacementAdsManager::LoadState::None:
      second->load_video_ads();
      return 0;
  }
  return 0;
}

bool MovieAdsManager::IsReady() { return GetReadyAds() != 0; }

bool MovieAdsManager::ShowAds(Callback callback) {
  switch (GetReadyAds()) {
    case 2:
      mediation_->show_video_ads(std::move(callback));
      return true;
    case 1:
      // The callback has to be in place before ShowRewardedVideo, which takes none itself.
      placement_->callback = std::move(callback);
      placement_->ShowRewardedVideo();
      return true;
    default:
      return false;
  }
}

template class MonoSingleton<MovieAdsManager>;
