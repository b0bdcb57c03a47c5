// Import lists: names in memory, one line of space-separated names in the
// cached "ID.deps.txt".

#include "pipeline/import_list.hpp"

#include "pipeline/cache_paths.hpp"
#include "scratch_dir.hpp"

namespace {

using Names = std::vector<std::string>;

// Writes lists under one fixed identity and looks at the result twice, as raw cache text and
// through the reader, so a matching error in writer and reader would still show. The cached helper
// strips the root and the slash after it, because read takes a path relative to the root.
class ImportList : public build_test::SlicedScratchDir<1> {
protected:
  const std::string identity = "00000000000000a1";
  std::string cached() {
    return read(pipeline::build_sliced_path(root, identity, "deps.txt").substr(root.size() + 1));
  }
};

TEST_F(ImportList, IsCachedAsNamesSeparatedBySingleSpacesAndReadBackAsNames) {
  ASSERT_TRUE(pipeline::write_import_list(root, identity, {"geo", "pkg.shapes", "t"}));
  EXPECT_EQ(cached(), "geo pkg.shapes t");
  EXPECT_EQ(pipeline::read_import_list(root, identity), (Names{"geo", "pkg.shapes", "t"}));
}

TEST_F(ImportList, AnEmptyOrMissingListReadsAsNone) {
  EXPECT_EQ(pipeline::read_import_list(root, identity), std::nullopt);
  ASSERT_TRUE(pipeline::write_import_list(root, identity, {}));
  // The cached text is empty, and the reader answers it just like a list never written.
  EXPECT_EQ(cached(), "");
  EXPECT_EQ(pipeline::read_import_list(root, identity), std::nullopt);
}

TEST_F(ImportList, WordsSplitOnAnyBlankAndJoinWithOneSpace) {
  EXPECT_EQ(pipeline::split_words("  a\tb\n\nc  "), (Names{"a", "b", "c"}));
  EXPECT_EQ(pipeline::split_words(""), Names{});
  EXPECT_EQ(pipeline::join_words({"a", "b", "c"}), "a b c");
  EXPECT_EQ(pipeline::join_words({}), "");
}

}  // namespace
