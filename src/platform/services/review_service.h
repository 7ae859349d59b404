#pragma once
// The in-app review service: a request for a review flow that completes with the flow's details or
// an error, and the launch of a flow. The local stand-in answers every request at once with the
// answer a test (or the launcher) set, and records requests and launches.
#include <functional>
#include <string>

namespace platform {

enum class ReviewErrorCode { NoError = 0, StoreNotFound = 1, ErrorRequestingFlow = 2, ErrorLaunchingFlow = 3 };

// The details of a granted review flow, handed back to the launch.
struct ReviewInfo {
  int flowId = 0;
};

class ReviewService {
 public:
  using RequestCallback = std::function<void(ReviewErrorCode error, const ReviewInfo& info)>;
  using LaunchCallback = std::function<void(ReviewErrorCode error)>;

  static void RequestReviewFlow(const RequestCallback& callback);
  static void LaunchReviewFlow(const ReviewInfo& info, const LaunchCallback& callback);

  // The answer of later requests (NoError grants a flow) and of later launches.
  static void SetRequestAnswer(ReviewErrorCode error);
  static void SetLaunchAnswer(ReviewErrorCode error);
  static int requestCount();
  static int launchCount();
  // The flow of the last launch; 0 before any.
  static int lastLaunchedFlowId();
  // Default answers, counts zeroed.
  static void Reset();
};

}  // namespace platform
