// Translation records: what they list, and that a change in any module an
// entry reaches (directly or through an import list) changes the record.

#include "pipeline/cache_record.hpp"

#include "pipeline/cache_paths.hpp"
#include "scratch_dir.hpp"
#include "support/sha1.hpp"

namespace {

const std::string Geo = "00000000000000a1", Color = "00000000000000a2", Edited = "00000000000000b2";

class CacheRecord : public build_test::SlicedScratchDir<0> {
protected:
  void deps(const std::string& identity, const std::string& text) {
    write(pipeline::build_sliced_path(root, identity, "deps.txt").substr(root.size() + 1), text);
  }
};

TEST_F(CacheRecord, ListsCompilerTargetPlaceAndEveryReachedModule) {
  deps(Geo, "t color");
  pipeline::ModuleMap map = {{Geo, "geo"}, {Color, "color"}};
  std::string inputs = pipeline::translation_inputs(root, {"t", "c", "geo", "missing"}, map, "shapes/app.py");
  EXPECT_EQ(inputs.substr(0, 9), "compiler ");
  EXPECT_NE(inputs.find("\ntarget x86_64-"), std::string::npos) << inputs;
  EXPECT_NE(inputs.find("\nmodule shapes/app.py\n"), std::string::npos) << inputs;
  // The same file moved to another directory (another package).
  EXPECT_NE(pipeline::translation_inputs(root, {"geo"}, map, "app.py"),
            pipeline::translation_inputs(root, {"geo"}, map, "shapes/app.py"));
  EXPECT_EQ(inputs.substr(inputs.find("dep ")),
            "dep color " + Color + "\ndep geo " + Geo + "\ndep missing -\n");

  // A module reached through geo's import list changed: so does the record.
  pipeline::ModuleMap edited = {{Geo, "geo"}, {Edited, "color"}};
  EXPECT_NE(pipeline::translation_inputs(root, {"geo"}, edited, "a.py"),
            pipeline::translation_inputs(root, {"geo"}, map, "a.py"));
  // A module that appears under a name that was unknown: a change too.
  EXPECT_NE(pipeline::translation_inputs(root, {"missing"}, {{Geo, "missing"}}, "a.py"),
            pipeline::translation_inputs(root, {"missing"}, {}, "a.py"));
}

TEST_F(CacheRecord, TheSingleFileRecordFollowsEverySourceByteAndTheModuleMap) {
  std::string inputs = pipeline::single_file_inputs(support::sha1("import t\n"), {{Geo, "geo"}});
  EXPECT_EQ(inputs.substr(0, 9), "compiler ");
  EXPECT_NE(inputs.find("\nmap geo " + Geo + "\n"), std::string::npos) << inputs;
  EXPECT_EQ(inputs, pipeline::single_file_inputs(support::sha1("import t\n"), {{Geo, "geo"}}));
  // One byte past the identity's reach, and an include edited.
  std::string long_source(5000, 'x');
  std::string edited_end = long_source;
  edited_end.back() = 'y';
  EXPECT_NE(pipeline::single_file_inputs(support::sha1(long_source), {}),
            pipeline::single_file_inputs(support::sha1(edited_end), {}));
  EXPECT_NE(inputs, pipeline::single_file_inputs(support::sha1("import t\n"), {{Edited, "geo"}}));
}

TEST_F(CacheRecord, WrittenComparedAndDropped) {
  EXPECT_FALSE(pipeline::inputs_unchanged(root, Geo, "x"));
  ASSERT_TRUE(pipeline::write_inputs_record(root, Geo, "x"));
  EXPECT_TRUE(pipeline::inputs_unchanged(root, Geo, "x"));
  EXPECT_FALSE(pipeline::inputs_unchanged(root, Geo, "y"));
  pipeline::drop_inputs_record(root, Geo);
  EXPECT_FALSE(pipeline::inputs_unchanged(root, Geo, "x"));
}

}  // namespace
