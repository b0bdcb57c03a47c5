// Translation records: what they list, and that a change in any module an
// entry reaches (directly or through an import list) changes the record.

#include "pipeline/cache_record.hpp"

#include "pipeline/cache_paths.hpp"
#include "scratch_dir.hpp"

namespace {

const std::string Geo = "00000000000000a1", Color = "00000000000000a2", Edited = "00000000000000b2";

class CacheRecord : public build_test::SlicedScratchDir<0> {
protected:
  void deps(const std::string& identity, const std::string& text) {
    write(pipeline::build_sliced_path(root, identity, "deps.txt").substr(root.size() + 1), text);
  }
};

TEST_F(CacheRecord, ListsCompilerTargetAndEveryReachedModule) {
  deps(Geo, "t color");
  pipeline::ModuleMap map = {{Geo, "geo"}, {Color, "color"}};
  std::string inputs = pipeline::translation_inputs(root, {"t", "c", "geo", "missing"}, map);
  EXPECT_EQ(inputs.substr(0, 9), "compiler ");
  EXPECT_NE(inputs.find("\ntarget x86_64-"), std::string::npos) << inputs;
  EXPECT_EQ(inputs.substr(inputs.find("dep ")),
            "dep color " + Color + "\ndep geo " + Geo + "\ndep missing -\n");

  // A module reached through geo's import list changed: so does the record.
  pipeline::ModuleMap edited = {{Geo, "geo"}, {Edited, "color"}};
  EXPECT_NE(pipeline::translation_inputs(root, {"geo"}, edited), pipeline::translation_inputs(root, {"geo"}, map));
  // A module that appears under a name that was unknown: a change too.
  EXPECT_NE(pipeline::translation_inputs(root, {"missing"}, {{Geo, "missing"}}),
            pipeline::translation_inputs(root, {"missing"}, {}));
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
