// Cache paths at each slice level, the clamped slice level, ensure_dir and
// the cache-file writer that never leaves a cut file behind.

#include "pipeline/cache_paths.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "pipeline/cache_file.hpp"
#include "scratch_dir.hpp"

namespace {

class CachePaths : public build_test::SlicedScratchDir<0> {};

TEST_F(CachePaths, SliceLevelsPlaceFilesInIdentityPrefixDirectories) {
  struct Case {
    int level;
    const char* subdir;
  };
  const std::string id = "3fa0c1d2e3f40516";
  for (Case c : {Case{0, ""}, Case{1, "3f/"}, Case{2, "3f/a0/"}, Case{5, "3f/a0/c1/d2/e3/"}}) {
    std::string temp = path("t" + std::to_string(c.level));
    std::string expected = temp + "/" + c.subdir + id + ".ll";
    EXPECT_EQ(pipeline::build_sliced_path(temp, id, "ll", c.level), expected);
    // Sub-directories are created on the way; the base itself is the caller's.
    std::string dir = expected.substr(0, expected.rfind('/'));
    EXPECT_EQ(std::filesystem::is_directory(dir), c.level > 0) << dir;
  }
  EXPECT_EQ(pipeline::slice_subdir(id, 0), "");
  EXPECT_EQ(pipeline::slice_subdir(id, 3), "3f/a0/c1");
}

TEST_F(CachePaths, ConfiguredLevelIsReadThroughTheClamp) {
  pipeline::project_config().slice_level = 1;
  EXPECT_EQ(pipeline::build_sliced_path(root, "3fa0c1d2e3f40516", "obj"), root + "/3f/3fa0c1d2e3f40516.obj");
  testing::internal::CaptureStdout();
  pipeline::project_config().slice_level = 9;
  EXPECT_EQ(pipeline::slice_level(), 5);
  pipeline::project_config().slice_level = -3;
  EXPECT_EQ(pipeline::slice_level(), 0);
  std::string out = testing::internal::GetCapturedStdout();
  // One tagged warning in the whole run, whatever later values are.
  EXPECT_EQ(out, "[slice] 警告: slice_level 9 超出 0..5，按 5 处理\n");
}

TEST_F(CachePaths, EnsureDirCreatesEveryLevelAndToleratesExistingOnes) {
  pipeline::ensure_dir(path("a/b\\c/d"));
  EXPECT_TRUE(std::filesystem::is_directory(path("a/b\\c/d")));
  EXPECT_TRUE(std::filesystem::is_directory(path("a")));
  pipeline::ensure_dir(path("a/b\\c/d"));
  pipeline::ensure_dir("");
  EXPECT_TRUE(std::filesystem::is_directory(path("a/b\\c/d")));
}

TEST_F(CachePaths, CacheFileIsWrittenWholeWithNoTemporaryLeft) {
  std::string text(1 << 20, 'x');
  ASSERT_TRUE(pipeline::write_cache_file(path("m.stub.ll"), text));
  EXPECT_EQ(read("m.stub.ll"), text);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
  EXPECT_EQ(pipeline::read_cache_file(path("m.stub.ll")), text);
  EXPECT_FALSE(pipeline::read_cache_file(path("missing")));
}

// A link planted at the temporary name (which anyone can predict) is
// removed, never written through: its target keeps its bytes.
TEST_F(CachePaths, APlantedLinkAtTheTemporaryNameIsNeverFollowed) {
  write("victim", "precious\n");
  std::string target = path("m.stub.ll");
  ASSERT_EQ(::symlink(path("victim").c_str(), pipeline::temporary_name_of(target).c_str()), 0);
  ASSERT_TRUE(pipeline::write_cache_file(target, "stub"));
  EXPECT_EQ(read("victim"), "precious\n");
  EXPECT_EQ(read("m.stub.ll"), "stub");
  EXPECT_FALSE(exists(pipeline::temporary_name_of(target).substr(root.size() + 1)));
}

// The temporary files of killed runs go, in the directory and in its cache
// slices; nothing else is touched.
TEST_F(CachePaths, StaleTemporariesAreRemovedFromTheCacheTree) {
  const char* stale[] = {"a.ll.123.kestavo-tmp", "3f/m.stub.ll.9.kestavo-tmp", "3f/a0/m.obj.77.kestavo-tmp"};
  const char* kept[] = {"3f/m.stub.ll", "notes.kestavo-tmp.txt", "src/x.kestavo-tmp", "3f/a0/m.obj"};
  for (const char* name : stale) write(name, "cut");
  for (const char* name : kept) write(name, "whole");
  EXPECT_EQ(pipeline::remove_stale_temporaries(root), 3);
  for (const char* name : stale) EXPECT_FALSE(exists(name)) << name;
  for (const char* name : kept) EXPECT_TRUE(exists(name)) << name;
}

TEST_F(CachePaths, AFailedWriteIsReportedAndLeavesNoFile) {
  // A directory that cannot be written: the temporary cannot be created.
  write("ro/m.text.ll", "old and stale");
  chmod(path("ro").c_str(), 0500);
  bool as_root = access(path("ro").c_str(), W_OK) == 0;
  testing::internal::CaptureStdout();
  bool ok = pipeline::write_cache_file(path("ro/m.text.ll"), "new");
  std::string out = testing::internal::GetCapturedStdout();
  chmod(path("ro").c_str(), 0700);
  if (!as_root) {
    EXPECT_FALSE(ok);
    EXPECT_NE(out.find("[cache] 写入失败"), std::string::npos) << out;
  }

  // A short write: the file-size limit stops the write after 1,000 bytes.
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  testing::internal::CaptureStdout();
  ok = pipeline::write_cache_file(path("big.text.ll"), std::string(5000, 'y'));
  out = testing::internal::GetCapturedStdout();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(ok);
  EXPECT_EQ(out, "[cache] 写入失败，已删除: " + path("big.text.ll") + " (File too large)\n");
  EXPECT_FALSE(exists("big.text.ll"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);  // only "ro"
}

TEST_F(CachePaths, AWriterThatKeepsUnchangedFilesComparesAcrossBuffersAndReplacesOnlyWhatDiffers) {
  // Buffers of 16 bytes: every text below spans several, and a difference
  // found late must still bring the agreed start into the new file.
  auto write = [&](const std::string& text) {
    pipeline::CacheFileWriter writer(path("m.ll"), true, 16);
    for (size_t at = 0; at < text.size(); at += 7) EXPECT_TRUE(writer.append(text.substr(at, 7)));
    return writer.commit(true);
  };
  std::string text;
  for (int i = 0; i < 20; i++) text += "line " + std::to_string(i) + "\n";
  ASSERT_TRUE(write(text));
  EXPECT_EQ(read("m.ll"), text);
  // Same bytes: the file, and so its time, is left as it was.
  std::filesystem::last_write_time(path("m.ll"), std::filesystem::file_time_type());
  ASSERT_TRUE(write(text));
  EXPECT_EQ(std::filesystem::last_write_time(path("m.ll")), std::filesystem::file_time_type());
  struct Case {
    const char* what;
    std::string text;
  };
  std::string late_change = text;
  late_change[text.size() - 3] = '#';
  for (const Case& c : {Case{"a byte near the end", late_change}, Case{"shorter", text.substr(0, 50)},
                        Case{"longer", text + "more\n"}, Case{"empty", ""}}) {
    ASSERT_TRUE(write(text)) << c.what;
    ASSERT_TRUE(write(c.text)) << c.what;
    EXPECT_EQ(read("m.ll"), c.text) << c.what;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);  // no temporary left
}

TEST_F(CachePaths, LinesOfAFileComeWholeWhereverTheReadsCutThem) {
  // Lines around and across the pieces the file is read in.
  std::string long_line(1 << 20, 'a');
  std::string text = "first\n" + long_line + "\n\n" + std::string(3 << 19, 'b') + "\nlast";
  write("big.ll", text);
  std::vector<std::pair<size_t, uint64_t>> lines;  // length, offset
  ASSERT_TRUE(pipeline::for_each_cache_file_line(path("big.ll"), [&](std::string_view line, uint64_t offset) {
    lines.emplace_back(line.size(), offset);
    EXPECT_EQ(line, std::string_view(text).substr(offset, line.size()));
  }));
  std::vector<std::pair<size_t, uint64_t>> expected = {
      {5, 0}, {1u << 20, 6}, {0, (1u << 20) + 7}, {3u << 19, (1u << 20) + 8}, {4, (1u << 20) + (3u << 19) + 9}};
  EXPECT_EQ(lines, expected);
  EXPECT_FALSE(pipeline::for_each_cache_file_line(path("missing.ll"), [](std::string_view, uint64_t) {}));
}

}  // namespace
