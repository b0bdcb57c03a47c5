/*
 * Checks directory listing, name patterns, deletion and directory creation against real entries on
 * disk. The fixture fills a fresh temporary directory before each test with plain files, a
 * sub-directory and three symbolic links, and the tests compare sorted name lists or probe the
 * disk after a call. Pattern matching is also tested on its own through a table, since listing and
 * deleting by pattern are expected to select names by the same rules.
 */
#include "support/dir.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/temp_dir.hpp"

using support::EntryKind;

namespace {

std::vector<std::string> names(const std::vector<support::DirEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.name);
  return out;
}

// A directory with files, a sub-directory and links of every kind.
class DirTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Written out of order and in mixed case, so a correct listing can't come from creation order
    // alone.
    for (const char* name : {"b.py", "a.py", "B.py", "a.obj", "abc.stub.ll", "0123abcd.obj", "0123abcd.stub.ll", "z"})
      dir.write(name, "x");
    support::make_dir(dir.path("sub.obj").c_str());
    dir.write("sub.obj/inner.obj", "x");
    ASSERT_EQ(symlink(dir.path("a.py").c_str(), dir.path("link_file.py").c_str()), 0);
    ASSERT_EQ(symlink(dir.root.c_str(), dir.path("link_dir").c_str()), 0);  // a cycle if followed
    ASSERT_EQ(symlink(dir.path("gone").c_str(), dir.path("link_broken").c_str()), 0);
  }
  harness::TempDir dir;
};

TEST_F(DirTest, ListingIsSortedBytewiseWithoutDotEntries) {
  // Bytewise order puts digits before capitals and capitals before small letters. The dot sorts
  // below letters, so a.py comes before abc.stub.ll.
  std::vector<std::string> expected = {"0123abcd.obj", "0123abcd.stub.ll", "B.py", "a.obj", "a.py", "abc.stub.ll",
                                       "b.py", "link_broken", "link_dir", "link_file.py", "sub.obj", "z"};
  EXPECT_EQ(names(support::list_dir(dir.root)), expected);
}

TEST_F(DirTest, EntryKindsNeverFollowDirectoryLinks) {
  for (const support::DirEntry& e : support::list_dir(dir.root)) {
    // link_file.py keeps this default: a link to a regular file counts as a file, while a link to
    // a directory or to nothing is kOther.
    EntryKind expected = EntryKind::kFile;
    if (e.name == "sub.obj") expected = EntryKind::kDirectory;
    if (e.name == "link_dir" || e.name == "link_broken") expected = EntryKind::kOther;
    EXPECT_EQ(e.kind, expected) << e.name;
  }
}

TEST_F(DirTest, MissingDirectoryListsNothing) {
  EXPECT_TRUE(support::list_dir(dir.path("missing")).empty());
  // A path that names a regular file also gives an empty list, so emptiness alone doesn't show
  // that a directory exists.
  EXPECT_TRUE(support::list_dir(dir.path("a.py")).empty());
}

TEST_F(DirTest, ListMatchingFiltersByPattern) {
  // sub.obj is included because only the name is matched, not the entry kind.
  EXPECT_EQ(names(support::list_matching(dir.root, "*.obj")),
            (std::vector<std::string>{"0123abcd.obj", "a.obj", "sub.obj"}));
  EXPECT_EQ(names(support::list_matching(dir.root, "0123abcd*.obj")), (std::vector<std::string>{"0123abcd.obj"}));
  EXPECT_EQ(names(support::list_matching(dir.root, "*.stub.ll")),
            (std::vector<std::string>{"0123abcd.stub.ll", "abc.stub.ll"}));
}

struct PatternCase {
  const char* pattern;
  const char* name;
  bool matches;
};

// A star may stand for no characters, so *.obj accepts .obj. The name must be long enough for
// prefix and suffix together: ab*ba needs four characters, so aba with three fails. Without a star
// the whole name must be equal.
const PatternCase kPatterns[] = {
    {"*.obj", "x.obj", true},
    {"*.obj", ".obj", true},
    {"*.obj", "x.obj.bak", false},
    {"*.obj", "X.OBJ", false},  // case matters on this host
    {"*.py", "main.py", true},
    {"*.py", "main.pyc", false},
    {"*.stub.ll", "0123456789abcdef.stub.ll", true},
    {"*.stub.ll", "0123456789abcdef.text.ll", false},
    {"0123*.obj", "0123abcd.obj", true},
    {"0123*.obj", "0124abcd.obj", false},
    {"ab*ba", "aba", false},  // prefix and suffix may not overlap
    {"ab*ba", "abba", true},
    {"*", "anything", true},
    {"*", "", true},
    {"exact", "exact", true},
    {"exact", "exactly", false},
};

TEST(MatchPattern, LiteralPrefixAndSuffix) {
  for (const PatternCase& c : kPatterns)
    EXPECT_EQ(support::match_pattern(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

TEST_F(DirTest, DeletingMatchesRemovesFilesButNeverDirectories) {
  // The count covers 0123abcd.obj and a.obj; sub.obj matches too but is neither removed nor
  // counted.
  EXPECT_EQ(support::delete_matching(dir.root, "*.obj"), 2);
  EXPECT_EQ(names(support::list_matching(dir.root, "*.obj")), (std::vector<std::string>{"sub.obj"}));
  EXPECT_TRUE(support::is_file(dir.path("sub.obj/inner.obj").c_str()));

  // A directory link is removed as a link; what it points to stays.
  EXPECT_EQ(support::delete_matching(dir.root, "link_*"), 3);
  // a.py and the root were link targets, so they would be gone had deletion followed the links.
  EXPECT_TRUE(support::is_file(dir.path("a.py").c_str()));
  EXPECT_TRUE(support::is_directory(dir.root.c_str()));
}

TEST_F(DirTest, DeleteFileRefusesDirectories) {
  EXPECT_EQ(support::delete_file(dir.path("sub.obj").c_str()), -1);
  EXPECT_TRUE(support::is_directory(dir.path("sub.obj").c_str()));
  EXPECT_EQ(support::delete_file(dir.path("z").c_str()), 0);
  EXPECT_FALSE(support::is_file(dir.path("z").c_str()));
  // Deleting an absent file gives the same -1 as refusing a directory.
  EXPECT_EQ(support::delete_file(dir.path("z").c_str()), -1);
}

TEST_F(DirTest, MakeDirIgnoresErrors) {
  support::make_dir(dir.path("new").c_str());
  EXPECT_TRUE(support::is_directory(dir.path("new").c_str()));
  support::make_dir(dir.path("new").c_str());  // already there
  // Only the last path component is created, so a missing parent leaves nothing behind, and the
  // caller learns this only by checking.
  support::make_dir(dir.path("no/parent").c_str());
  EXPECT_FALSE(support::is_directory(dir.path("no/parent").c_str()));
  EXPECT_FALSE(support::is_directory(dir.path("a.py").c_str()));
  EXPECT_FALSE(support::is_file(dir.path("new").c_str()));
}

}  // namespace
