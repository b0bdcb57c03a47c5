// CleanDir: the files lying directly in a directory go; sub-directories,
// their contents and empty directories stay, but for the object keys.

#include "pipeline/clean_dir.hpp"

#include "scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;

class CleanDirTest : public build_test::ScratchDir {};

TEST_F(CleanDirTest, DeletesTopLevelFilesOnly) {
  write("_sha1_map.txt", "x");
  write("app", "x");
  write(".hidden", "x");
  write("ab/cd/0123456789abcdef.stub.ll", "x");
  fs::create_directories(path("empty"));
  fs::create_symlink(path("ab"), path("link_to_dir"));
  // Four entries count: the map, app, .hidden and link_to_dir. The link is removed without being
  // followed, so the stub below ab must survive.
  EXPECT_EQ(pipeline::CleanDir(root.c_str()), 4);  // the symbolic link itself is a file entry
  EXPECT_FALSE(exists("_sha1_map.txt"));
  EXPECT_FALSE(exists(".hidden"));
  EXPECT_FALSE(fs::is_symlink(path("link_to_dir")));
  EXPECT_TRUE(exists("ab/cd/0123456789abcdef.stub.ll"));
  EXPECT_TRUE(fs::is_directory(path("empty")));
  // The result is the number of entries removed, not a status. The second run finds just the
  // directories ab and empty, which stay, so it returns 0.
  EXPECT_EQ(pipeline::CleanDir(root.c_str()), 0);
}

TEST_F(CleanDirTest, ForgetsTheBuildKeysOfEveryLevel) {
  write("3f/3f00000000000000.obj", "x");
  write("3f/3f00000000000000.objkey", "x");
  write("3f/3f00000000000000.stub.ll", "x");
  write("3f/3f00000000000000.inputs.txt", "x");
  write("3f/3f00000000000000.splitkey", "x");
  write("ab/cd/abcd000000000000.objkey", "x");
  fs::create_directories(path("elsewhere"));
  write("elsewhere/k.objkey", "x");
  // zz leads to a directory that holds a key of its own. A walk that followed the link could meet
  // k.objkey twice. The expected 6 is three keys under 3f, one under ab/cd, one under elsewhere,
  // plus zz.
  fs::create_directory_symlink(path("elsewhere"), path("zz"));
  EXPECT_EQ(pipeline::CleanDir(root.c_str()), 6);  // five keys, each once, and the link itself
  EXPECT_TRUE(exists("3f/3f00000000000000.obj"));
  EXPECT_TRUE(exists("3f/3f00000000000000.stub.ll"));
  EXPECT_FALSE(exists("3f/3f00000000000000.objkey"));
  EXPECT_FALSE(exists("3f/3f00000000000000.inputs.txt"));
  EXPECT_FALSE(exists("3f/3f00000000000000.splitkey"));
  EXPECT_FALSE(exists("ab/cd/abcd000000000000.objkey"));
}

TEST_F(CleanDirTest, ForgettingBuildKeysKeepsWhatTheyVouchedFor) {
  write("a.objkey", "x");
  write("app", "x");
  write("app.linkkey", "x");
  write("3f/3f00000000000000.obj", "x");
  write("3f/3f00000000000000.objkey", "x");
  // The three are a.objkey, app.linkkey and the .objkey one level down. Unlike CleanDir, this call
  // leaves an ordinary top-level file such as app in place.
  EXPECT_EQ(pipeline::ForgetBuildKeys(root.c_str()), 3);
  EXPECT_TRUE(exists("app"));
  EXPECT_TRUE(exists("3f/3f00000000000000.obj"));
  EXPECT_FALSE(exists("3f/3f00000000000000.objkey"));
  EXPECT_FALSE(exists("app.linkkey"));
  EXPECT_EQ(pipeline::ForgetBuildKeys(nullptr), -1);
}

TEST_F(CleanDirTest, MissingAndNullDirectories) {
  EXPECT_EQ(pipeline::CleanDir(path("absent").c_str()), 0);
  // A null directory is an error and gives -1, while a missing one has nothing to remove and gives
  // 0.
  EXPECT_EQ(pipeline::CleanDir(nullptr), -1);
  write("file", "x");
  EXPECT_EQ(pipeline::CleanDir(path("file").c_str()), 0);  // a file is not a directory to clean
  EXPECT_TRUE(exists("file"));
}

}  // namespace
