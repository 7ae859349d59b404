#pragma once
// Apple sign-in is not available on this platform; only the nonce operation is real.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "net/login_type.h"
#include "platform/enum_names.h"
#include "platform/routine.h"

enum class ASAuthorizationErrorCode : int32_t {
  None = 0,
  Unknown = 1000,
  Canceled = 1001,
  InvalidResponse = 1002,
  NotHandled = 1003,
  Failed = 1004,
  NotInteractive = 1005,
};

template <class = void>
constexpr auto DescribeEnum(ASAuthorizationErrorCode) {
  using enum ASAuthorizationErrorCode;
  return platform::MakeEnumTable<ASAuthorizationErrorCode>(
      "ASAuthorizationErrorCode", {{"None", None},
                                   {"Unknown", Unknown},
                                   {"Canceled", Canceled},
                                   {"InvalidResponse", InvalidResponse},
                                   {"NotHandled", NotHandled},
                                   {"Failed", Failed},
                                   {"NotInteractive", NotInteractive}});
}

class AppleAuthorizer : public MonoSingleton<AppleAuthorizer> {
 public:
  // The SHA-256 of the ASCII bytes, as 64 lowercase hexadecimal digits.
  static std::string generate_nonce(std::string_view raw_nonce);
  // Ends at once without a result.
  platform::Routine run_login(std::function<void(LoginResult, const std::string&)> callback);
};

// Compiled once, in apple_authorizer.cpp.
extern template class MonoSingleton<AppleAuthorizer>;
