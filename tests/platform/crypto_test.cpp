/*
 * Compares digests, block ciphers and Base64 with fixed known answers, then checks how wrong input
 * is refused. Hex turns the written vectors into bytes, and ToBytes brings results of other
 * container types into the same form, so that both sides can be compared directly. The cipher
 * tests run in both directions and also cover wrong lengths of key, IV or data. Random bytes have
 * no known answer, so that test looks only for properties a filled buffer should have.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::crypto;

// Takes two digits at a time; a single digit left over at the end is dropped, and an empty string
// gives no bytes.
Bytes Hex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

template <class C>
Bytes ToBytes(const C& c) {
  return Bytes(c.begin(), c.end());
}

TEST(CryptoTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(ToBytes(Sha256(AsBytes("abc"))), Hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
  EXPECT_EQ(ToBytes(Sha256(AsBytes(""))), Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
  // RFC 4231, test case 2.
  EXPECT_EQ(ToBytes(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            Hex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
}

TEST(CryptoTest, AesCbcMatchesTheStandardVectorAndPadsWholeBlocks) {
  // NIST SP 800-38A F.2.5, the first two blocks.
  Aes256Cbc aes;
  aes.SetKey(Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
  aes.SetIV(Hex("000102030405060708090a0b0c0d0e0f"));
  const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  Bytes cipher;
  // The 32 bytes of text fill two blocks exactly, and padding adds a third of 16. The published
  // vector has no padding, so only the first 32 bytes are compared with it.
  aes.Encrypt(plain, cipher);
  ASSERT_EQ(cipher.size(), 48u);  // whole blocks still get a padding block
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 32),
            Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
  // The byte already in the buffer shows that Decrypt appends: the text begins at index 1, after
  // 0xAA.
  Bytes back = {0xAA};
  aes.Decrypt(cipher, back);
  EXPECT_EQ(Bytes(back.begin() + 1, back.end()), plain);

  cipher.back() ^= 1;  // breaks the padding
  // A failed Decrypt must leave the output as it was, so a caller never sees part of a text whose
  // padding was wrong.
  Bytes untouched = {0xAA};
  EXPECT_THROW(aes.Decrypt(cipher, untouched), CryptoError);
  EXPECT_EQ(untouched, Bytes{0xAA});
  // 20 bytes are not a whole number of 16-byte blocks. On the next line, a 16-byte key is refused
  // because this cipher takes only 32.
  EXPECT_THROW(aes.Decrypt(Bytes(20, 0), untouched), CryptoError);
  EXPECT_THROW(aes.SetKey(Bytes(16, 0)), std::invalid_argument);
}

TEST(CryptoTest, Rijndael256MatchesTheKnownAnswerVectors) {
  // Holds bare pointers, so the strings behind c_str() must outlive the cases; they are declared
  // ahead of the table in the same scope.
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const std::string zero(64, '0');
  // 32 bytes with a single bit set: 80 is the highest bit of the first byte, and 40, 20 and 10 are
  // the next three.
  const std::string high1 = "80" + std::string(62, '0'), high2 = "40" + std::string(62, '0');
  const std::string high3 = "20" + std::string(62, '0'), high4 = "10" + std::string(62, '0');
  const Case cases[] = {
      // Gladman's vector for a 256-bit block and key.
      {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
       "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
       "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
      // Variable key, zero text.
      {high1.c_str(), zero.c_str(), "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277"},
      {high2.c_str(), zero.c_str(), "1f00b4dd622c0b2951f25970b0ed47a65f513112daca242b5292ca314917bf94"},
      {high3.c_str(), zero.c_str(), "2aa9f4be159f9f8777561281c1cc4fcd7435e6e855e222426c309838abd5ffee"},
      {high4.c_str(), zero.c_str(), "b4adf28c3a85c337aa3150e3032b941aa49f12f911221dd91a62919cad447cfb"},
      // Zero key, variable text.
      {zero.c_str(), high1.c_str(), "159a08e46e616e6e9978502010daff922eb362e77dcaaf02eaeb7354eb8b8dba"},
      {zero.c_str(), high2.c_str(), "2756ddecd7558b198962f092d7ba3eef45d9e287380aab8e852658092aa9dfa1"},
      {zero.c_str(), high3.c_str(), "87b829fb7b0c16c408151d323fcb8b56ebc0573747d46c2b47bfd533ed3273c9"},
      {zero.c_str(), high4.c_str(), "db462eec713d4cc89607dca35c4fe6e8d618c8bdacd3dd1c0a1b14e6ca8c23c6"},
  };
  for (const Case& c : cases) {
    const Rijndael256 cipher(Hex(c.key));
    const Bytes plain = Hex(c.plain), expected = Hex(c.cipher);
    Bytes out(32), back(32);
    cipher.EncryptBlock(plain.data(), out.data());
    EXPECT_EQ(out, expected) << c.key << " " << c.plain;
    // Decrypts the expected cipher text and not out, so this direction is judged on its own even
    // if encryption went wrong.
    cipher.DecryptBlock(expected.data(), back.data());
    EXPECT_EQ(back, plain) << c.key << " " << c.plain;
  }
}

TEST(CryptoTest, Rijndael256CbcChainsBlocksThroughTheIv) {
  const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
  const Bytes p = Hex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
  const Bytes c = Hex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
  // With a zero IV the first block enciphers p; a second block p ^ c chains back to p again.
  Bytes data = p;
  // CBC combines the second block with the previous cipher block c before enciphering: (p ^ c) ^ c
  // = p, which enciphers to c again. The whole output is therefore c twice.
  for (size_t i = 0; i < 32; ++i) data.push_back(p[i] ^ c[i]);
  const Rijndael256 cipher(key);
  const Bytes iv(32, 0);
  const Bytes out = cipher.EncryptCbc(iv, data);
  Bytes expected = c;
  expected.insert(expected.end(), c.begin(), c.end());
  EXPECT_EQ(out, expected);
  EXPECT_EQ(cipher.DecryptCbc(iv, out), data);
  // No padding is added in this mode: empty data stays empty, and lengths such as 31 or 33 are
  // refused instead of being filled up.
  EXPECT_TRUE(cipher.EncryptCbc(iv, Bytes{}).empty());
  EXPECT_THROW(cipher.EncryptCbc(iv, Bytes(31, 0)), CryptoError);
  EXPECT_THROW(cipher.DecryptCbc(iv, Bytes(33, 0)), CryptoError);
  // An IV of the wrong length is an invalid argument, unlike data of the wrong length, which is a
  // CryptoError. Here the IV must be a full 32-byte block.
  EXPECT_THROW(cipher.DecryptCbc(Bytes(16, 0), out), std::invalid_argument);
}

TEST(CryptoTest, Base64IsStandardAndStrict) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), ToBytes(std::string_view(plain)));
  }
  // Split into groups of six bits, these bytes give 62, 63, 62, 63, so both characters outside the
  // letters and digits are used.
  const Bytes high = {0xfb, 0xff, 0xbf};
  EXPECT_EQ(Base64Encode(high), "+/+/");
  EXPECT_EQ(Base64Decode("+/+/"), high);
  // Strict means one accepted spelling per value. Besides missing or misplaced padding, foreign
  // characters and white space, this refuses leftover bits that are not zero: "Zh==" would
  // otherwise decode to the same byte as "Zg==".
  for (const char* bad : {"Zg", "Zg=", "Zm9vY", "Z===", "====", "Zh==", "Zm9=", "Zm=v", "=Zm9", "Zg==Zm9v", "Zm 9",
                          "-_8=", "Zm9\n"})
    EXPECT_THROW(Base64Decode(bad), CryptoError) << bad;
}

// The unequal cases differ in the last byte, in the first byte and in length, so a comparison that
// skips either end or ignores the length would fail.
TEST(CryptoTest, ConstantTimeEqualsComparesLengthAndEveryByte) {
  const Bytes a = {1, 2, 3, 4};
  EXPECT_TRUE(ConstantTimeEquals(a, Bytes{1, 2, 3, 4}));
  EXPECT_FALSE(ConstantTimeEquals(a, Bytes{1, 2, 3, 5}));
  EXPECT_FALSE(ConstantTimeEquals(a, Bytes{0, 2, 3, 4}));
  EXPECT_FALSE(ConstantTimeEquals(a, Bytes{1, 2, 3}));
  EXPECT_TRUE(ConstantTimeEquals(Bytes{}, Bytes{}));
}

TEST(CryptoTest, RandomBytesFillTheWholeBuffer) {
  // Both buffers start as zeros, so a tail that was never written would still be zero in the last
  // check.
  Bytes a(64, 0), b(64, 0);
  RandomBytes(a);
  RandomBytes(b);
  EXPECT_NE(a, b);
  // 64 random bytes leave the last 16 all zero with probability 2^-128.
  EXPECT_NE(Bytes(a.end() - 16, a.end()), Bytes(16, 0));
}

}  // namespace
