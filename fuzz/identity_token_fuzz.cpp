// The identity tokens the sign-in accepts: a token as sent, or a payload (its Base64 text, or the
// JSON body under it) with a good signature, so the run reaches the body's reading. Verifying never
// throws; a token that verifies names a subject, and its claims issued again verify to the same
// claims; one changed signature byte is refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/crypto.h"
#include "platform/services/identity_token.h"
#include "targets.h"

namespace {

std::string Sealed(const std::string& payload) {
  const platform::crypto::Digest mac = platform::crypto::HmacSha256(
      platform::crypto::AsBytes(fuzz::kIdentityTokenKey), platform::crypto::AsBytes(payload));
  return "v1." + payload + "." + platform::crypto::Base64Encode(mac);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool keyed = [] {
    platform::IdentityToken::SetKeyForTest(fuzz::kIdentityTokenKey);
    return true;
  }();
  (void)keyed;
  if (size == 0) return 0;
  const std::string input(fuzz::Text(data + 1, size - 1));
  std::string token;
  switch (data[0] % fuzz::kTokenModes) {
    case fuzz::kTokenAsSent: token = input; break;
    case fuzz::kSignedPayload: token = Sealed(input); break;
    default: token = Sealed(platform::crypto::Base64Encode(platform::crypto::AsBytes(input))); break;
  }
  std::optional<platform::IdentityClaims> claims;
  try {
    claims = platform::IdentityToken::Verify(token);
  } catch (...) {
    fuzz::Fail("verifying a token threw");
  }
  if (!claims) return 0;
  fuzz::Check(!claims->subject.empty(), "a token verified without a subject");
  const std::optional<platform::IdentityClaims> again = platform::IdentityToken::Verify(platform::IdentityToken::Issue(*claims));
  fuzz::Check(again && again->subject == claims->subject && again->email == claims->email,
              "the claims of a verified token issued again do not verify the same", claims->subject);
  std::string tampered = token;
  tampered.back() = tampered.back() == 'A' ? 'B' : 'A';
  fuzz::Check(!platform::IdentityToken::Verify(tampered), "a token with a changed signature verified");
  return 0;
}
