// The CNG check of the update server's information file against files that openssl signed at
// build time (scripts/sign-update-info.sh): with the test build's key, and with another key.
#include "platform/win32/win32_signature_check.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/path_text.h"
#include "platform/win32/text.h"
#include "update/signed_info.h"
// The test build's public key, made at build time.
#include "update_key.h"

namespace tamsendor::win32 {
namespace {

std::string SignedFile(const std::string& name) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::ifstream file(std::filesystem::path(Widen(platform::ParentFolder(Narrow(path)) +
                                                 "\\signed_update_info\\" + name)),
                     std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(Win32SignatureCheckTest, TakesTheKeysOwnSignatureOfTheExactBytesAndNothingElse) {
  const Win32SignatureCheck check(kUpdateSigningKey);
  // The split's signed bytes are a view into its file: the files stay for the whole test.
  const std::string goodFile = SignedFile("test_key.inf");
  const std::string otherFile = SignedFile("other_key.inf");
  const std::optional<update::SignedInfo> good = update::SplitSignature(goodFile);
  ASSERT_TRUE(good);
  EXPECT_TRUE(check.Verify(good->signedBytes, good->signature));

  const std::optional<update::SignedInfo> other = update::SplitSignature(otherFile);
  ASSERT_TRUE(other);
  ASSERT_EQ(other->signedBytes, good->signedBytes);

  const std::string message(good->signedBytes);
  const auto flipped = [](std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
  };
  const std::string& signature = good->signature;
  const struct {
    const char* what;
    std::string message;
    std::string signature;
  } refused[] = {
      {"signed by another key", message, other->signature},
      {"the first byte changed", flipped(message, 0), signature},
      {"a byte of the version changed", flipped(message, message.find("99")), signature},
      {"the last byte changed", flipped(message, message.size() - 1), signature},
      {"a byte more", message + " ", signature},
      {"a byte less", message.substr(0, message.size() - 1), signature},
      {"a bit of r changed", message, flipped(signature, 5)},
      {"a bit of s changed", message, flipped(signature, 40)},
      {"r and s swapped", message, signature.substr(32) + signature.substr(0, 32)},
      {"no signature", message, std::string(64, '\0')},
      {"a signature too short", message, signature.substr(0, 63)},
      {"a signature too long", message, signature + '\0'},
  };
  for (const auto& c : refused)
    EXPECT_FALSE(check.Verify(c.message, c.signature)) << c.what;
}

}  // namespace
}  // namespace tamsendor::win32
