// Phase 1 on small includes trees: the cache states (absent, partial,
// complete, translated against other modules), the counters and lines, the
// map and active set taken from each run's scan, sub-directory reachability,
// --rebuild-includes, and failures that must leave no complete entry.

#include "pipeline/phase1.hpp"

#include <filesystem>

#include "pipeline/cache_paths.hpp"
#include "pipeline/config.hpp"
#include "pipeline/identity.hpp"
#include "scratch_dir.hpp"

namespace {

const char* kMathx = "import t\n\ndef triple(x: t.CInt) -> t.CInt:\n    return x * 3\n";
const char* kShapes = "import t\nimport mathx\n\ndef area(w: t.CInt) -> t.CInt:\n    return mathx.triple(w)\n";
const char* kUnused = "import t\n\ndef never() -> t.CInt:\n    return 0\n";

class Phase1 : public build_test::SlicedScratchDir<1> {
protected:
  void SetUp() override {
    SlicedScratchDir::SetUp();
    write("inc/mathx.py", kMathx);
    write("inc/shapes.py", kShapes);
    write("inc/unused.py", kUnused);
    write("src/main.py", "import t\nimport shapes\n\ndef main() -> t.CInt:\n    return shapes.area(2)\n");
  }
  void TearDown() override {
    pipeline::reset_config();
    SlicedScratchDir::TearDown();
  }

  // One run with the project's sources: its output.
  std::string run(bool rebuild_all = false, const char* source_dir = "src") {
    std::string sources = source_dir ? path(source_dir) : "";
    pipeline::project_config().source_dir = source_dir ? sources.c_str() : nullptr;
    testing::internal::CaptureStdout();
    result = pipeline::RunPhase1(path("inc").c_str(), path("tmp").c_str(), nullptr, rebuild_all, &counts);
    pipeline::project_config().source_dir = nullptr;
    return testing::internal::GetCapturedStdout();
  }

  std::string id(const char* relative) { return pipeline::compute_include_identity(read(relative)); }
  std::string cache(const char* relative, const char* suffix) {
    return pipeline::build_sliced_path(path("tmp"), id(relative), suffix);
  }
  static bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

  pipeline::Phase1Counts counts;
  int32_t result = -1;
};

TEST_F(Phase1, AFreshRunTranslatesWhatIsReachableAndCountsTheRestAsSkipped) {
  std::string out = run();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(counts.translated, 2) << out;
  EXPECT_EQ(counts.skipped, 1) << out;
  EXPECT_EQ(counts.failed, 0) << out;
  EXPECT_TRUE(has(out, "[Phase1] _sha1_map.txt 不存在或为空，从扫描结果生成\n")) << out;
  EXPECT_TRUE(has(out, "[Phase1] 翻译: mathx.py (sha1=" + id("inc/mathx.py") + ")\n")) << out;
  EXPECT_TRUE(has(out, "[Phase1] 翻译: shapes.py (sha1=" + id("inc/shapes.py") + ")\n")) << out;
  EXPECT_TRUE(has(out, "[Phase1] 完成: 翻译=2 跳过=1 失败=0\n")) << out;
  for (const char* suffix : {"stub.ll", "text.ll", "deps.txt", "pyi", "inputs.txt"})
    EXPECT_TRUE(std::filesystem::exists(cache("inc/shapes.py", suffix))) << suffix;
  EXPECT_FALSE(std::filesystem::exists(cache("inc/unused.py", "stub.ll")));
  // The map holds the reachable modules only.
  EXPECT_EQ(read("tmp/_sha1_map.txt"),
            id("inc/mathx.py") + ":includes/mathx.py\n" + id("inc/shapes.py") + ":includes/shapes.py\n");
}

TEST_F(Phase1, ASecondRunFindsEveryEntryComplete) {
  run();
  std::string out = run();
  EXPECT_TRUE(has(out, "[Phase1] 完成: 翻译=0 跳过=1 失败=0\n")) << out;
  EXPECT_FALSE(has(out, "_sha1_map.txt 不存在")) << out;
}

TEST_F(Phase1, APartialEntryIsTranslatedAgainWithItsNotice) {
  run();
  std::filesystem::remove(cache("inc/mathx.py", "text.ll"));
  std::string out = run();
  EXPECT_TRUE(has(out, "[Phase1] text.ll 不存在，重新翻译: mathx.py (sha1=" + id("inc/mathx.py") + ")\n")) << out;
  EXPECT_EQ(counts.translated, 1) << out;
}

// The map and the active set come from each run's scan: an edited include
// is translated again without cleaning, and so is every include that
// imports it (its stub was made against the old symbols).
TEST_F(Phase1, AnEditedIncludeAndItsUsersAreTranslatedAgain) {
  run();
  std::string old_mathx = id("inc/mathx.py");
  write("inc/mathx.py", std::string(kMathx) + "\ndef more() -> t.CInt:\n    return 1\n");
  std::string out = run();
  EXPECT_TRUE(has(out, "[Phase1] 翻译: mathx.py (sha1=" + id("inc/mathx.py") + ")\n")) << out;
  EXPECT_TRUE(has(out, "[Phase1] 依赖已变化，重新翻译: shapes.py (sha1=" + id("inc/shapes.py") + ")\n")) << out;
  EXPECT_EQ(counts.translated, 2) << out;
  EXPECT_FALSE(has(read("tmp/_sha1_map.txt"), old_mathx));
  // Nothing changed since: both are complete again.
  out = run();
  EXPECT_EQ(counts.translated, 0) << out;
}

TEST_F(Phase1, RebuildIncludesTranslatesCompleteEntriesAgain) {
  run();
  std::string out = run(true);
  EXPECT_EQ(counts.translated, 2) << out;
  EXPECT_TRUE(has(out, "[Phase1] 重新翻译 (--rebuild-includes): mathx.py")) << out;
}

TEST_F(Phase1, WithoutSourcesEveryIncludeButTheDialectModulesIsTranslated) {
  write("inc/t.py", "class CInt(int):\n    pass\n");
  std::string out = run(false, nullptr);
  EXPECT_EQ(counts.translated, 3) << out;
  EXPECT_EQ(counts.skipped, 1) << out;  // t.py: the compiler never reads it
  EXPECT_FALSE(has(out, "翻译: t.py")) << out;
  // Nor does the map list it, so no later phase compiles it.
  EXPECT_FALSE(has(read("tmp/_sha1_map.txt"), "includes/t.py"));
  EXPECT_TRUE(has(read("tmp/_sha1_map.txt"), "includes/unused.py"));
}

TEST_F(Phase1, AnIncludeImportedOnlyFromASubdirectoryIsReached) {
  write("src/main.py", "import t\n\ndef main() -> t.CInt:\n    return 0\n");
  write("src/tools/calc.py", "import t\nimport unused\n");
  std::string out = run();
  EXPECT_TRUE(has(out, "[Phase1] 翻译: unused.py")) << out;
  EXPECT_EQ(counts.translated, 1) << out;
  EXPECT_EQ(counts.skipped, 2) << out;
}

TEST_F(Phase1, NothingToScanOrNoDirectoriesSkipThePhase) {
  std::filesystem::remove_all(path("inc"));
  write("inc/readme.txt", "no modules\n");
  std::string out = run();
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(has(out, "[Phase1] 无法加载 _sha1_map.txt，跳过 Phase1\n")) << out;
  testing::internal::CaptureStdout();
  EXPECT_EQ(pipeline::RunPhase1(nullptr, path("tmp").c_str(), nullptr), 1);
  EXPECT_EQ(pipeline::RunPhase1(path("missing").c_str(), path("tmp").c_str(), nullptr), 1);
  out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(has(out, "[Phase1] includes_dir 或 temp_dir 为空，跳过\n")) << out;
  EXPECT_TRUE(has(out, "[Phase1] 扫描失败\n")) << out;
}

// A cache file that cannot be written is reported, the module counts as
// failed and its entry stays incomplete, so the next run tries again.
TEST_F(Phase1, AFailedWriteLeavesNoCompleteEntry) {
  std::filesystem::create_directories(cache("inc/mathx.py", "text.ll"));
  std::string out = run();
  EXPECT_EQ(counts.failed, 1) << out;
  EXPECT_EQ(result, pipeline::kPhase1CacheWriteFailed) << out;
  EXPECT_TRUE(has(out, "[cache] 写入失败，已删除: " + cache("inc/mathx.py", "text.ll") + " (Is a directory)\n[Phase1] 缓存写入失败，构建停止\n")) << out;
  EXPECT_FALSE(std::filesystem::exists(cache("inc/mathx.py", "inputs.txt")));
  std::filesystem::remove_all(cache("inc/mathx.py", "text.ll"));
  // The next run translates it, and the include the stopped run never reached.
  out = run();
  EXPECT_EQ(counts.translated, 2) << out;
  EXPECT_EQ(counts.failed, 0) << out;
}

}  // namespace
