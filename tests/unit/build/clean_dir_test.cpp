// CleanDir: the files lying directly in a directory go; sub-directories,
// their contents and empty directories stay.

#include "build/clean_dir.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class CleanDirTest : public testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestavo_clean_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
  }
  fs::path dir;
};

TEST_F(CleanDirTest, DeletesTopLevelFilesOnly) {
  touch(dir / "_sha1_map.txt");
  touch(dir / "app");
  touch(dir / ".hidden");
  touch(dir / "ab" / "cd" / "0123456789abcdef.stub.ll");
  fs::create_directories(dir / "empty");
  fs::create_symlink(dir / "ab", dir / "link_to_dir");
  EXPECT_EQ(build::CleanDir(dir.c_str()), 4);  // the symbolic link itself is a file entry
  EXPECT_FALSE(fs::exists(dir / "_sha1_map.txt"));
  EXPECT_FALSE(fs::exists(dir / ".hidden"));
  EXPECT_FALSE(fs::is_symlink(dir / "link_to_dir"));
  EXPECT_TRUE(fs::exists(dir / "ab" / "cd" / "0123456789abcdef.stub.ll"));
  EXPECT_TRUE(fs::is_directory(dir / "empty"));
  EXPECT_EQ(build::CleanDir(dir.c_str()), 0);
}

TEST_F(CleanDirTest, MissingAndNullDirectories) {
  EXPECT_EQ(build::CleanDir((dir / "absent").c_str()), 0);
  EXPECT_EQ(build::CleanDir(nullptr), -1);
  touch(dir / "file");
  EXPECT_EQ(build::CleanDir((dir / "file").c_str()), 0);  // a file is not a directory to clean
  EXPECT_TRUE(fs::exists(dir / "file"));
}

}  // namespace
