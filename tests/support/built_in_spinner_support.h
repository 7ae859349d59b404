#pragma once
// The wait spinner's built-in template from the built content, registered as the title scene
// registers it, for tests whose requests open the spinner.
#include <string>

namespace test_support {

// Empty when registered; otherwise why the template could not be read.
std::string AddBuiltInServerWaitTemplate();

}  // namespace test_support
