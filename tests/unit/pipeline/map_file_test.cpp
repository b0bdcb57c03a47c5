// The map file: the writer's lines, the two readers' rules (App records
// skipped, "\r" tolerated, damaged identities rejected) and module names.

#include "pipeline/map_file.hpp"

#include "scratch_dir.hpp"

namespace {

// Exercises the map file from both ends: records written from a scan are compared as text, and
// hand-written maps are given to the two readers. One reader yields ordered entries with module
// names, the other fills a set of identities and returns a count, and both must accept the same
// records. The closing tests cover the path-to-name rule and the set on their own, without files.
class MapFile : public build_test::ScratchDir {};

TEST_F(MapFile, WriterListsScannedIncludesOptionallyFiltered) {
  pipeline::ScanResult scan;
  pipeline::add_file_entry(scan, "inc/geo/shape.py", "geo/shape.py", "00000000000000aa");
  pipeline::add_file_entry(scan, "inc/_list.py", "_list.py", "00000000000000bb");
  // The name follows the path inside the includes tree; taken from the first argument it would
  // start with "inc".
  EXPECT_EQ(scan.entries[0].module_name, "geo.shape");

  ASSERT_TRUE(pipeline::WriteIncludesIdentityMap(root, scan, nullptr));
  EXPECT_EQ(read("_sha1_map.txt"), "00000000000000aa:includes/geo/shape.py\n00000000000000bb:includes/_list.py\n");

  pipeline::IdentitySet only_list = {"00000000000000bb"};
  // The second write replaces the file, so the filtered map holds one line and nothing of the
  // earlier two.
  ASSERT_TRUE(pipeline::WriteIncludesIdentityMap(root, scan, &only_list));
  EXPECT_EQ(read("_sha1_map.txt"), "00000000000000bb:includes/_list.py\n");
}

TEST_F(MapFile, ReadersTakeIncludeRecordsOnly) {
  write("_sha1_map.txt",
        "00000000000000aa:includes/geo/shape.py\r\n"
        "00000000000000cc:App/main.py\n"
        "00000000000000bb:includes/geo/__init__.py\n"
        "../../../../tmp/x:includes/evil.py\n"
        "00000000000000DD:includes/upper.py\n"
        "short\n"
        "00000000000000ee:includes/_list.py");
  pipeline::ModuleMap map = pipeline::build_includes_identity_map(root);
  // Of seven records three survive: the one ending in "\r\n", the package's __init__.py, and the
  // last, which has no newline. Stopping here on a wrong count keeps the indexing below in range.
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map[0].identity, "00000000000000aa");
  EXPECT_EQ(map[0].module_name, "geo.shape");
  EXPECT_EQ(map[1].module_name, "geo");
  EXPECT_EQ(map[2].module_name, "_list");
  ASSERT_NE(pipeline::find_identity_by_module_name(map, "geo"), nullptr);
  EXPECT_EQ(*pipeline::find_identity_by_module_name(map, "geo"), "00000000000000bb");
  // A leading part of "geo.shape" must not match; lookup needs the whole name.
  EXPECT_EQ(pipeline::find_identity_by_module_name(map, "geo.sha"), nullptr);

  pipeline::IdentitySet set;
  EXPECT_EQ(pipeline::_load_includes_identity_set(root, set), 3);
  EXPECT_EQ(set, (pipeline::IdentitySet{"00000000000000aa", "00000000000000bb", "00000000000000ee"}));
}

TEST_F(MapFile, AppOnlyOrMissingMaps) {
  pipeline::IdentitySet set;
  EXPECT_EQ(pipeline::_load_includes_identity_set(root, set), -1);
  EXPECT_TRUE(pipeline::build_includes_identity_map(root).empty());
  write("_sha1_map.txt", "00000000000000cc:App/main.py\n00000000000000dd:App/util.py\n");
  // Zero means the map has records but none for includes, while -1 means the map is missing or
  // empty.
  EXPECT_EQ(pipeline::_load_includes_identity_set(root, set), 0);
  EXPECT_TRUE(pipeline::build_includes_identity_map(root).empty());
  write("_sha1_map.txt", "");
  EXPECT_EQ(pipeline::_load_includes_identity_set(root, set), -1);
}

TEST(PathToModuleName, Table) {
  // A package's __init__.py takes its directory's name, but directly under includes no directory
  // is left to name it, so "__init__" stays.
  struct Case {
    const char* path;
    const char* name;
  } cases[] = {
      {"includes/geo/shape.py", "geo.shape"},
      {"includes/geo/__init__.py", "geo"},
      {"includes/a\\b\\c.py", "a.b.c"},
      {"includes/json.py", "json"},
      {"includes/__init__.py", "__init__"},
      {"geo/mod.py", "geo.mod"},
      {"includes/x", "x"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(pipeline::path_to_module_name(c.path), c.name) << c.path;
}

TEST(IdentitySets, AddKeepsOneCopyAndComparesExactly) {
  pipeline::IdentitySet set;
  EXPECT_EQ(pipeline::add_identity_to_set(set, "00000000000000aa"), 1u);
  EXPECT_EQ(pipeline::add_identity_to_set(set, "00000000000000aa"), 1u);
  EXPECT_EQ(pipeline::add_identity_to_set(set, "00000000000000Aa"), 2u);
  EXPECT_TRUE(pipeline::_is_in_identity_set("00000000000000aa", set));
  EXPECT_FALSE(pipeline::_is_in_identity_set("00000000000000a", set));
  // Each number has 16 digits and differs from the rest, so 300 additions to the two identities
  // already held give 302.
  for (int i = 0; i < 300; i++) pipeline::add_identity_to_set(set, std::to_string(1000000000000000 + i));
  EXPECT_EQ(set.size(), 302u);
}

}  // namespace
