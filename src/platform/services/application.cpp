#include "platform/services/application.h"

#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

struct State {
  std::string version = Application::kDefaultVersion;
  std::string identifier = Application::kDefaultIdentifier;
  std::vector<std::string> openedUrls;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

const std::string& Application::version() { return Current().version; }
void Application::SetVersion(std::string version) { Current().version = std::move(version); }
const std::string& Application::identifier() { return Current().identifier; }
void Application::SetIdentifier(std::string identifier) { Current().identifier = std::move(identifier); }

void Application::OpenURL(const std::string& url) {
  Log::Info("OpenURL : " + url);
  Current().openedUrls.push_back(url);
}

const std::vector<std::string>& Application::openedUrls() { return Current().openedUrls; }
void Application::ClearOpenedUrls() { Current().openedUrls.clear(); }

}  // namespace platform
