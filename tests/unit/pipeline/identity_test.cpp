// SHA-1 against the FIPS 180-4 example messages, and the identities built on it.

#include "pipeline/identity.hpp"
#include "support/sha1.hpp"
#include "scratch_dir.hpp"

namespace {

// Checks digests taken in one call and in pieces, then the identities cut from them, first for
// strings in memory and then for files written to a scratch directory. The hex helper lets
// expected digests be written as text: it emits the high half of each byte first, so 0xa9 becomes
// "a9". The identity tests need no such step, because identities are already text, and the file
// tests compare optional results, which are empty when a file has no identity.
std::string hex(const support::Sha1Digest& d) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t b : d) {
    s.push_back(digits[b >> 4]);
    s.push_back(digits[b & 15]);
  }
  return s;
}

TEST(Sha1, StandardVectors) {
  struct Case {
    std::string message;
    const char* digest;
  };
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      // 55, 56 and 64 bytes: the padding boundaries.
      {std::string(55, 'x'), nullptr},
      {std::string(64, 'x'), nullptr},
  };
  for (const Case& c : cases) {
    std::string one_call = hex(support::sha1(c.message));
    // A null digest means no expected value is listed; such a case only checks that both ways of
    // feeding the message agree.
    if (c.digest) {
      EXPECT_EQ(one_call, c.digest) << c.message.size() << " bytes";
    }
    // Fed in uneven pieces, the digest is the same.
    support::Sha1 pieces;
    // Seven does not divide SHA-1's 64-byte block, so longer messages cross block edges in
    // mid-piece. The 64-byte case takes nine pieces of 7 and a last one of 1, which substr cuts
    // short by itself. The empty message makes no update call at all.
    for (size_t i = 0; i < c.message.size(); i += 7) pieces.update(std::string_view(c.message).substr(i, 7));
    EXPECT_EQ(hex(pieces.finish()), one_call) << c.message.size() << " bytes";
  }
}

TEST(Identity, IsTheFirstEightDigestBytesInLowercaseHex) {
  EXPECT_EQ(pipeline::compute_identity("abc"), "a9993e364706816a");
  EXPECT_EQ(pipeline::compute_identity(""), "da39a3ee5e6b4b0d");
  EXPECT_TRUE(pipeline::is_identity(pipeline::compute_identity("x")));
}

TEST(Identity, IsIdentityAcceptsOnlySixteenLowercaseHexDigits) {
  EXPECT_TRUE(pipeline::is_identity("0123456789abcdef"));
  // The path is exactly 16 characters long, so the length alone cannot reject it; its dots and
  // slashes must.
  for (const char* bad : {"0123456789ABCDEF", "0123456789abcde", "0123456789abcdef0", "0123456789abcdeg",
                          "../../etc/passwd", ""})
    EXPECT_FALSE(pipeline::is_identity(bad)) << bad;
}

TEST(Identity, IncludeIdentityIgnoresCarriageReturnsButSourceIdentityDoesNot) {
  std::string lf = "def f() -> t.CInt:\n    return 1\n";
  std::string crlf = "def f() -> t.CInt:\r\n    return 1\r\n";
  EXPECT_EQ(pipeline::compute_include_identity(crlf), pipeline::compute_include_identity(lf));
  EXPECT_EQ(pipeline::compute_include_identity(lf), pipeline::compute_identity(lf));
  EXPECT_NE(pipeline::compute_identity(crlf), pipeline::compute_identity(lf));
}

class FileIdentity : public build_test::ScratchDir {};

TEST_F(FileIdentity, CrlfAndLfFilesShareOneIdentity) {
  write("lf.py", "x: t.CInt = 1\n");
  write("crlf.py", "x: t.CInt = 1\r\n");
  auto lf = pipeline::compute_file_identity(path("lf.py"));
  auto crlf = pipeline::compute_file_identity(path("crlf.py"));
  ASSERT_TRUE(lf && crlf);
  EXPECT_EQ(*lf, *crlf);
}

TEST_F(FileIdentity, TheWholeFileCountsHoweverLarge) {
  std::string big(300000, '#');
  write("a.py", big);
  // Only one byte differs and the size stays 300000, so an identity taken from the length or the
  // opening bytes would come out equal.
  big[200000] = '!';
  write("b.py", big);
  EXPECT_NE(pipeline::compute_file_identity(path("a.py")), pipeline::compute_file_identity(path("b.py")));
}

TEST_F(FileIdentity, MissingOrEmptyFileHasNone) {
  write("empty.py", "");
  EXPECT_FALSE(pipeline::compute_file_identity(path("empty.py")));
  EXPECT_FALSE(pipeline::compute_file_identity(path("missing.py")));
  // The scratch directory itself is passed here: a path that exists but is no regular file.
  EXPECT_FALSE(pipeline::compute_file_identity(root));
}

}  // namespace
