/*
 * Answers review requests and launches from one static state, calling the callback before the call
 * returns. Counts and the launched flow id are recorded first, so a callback that reads them sees
 * its own call included.
 */
#include "platform/services/review_service.h"

namespace platform {
namespace {

struct State {
  ReviewErrorCode requestAnswer = ReviewErrorCode::NoError;
  ReviewErrorCode launchAnswer = ReviewErrorCode::NoError;
  int requests = 0;
  int launches = 0;
  int lastFlowId = 0;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void ReviewService::RequestReviewFlow(const RequestCallback& callback) {
  State& state = Current();
  ++state.requests;
  ReviewInfo info;
  // The id is the request's number, counting refused ones: if the first request is refused and the
  // second granted, the second gets flow 2. A refused request keeps id 0.
  if (state.requestAnswer == ReviewErrorCode::NoError) info.flowId = state.requests;
  if (callback) callback(state.requestAnswer, info);
}

void ReviewService::LaunchReviewFlow(const ReviewInfo& info, const LaunchCallback& callback) {
  State& state = Current();
  ++state.launches;
  state.lastFlowId = info.flowId;
  if (callback) callback(state.launchAnswer);
}

void ReviewService::SetRequestAnswer(ReviewErrorCode error) { Current().requestAnswer = error; }
void ReviewService::SetLaunchAnswer(ReviewErrorCode error) { Current().launchAnswer = error; }
int ReviewService::requestCount() { return Current().requests; }
int ReviewService::launchCount() { return Current().launches; }
int ReviewService::lastLaunchedFlowId() { return Current().lastFlowId; }
void ReviewService::Reset() { Current() = State{}; }

}  // namespace platform
