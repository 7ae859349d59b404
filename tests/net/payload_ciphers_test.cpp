/*
 * Checks the two payload ciphers, QDCrypt for the platform server and EncryptUtility for the game
 * server, and the key settings in PayloadKeys. An envelope is Base64 over three joined parts:
 * ciphertext, IV and MAC for the platform, ciphertext, MAC and IV for the game server. Round trips
 * use the project's own code, while the MACs are recomputed with plain OpenSSL, so a mistake
 * shared by both directions still shows. A MAC that does not match gives an empty text and a
 * logged error, whereas a malformed envelope throws. The keys are process-wide state, so both
 * fixtures reset them after each test.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "net/encrypt_utility.h"
#include "net/payload_keys.h"
#include "net/qd_crypt.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/services/identity_token.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using Bytes = std::vector<uint8_t>;

// Both keys have twelve characters, a length that the tests below use when they pad the game key
// by hand. They differ, so using one cipher's key for the other would fail.
constexpr const char* kPlatformKey = "platKey98765";
constexpr const char* kGameKey = "gameKey12345";

// Both key settings at known test texts; back to the defaults afterwards.
class PayloadCipherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A refused key ends the test here instead of letting it run under some other key.
    ASSERT_TRUE(PayloadKeys::SetPlatformKey(kPlatformKey));
    ASSERT_TRUE(PayloadKeys::SetGameServerKey(kGameKey));
  }
  void TearDown() override { PayloadKeys::Reset(); }

  // The last argument has to be the same 32 in both directions; 16 is refused with an exception,
  // as a later test checks.
  static std::string Platform(std::string_view text) { return QDCrypt::AESEncrypt256(text, PayloadKeys::PlatformKey(), 32); }
  static std::string PlatformBack(std::string_view envelope) {
    return QDCrypt::AESDecrypt256(envelope, PayloadKeys::PlatformKey(), 32);
  }
  static std::string GameBack(std::string_view envelope) {
    // Starts with old text, so a Decrypt that fails without clearing its output returns "stale"
    // and not the empty text the tests expect.
    std::string out = "stale";
    EncryptUtility::Decrypt(envelope, out);
    return out;
  }
  // Looks for both keys whichever cipher was at work, so a test need not say which one could have
  // leaked.
  static void ExpectNoKeyIn(const LogCapture& log) {
    for (const auto& line : log.Lines()) {
      EXPECT_EQ(line.text.find(kPlatformKey), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find(kGameKey), std::string::npos) << line.text;
    }
  }
};

// A plain OpenSSL Base64 decode, independent of ours.
Bytes OpenSslBase64(const std::string& text) {
  // Four characters decode to three bytes; the three extra bytes leave some room.
  Bytes out(text.size() / 4 * 3 + 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // EVP_DecodeBlock counts the padding as zero bytes, so one byte is taken off for each "=". For
  // example, 88 characters decode to 66 bytes, and a "==" ending leaves 64.
  out.resize(static_cast<size_t>(n) - (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0));
  return out;
}

Bytes OpenSslHmac(const Bytes& key, const uint8_t* data, size_t size) {
  // A SHA-256 MAC is 32 bytes long, so the buffer fits exactly and len needs no check.
  Bytes mac(32);
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data, size, mac.data(), &len);
  return mac;
}

TEST_F(PayloadCipherTest, EnvelopeSizesFollowEachCiphersPadding) {
  struct Case {
    std::string text;
    // Ciphertext bytes only. The checks add 64 for the platform's IV and MAC (32 + 32) and 48 for
    // the game server's MAC and IV (32 + 16).
    size_t platformCipher, gameCipher;
  };
  // The platform cipher fills 32-byte blocks with zeros, the game cipher pads 16-byte blocks by
  // PKCS #7. So 33 bytes become 64 and 48, and an empty text becomes nothing on the platform side
  // but one full padding block on the other.
  const Case cases[] = {
      {"{}", 32, 16},
      {std::string(32, 'x'), 32, 48},  // whole blocks: no platform padding, a full PKCS #7 block
      {std::string(33, 'x'), 64, 48},
      {"", 0, 16},
  };
  for (const Case& c : cases) {
    const std::string platform = Platform(c.text);
    const std::string game = EncryptUtility::Encrypt(c.text);
    EXPECT_EQ(platform::crypto::Base64Decode(platform).size(), c.platformCipher + 64) << c.text;
    EXPECT_EQ(platform::crypto::Base64Decode(game).size(), c.gameCipher + 48) << c.text;
    EXPECT_EQ(GameBack(game), c.text);
  }
  // 32 + 64 = 96 bytes make 128 Base64 characters; 16 + 48 = 64 bytes make 88, the last two being
  // "=".
  EXPECT_EQ(Platform("{}").size(), 128u);
  EXPECT_EQ(EncryptUtility::Encrypt("{}").size(), 88u);
  // The platform plain text keeps the zeros that filled its block.
  EXPECT_EQ(PlatformBack(Platform("abc")), std::string("abc") + std::string(29, '\0'));
  EXPECT_EQ(PlatformBack(Platform(std::string(32, 'x'))), std::string(32, 'x'));
  // The filling counts UTF-8 bytes, not characters: two Hangul syllables take six bytes, which
  // leaves 26 zeros in the block.
  EXPECT_EQ(PlatformBack(Platform("한글")), std::string("한글") + std::string(26, '\0'));
}

TEST_F(PayloadCipherTest, FreshIvsMakeEveryEnvelopeDifferent) {
  const std::string a = Platform("{\"a\":1}"), b = Platform("{\"a\":1}");
  EXPECT_NE(a, b);
  // Each envelope carries its own IV, so different envelopes still decipher to the same text.
  EXPECT_EQ(PlatformBack(a), PlatformBack(b));
  const std::string c = EncryptUtility::Encrypt("{\"a\":1}"), d = EncryptUtility::Encrypt("{\"a\":1}");
  EXPECT_NE(c, d);
  EXPECT_EQ(GameBack(c), "{\"a\":1}");
  EXPECT_EQ(GameBack(d), "{\"a\":1}");
}

TEST_F(PayloadCipherTest, OneFlippedBitOfCiphertextOrMacGivesTheEmptyText) {
  const std::string text = "{\"userId\":\"u1\",\"value\":12345}";
  struct Case {
    bool platform;
    size_t byte;  // in the decoded envelope
  };
  const Bytes platformEnvelope = platform::crypto::Base64Decode(Platform(text));
  const Bytes gameEnvelope = platform::crypto::Base64Decode(EncryptUtility::Encrypt(text));
  // The lengths of the two ciphertexts. The text has 29 bytes, so both come to 32. The platform
  // MAC starts at pn + 32, behind the IV; the game server's starts at gn, straight after the
  // ciphertext.
  const size_t pn = platformEnvelope.size() - 64, gn = gameEnvelope.size() - 48;
  const Case cases[] = {
      {true, 0},       {true, pn - 1},  {true, pn + 32},  {true, pn + 63},  // ciphertext, MAC
      {false, 0},      {false, gn - 1}, {false, gn},      {false, gn + 31},
  };
  for (const Case& c : cases) {
    // Works on a fresh copy, so that each case holds exactly one flipped bit.
    Bytes bytes = c.platform ? platformEnvelope : gameEnvelope;
    bytes[c.byte] ^= 0x10;
    const std::string envelope = platform::crypto::Base64Encode(bytes);
    // A new capture per case keeps the count of errors from adding up over the cases.
    LogCapture log;
    if (c.platform) {
      EXPECT_EQ(PlatformBack(envelope), "") << c.byte;
      // Has to stop the test when it fails, since the next line reads the first error text.
      ASSERT_EQ(log.Count(LogLevel::Error), 1u);
      EXPECT_TRUE(log.Texts(LogLevel::Error)[0].starts_with("hmac error - indata : "));
    } else {
      EXPECT_EQ(GameBack(envelope), "") << c.byte;
      EXPECT_TRUE(log.Contains(LogLevel::Error, "Hmac Check Failed"));
    }
    ExpectNoKeyIn(log);
  }
  // The wrong key is a mismatch as well.
  LogCapture log;
  // Only the deciphering key differs here; the envelope itself is intact.
  EXPECT_EQ(QDCrypt::AESDecrypt256(Platform(text), "otherKey0000", 32), "");
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(PayloadCipherTest, TheGameServerEnvelopeIsCiphertextMacIv) {
  const std::string text = "{\"store\":1,\"version\":\"1.0.0\",\"uuid\":\"abc\"}";
  const Bytes envelope = OpenSslBase64(EncryptUtility::Encrypt(text));
  // The text has 42 bytes, so n is 48: three blocks, of which the last six bytes are padding.
  const size_t n = envelope.size() - 48;
  // The game server key is the text itself, filled up with zero bytes to 32. The platform key is
  // made differently, as the SHA-256 digest of its text.
  Bytes key(kGameKey, kGameKey + 12);
  key.resize(32, 0);
  // The size is given in bits: 256 asks for 32 bytes.
  EXPECT_EQ(EncryptUtility::ToPadded(kGameKey, 256), key);
  // The MAC is computed over the n ciphertext bytes under the padded key and stored directly
  // behind them.
  EXPECT_EQ(OpenSslHmac(key, envelope.data(), n), Bytes(envelope.begin() + n, envelope.begin() + n + 32));

  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // OpenSSL may write up to one block more than it is given in an update, hence the 16 extra
  // bytes.
  Bytes plain(n + 16);
  int len = 0, tail = 0;
  // The IV is the last part, at n + 32, past the 32-byte MAC.
  ASSERT_EQ(EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), envelope.data() + n + 32), 1);
  ASSERT_EQ(EVP_DecryptUpdate(ctx, plain.data(), &len, envelope.data(), static_cast<int>(n)), 1);
  // The final step succeeds only on a valid PKCS #7 ending, so this checks the padding too. It
  // also drops the padding, which makes the text len + tail bytes long.
  ASSERT_EQ(EVP_DecryptFinal_ex(ctx, plain.data() + len, &tail), 1);
  EVP_CIPHER_CTX_free(ctx);
  EXPECT_EQ(std::string(plain.begin(), plain.begin() + len + tail), text);
}

TEST_F(PayloadCipherTest, ThePlatformEnvelopeIsCiphertextIvMac) {
  const std::string text(40, 'p');
  const Bytes envelope = OpenSslBase64(Platform(text));
  // 40 bytes fill two 32-byte blocks, giving 64 bytes of ciphertext; IV and MAC add 32 each.
  ASSERT_EQ(envelope.size(), 64u + 64u);
  const auto digest = platform::crypto::Sha256(platform::crypto::AsBytes(kPlatformKey));
  const Bytes key(digest.begin(), digest.end());
  // The platform MAC closes the envelope, from byte 96 on, and is computed over the first 64
  // bytes.
  EXPECT_EQ(OpenSslHmac(key, envelope.data(), 64), Bytes(envelope.begin() + 96, envelope.end()));
  // Rijndael with a 32-byte block is not AES, whose block is 16 bytes, and OpenSSL does not offer
  // it, so this step takes the project's own class. The IV is read from bytes 64 to 95.
  const platform::crypto::Rijndael256 cipher(key);
  const Bytes plain = cipher.DecryptCbc(std::span(envelope).subspan(64, 32), std::span(envelope).first(64));
  std::string expected = text;
  // The 24 bytes past the text are the zeros that filled the second block.
  expected.resize(64, '\0');
  EXPECT_EQ(std::string(plain.begin(), plain.end()), expected);
}

TEST_F(PayloadCipherTest, RecoverPaddingRestoresTheMissingEquals) {
  // The length modulo 4 decides: 22 leaves 2 and gets two "=", 23 leaves 3 and gets one, 24 is
  // complete. 21 leaves 1, which no Base64 text can have, so it throws.
  EXPECT_EQ(EncryptUtility::RecoverPadding(std::string(22, 'A')), std::string(22, 'A') + "==");
  EXPECT_EQ(EncryptUtility::RecoverPadding(std::string(23, 'A')), std::string(23, 'A') + "=");
  EXPECT_EQ(EncryptUtility::RecoverPadding(std::string(24, 'A')), std::string(24, 'A'));
  try {
    EncryptUtility::RecoverPadding(std::string(21, 'A'));
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Illegal base64url string!");
  }
  // An envelope that lost its "=" still deciphers.
  std::string envelope = EncryptUtility::Encrypt("{}");
  ASSERT_TRUE(envelope.ends_with("=="));
  // Cuts 88 characters to 86. That leaves 2 modulo 4, so Decrypt has to put both back before
  // decoding.
  envelope.resize(envelope.size() - 2);
  EXPECT_EQ(GameBack(envelope), "{}");
}

TEST_F(PayloadCipherTest, MalformedEnvelopesRaiseWithoutTheKey) {
  using platform::crypto::Base64Encode;
  // In order: characters outside the alphabet, "=" in the middle, 63 bytes where IV and MAC alone
  // need 64, 16 bytes of ciphertext where a block takes 32, and a group without its "=".
  const std::vector<std::string> platformBad = {
      "not base64!", "QUJD-Q==", Base64Encode(Bytes(63, 1)), Base64Encode(Bytes(64 + 16, 1)), "Zg"};
  for (const std::string& bad : platformBad) {
    try {
      PlatformBack(bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).find(kPlatformKey), std::string::npos);
    }
  }
  // Here 47 bytes are one short of MAC and IV, and 48 + 8 leaves half a cipher block. The last
  // text has a letter after "=".
  const std::vector<std::string> gameBad = {"@@@@", Base64Encode(Bytes(47, 1)), Base64Encode(Bytes(48 + 8, 1)), "Zg=a"};
  for (const std::string& bad : gameBad) {
    std::string out = "stale";
    try {
      EncryptUtility::Decrypt(bad, out);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).find(kGameKey), std::string::npos);
    }
    // The output is cleared even when the call throws, so a caller that catches the exception is
    // not left with old text.
    EXPECT_EQ(out, "");
  }
  EXPECT_THROW(QDCrypt::AESEncrypt256("{}", kPlatformKey, 16), std::invalid_argument);
}

TEST_F(PayloadCipherTest, ABadPaddingBehindAGoodMacIsLoggedAndEmpty) {
  // A block that deciphers to sixteen zeros (no valid PKCS #7 ending), with a MAC that matches.
  Bytes key(kGameKey, kGameKey + 12);
  key.resize(32, 0);
  const Bytes iv(16, 0), zeros(16, 0);
  // One 16-byte block will be written; the spare room is cut off again below, before MAC and IV
  // are appended.
  Bytes envelope(32);
  int len = 0;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()), 1);
  // Without padding the one block is all there is. Its plain text ends in a zero byte, while a
  // PKCS #7 ending holds a value from 1 to 16.
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  ASSERT_EQ(EVP_EncryptUpdate(ctx, envelope.data(), &len, zeros.data(), 16), 1);
  EVP_CIPHER_CTX_free(ctx);
  envelope.resize(16);
  // A correct MAC gets the envelope past the first check, so the failure can only come from the
  // padding behind it.
  const Bytes mac = OpenSslHmac(key, envelope.data(), 16);
  envelope.insert(envelope.end(), mac.begin(), mac.end());
  envelope.insert(envelope.end(), iv.begin(), iv.end());
  LogCapture log;
  EXPECT_EQ(GameBack(platform::crypto::Base64Encode(envelope)), "");
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  // The text differs from the "Hmac Check Failed" of a wrong MAC, so the log tells the two
  // failures apart.
  EXPECT_TRUE(log.Texts(LogLevel::Error)[0].starts_with("Decrypt failed: "));
  ExpectNoKeyIn(log);
}

TEST_F(PayloadCipherTest, TheGameServerCipherFollowsItsKeySetting) {
  const std::string envelope = EncryptUtility::Encrypt("{}");
  // The envelope was made under the earlier key. The new one applies from the next call on, to
  // both directions, so the old envelope fails and a new round trip works.
  ASSERT_TRUE(PayloadKeys::SetGameServerKey("anotherKey01"));
  LogCapture log;
  EXPECT_EQ(GameBack(envelope), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Hmac Check Failed"));
  EXPECT_EQ(GameBack(EncryptUtility::Encrypt("{}")), "{}");
  EXPECT_EQ(EncryptUtility::SECRET_KEY(), "anotherKey01");
}

// Every key variable unset, and the keys read again, before and after.
class PayloadKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    for (const char* variable :
         {PayloadKeys::kGameServerKeyVariable, PayloadKeys::kPlatformKeyVariable, platform::IdentityToken::kKeyVariable})
      ::unsetenv(variable);
    // Comes after the variables are unset, as the keys are read from them again; the other way
    // round an old value could be taken up once more.
    PayloadKeys::Reset();
    // The token key is held apart from PayloadKeys, so it needs its own re-read.
    platform::IdentityToken::SetKeyForTest("");
  }
  // The error of a call that must refuse, or "" when it did not throw.
  template <class Call>
  static std::string Refusal(Call call) {
    try {
      call();
    } catch (const std::exception& e) {
      // Returns the text and not just the fact, so that tests can look for the variable's name in
      // it.
      return e.what();
    }
    return {};
  }
};

TEST_F(PayloadKeysTest, UnsetKeysAreTheDevelopmentDefaultsAndValidOnesReplaceThem) {
  EXPECT_TRUE(PayloadKeys::GameServerKeyIsDevelopmentDefault());
  EXPECT_TRUE(PayloadKeys::PlatformKeyIsDevelopmentDefault());
  EXPECT_EQ(PayloadKeys::GameServerKey().size(), 12u);
  EXPECT_EQ(PayloadKeys::SettingError(), std::nullopt);
  // Made under the default key and kept, to be tried again after the key has changed.
  const std::string token = platform::IdentityToken::Issue({"player-1", "p@example.com"});
  EXPECT_TRUE(platform::IdentityToken::Verify(token).has_value());

  ::setenv(PayloadKeys::kGameServerKeyVariable, "envGameKey99", 1);
  ::setenv(platform::IdentityToken::kKeyVariable, "envTokenKey9", 1);
  PayloadKeys::Reset();
  platform::IdentityToken::SetKeyForTest("");
  EXPECT_EQ(PayloadKeys::GameServerKey(), "envGameKey99");
  EXPECT_FALSE(PayloadKeys::GameServerKeyIsDevelopmentDefault());
  // Only the game server and token variables were set; each key falls back on its own.
  EXPECT_TRUE(PayloadKeys::PlatformKeyIsDevelopmentDefault());
  EXPECT_EQ(PayloadKeys::SettingError(), std::nullopt);
  // Signed under the default, so not under the key set now.
  EXPECT_FALSE(platform::IdentityToken::Verify(token).has_value());

  // A refused setter leaves the key in force untouched, as the last check shows. 33 characters are
  // one more than the 32 bytes the game key is padded to.
  EXPECT_FALSE(PayloadKeys::SetGameServerKey(""));
  EXPECT_FALSE(PayloadKeys::SetGameServerKey(std::string(33, 'k')));
  EXPECT_EQ(PayloadKeys::GameServerKey(), "envGameKey99");
}

TEST_F(PayloadKeysTest, ASetKeyThatIsNoKeyTextIsRefusedAndNeverFallsBackToTheDefault) {
  // Token and envelope are made while the defaults are in force. If a refused setting fell back to
  // a default, they would still be accepted below.
  const std::string devToken = platform::IdentityToken::Issue({"player-1", "p@example.com"});
  const std::string devEnvelope = EncryptUtility::Encrypt("{}");
  struct Case {
    const char* variable;
    std::string value;
  };
  // Control characters or too many characters: each value makes its key unusable, though the
  // variable is set.
  const std::vector<Case> cases = {
      {PayloadKeys::kGameServerKeyVariable, "bad\x01key"},
      {PayloadKeys::kGameServerKeyVariable, std::string(33, 'k')},
      {PayloadKeys::kPlatformKeyVariable, "tab\tkey"},
      {platform::IdentityToken::kKeyVariable, std::string(40, 't')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + " of " + std::to_string(c.value.size()) + " characters");
    Clear();
    ::setenv(c.variable, c.value.c_str(), 1);
    // Stands before the keys are read again, because the refusal checked below is logged from then
    // on.
    LogCapture log;
    PayloadKeys::Reset();
    platform::IdentityToken::SetKeyForTest("");
    // The refusal names the variable and never shows its value.
    const std::optional<std::string> error = PayloadKeys::SettingError();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(c.variable), std::string::npos) << *error;
    EXPECT_EQ(error->find(c.value), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, *error));
    for (const std::string& line : log.Texts(LogLevel::Error)) EXPECT_EQ(line.find(c.value), std::string::npos);

    // Compared as a std::string; with two const char* the comparison would be between addresses.
    const std::string variable = c.variable;
    if (variable == PayloadKeys::kGameServerKeyVariable) {
      // A refused key does not count as the default, even though no usable key is set.
      EXPECT_FALSE(PayloadKeys::GameServerKeyIsDevelopmentDefault());
      EXPECT_NE(Refusal([] { PayloadKeys::GameServerKey(); }).find(c.variable), std::string::npos);
      EXPECT_NE(Refusal([] { EncryptUtility::Encrypt("{}"); }).find(c.variable), std::string::npos);
      std::string plain;
      // This envelope would open under the default key, so the exception shows that the default
      // was not used.
      EXPECT_NE(Refusal([&] { EncryptUtility::Decrypt(devEnvelope, plain); }).find(c.variable), std::string::npos);
      EXPECT_EQ(plain, "");
      // The refusal stays with its own key: the platform key still answers with its
      // twelve-character default.
      EXPECT_EQ(PayloadKeys::PlatformKey().size(), 12u);
    } else if (variable == PayloadKeys::kPlatformKeyVariable) {
      EXPECT_FALSE(PayloadKeys::PlatformKeyIsDevelopmentDefault());
      EXPECT_NE(Refusal([] { PayloadKeys::PlatformKey(); }).find(c.variable), std::string::npos);
      // A refused platform key does not stop the game server cipher, so no exception text comes
      // back.
      EXPECT_EQ(Refusal([] { EncryptUtility::Encrypt("{}"); }), "");
    } else {
      // No token is made, and none verifies: not even one the default key signed.
      EXPECT_EQ(platform::IdentityToken::Issue({"player-1", "p@example.com"}), "");
      EXPECT_FALSE(platform::IdentityToken::Verify(devToken).has_value());
      EXPECT_TRUE(PayloadKeys::GameServerKeyIsDevelopmentDefault());
    }
  }
}

}  // namespace
