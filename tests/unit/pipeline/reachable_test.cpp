// The reachable include set: direct imports of every project source (in
// sub-directories too), the container modules, and the closure through the
// cached import lists.

#include "pipeline/reachable.hpp"

#include "pipeline/cache_paths.hpp"
#include "pipeline/config.hpp"
#include "scratch_dir.hpp"
#include "support/mem.hpp"

namespace {

// Builds a small project with a map file and cached import lists, then checks which include
// identities the build would reach. Tests write sources below src and records below tmp, and
// deps() adds an include's import list where the sliced cache layout expects it.
// build_reachable_identity_set combines these into a set, returning its size or -1 on failure.
class Reachable : public build_test::SlicedScratchDir<1> {
protected:
  void deps(const std::string& identity, const std::string& text) {
    // build_sliced_path gets an absolute path but write() takes one relative to root, so root and
    // the slash after it are cut off.
    write(pipeline::build_sliced_path(root + "/tmp", identity, "deps.txt").substr(root.size() + 1), text);
  }
};

const std::string Geo = "00000000000000a1", Shapes = "00000000000000a2", Color = "00000000000000a3",
                  List = "00000000000000a4", Json = "00000000000000a5", Unused = "00000000000000a6";

TEST_F(Reachable, FollowsImportsThroughSubdirectoriesContainersAndImportLists) {
  write("src/main.py", "import geo\n\ndef main() -> int:\n    return 0\n");
  write("src/sub/util.py", "import shapes\n");
  // Six include records and one App record; the map count of 6 in the output shows that the App
  // record is left out.
  write("tmp/_sha1_map.txt", Geo + ":includes/geo/__init__.py\n" + Shapes + ":includes/shapes.py\n" + Color +
                                 ":includes/color.py\n" + List + ":includes/_list.py\n" + Json +
                                 ":includes/json.py\n" + Unused + ":includes/unused.py\n" +
                                 "00000000000000ff:App/main.py\n");
  // geo lists itself as well as color, so the closure must cope with a cycle. Color is reachable
  // through this list alone.
  deps(Geo, "color geo");
  deps(Color, "");

  pipeline::IdentitySet reachable;
  testing::internal::CaptureStdout();
  int count = pipeline::build_reachable_identity_set(path("src"), path("tmp"), reachable);
  std::string out = testing::internal::GetCapturedStdout();
  // Geo and Shapes come from the sources, List and Json from the containers, Color from geo's
  // list: 5. Unused has a record but no importer.
  EXPECT_EQ(count, 5) << out;
  EXPECT_EQ(reachable, (pipeline::IdentitySet{Geo, Shapes, List, Json, Color})) << out;
  EXPECT_EQ(out,
            "[Reachable] SHA1 映射: 6 个\n"
            "[Reachable] 源文件直接依赖: 'geo shapes'\n"
            "[Reachable] 预加入容器模块后: 'geo shapes _list json'\n"
            "[Reachable] 可达 SHA1: 5 个\n");
}

TEST_F(Reachable, FailsWithoutAMapOrWithoutSources) {
  pipeline::IdentitySet reachable;
  testing::internal::CaptureStdout();
  EXPECT_EQ(pipeline::build_reachable_identity_set(path("src"), path("tmp"), reachable), -1);
  // With a map in place the second call gets past the first check and fails on the absent sources
  // instead.
  write("tmp/_sha1_map.txt", Geo + ":includes/geo.py\n");
  EXPECT_EQ(pipeline::build_reachable_identity_set(path("src"), path("tmp"), reachable), -1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "[Reachable] 无法构建 SHA1 映射\n[Reachable] SHA1 映射: 1 个\n[Reachable] 未找到 .py 文件: " +
                     path("src") + "/*.py\n");
}

}  // namespace
