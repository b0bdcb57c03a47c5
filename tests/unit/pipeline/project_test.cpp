// The project build: the entry rule, the map file's project records, the
// phase-1-only build of many modules (no fixed cap), a phase-2-only build of
// modules never translated, and prebuilt include objects.

#include "pipeline/project.hpp"

#include <filesystem>

#include "pipeline/identity.hpp"
#include "pipeline/llc_locate.hpp"
#include "pipeline/map_file.hpp"
#include "pipeline/phase1.hpp"
#include "support/process.hpp"
#include "scratch_dir.hpp"

namespace {

// Runs the project build against sources written to a scratch directory and checks its status,
// console text, map file and linked program. Tests write modules below src and call build(), which
// turns two phase switches into a request, runs it with standard output captured and leaves the
// result in status. The prebuilt-include test drives these steps itself, because it runs phase 1
// over an include directory before the project build. The path strings live in the fixture and are
// shared by the request and the global configuration.
class Project : public build_test::SlicedScratchDir<1> {
protected:
  void TearDown() override {
    // Reset first: the configuration may still hold a pointer into sources, which is destroyed
    // with the fixture after TearDown.
    pipeline::reset_config();
    SlicedScratchDir::TearDown();
  }

  pipeline::ProjectRequest request(bool phase1, bool phase2) {
    // Fixture members, not locals: the request is handed c_str() pointers into them and is used
    // after this method returns. A second call reassigns them, so use a fresh request each time.
    temp = path("out/temp");
    output = path("out/output");
    sources = path("src");
    pipeline::ProjectRequest r;
    r.source_dir = sources.c_str();
    r.settings = pipeline::build_settings(pipeline::FlagChoice::kConfigured);
    r.settings.temp_dir = temp.c_str();
    r.settings.output_dir = output.c_str();
    r.phase1 = phase1;
    r.phase2 = phase2;
    return r;
  }

  std::string build(bool phase1, bool phase2) {
    testing::internal::CaptureStdout();
    status = pipeline::RunMultiFileProject(request(phase1, phase2), nullptr);
    return testing::internal::GetCapturedStdout();
  }

  static size_t count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    // The search resumes one character after each hit, so overlapping matches would count too:
    // "aa" occurs twice in "aaa".
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) n++;
    return n;
  }

  std::string temp, output, sources;
  int32_t status = -1;
};

TEST(EntryRank, TheWholeFileNameCounts) {
  // Rank 2 is main.py, rank 1 test_main.py, 0 anything else. Both kinds of slash separate names,
  // so domain.py, which merely ends in main.py, gets 0, as does util.py below a directory called
  // main.py.
  const std::pair<const char*, int> cases[] = {
      {"main.py", 2},   {"app/main.py", 2}, {"test_main.py", 1},     {"a\\b\\test_main.py", 1},
      {"domain.py", 0}, {"remain.py", 0},   {"main.pyx", 0},         {"main.py/util.py", 0},
      {"mymain.py", 0}, {"test_main.py.txt", 0},
  };
  for (const auto& [path, rank] : cases) EXPECT_EQ(pipeline::entry_rank(path), rank) << path;
}

TEST_F(Project, ManyModulesAreAllTranslatedAndRecordedOnce) {
  write("src/main.py", "import t\n\ndef main() -> t.CInt:\n    return 0\n");
  // With main.py these 70 modules make the 71 sources expected below.
  for (int i = 0; i < 70; i++)
    write("src/m" + std::to_string(i) + ".py", "import t\n\ndef f" + std::to_string(i) + "() -> t.CInt:\n    return " +
                                                    std::to_string(i) + "\n");
  std::string out = build(true, false);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("[project] 共 71 个源文件\n"), std::string::npos) << out;
  EXPECT_EQ(count(out, "[Phase A] 翻译: "), 71u) << out;
  EXPECT_NE(out.find("[project] Phase A 完成（仅 stub 生成）\n"), std::string::npos) << out;
  EXPECT_EQ(count(read("out/temp/_sha1_map.txt"), ":App/"), 71u);

  // The project records are replaced, not appended; include records stay.
  std::string include_line = "00000000000000aa:includes/lib.py\n";
  // Puts an include record ahead of the 71 project records, so the second build has something it
  // must keep.
  write("out/temp/_sha1_map.txt", include_line + read("out/temp/_sha1_map.txt"));
  out = build(true, false);
  std::string map = read("out/temp/_sha1_map.txt");
  EXPECT_EQ(count(map, ":App/"), 71u);
  EXPECT_EQ(map.substr(0, include_line.size()), include_line);
  // The sources are unchanged since the first build, so the second translates none, yet the map
  // still lists each of them.
  EXPECT_EQ(count(out, "[Phase A] 翻译: "), 0u) << out;
}

TEST_F(Project, PhaseTwoAloneCannotCombineModulesNeverTranslated) {
  write("src/main.py", "import t\n\ndef main() -> t.CInt:\n    return 0\n");
  std::string out = build(false, true);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("[Phase B] BuildCombinedIR 失败: " + path("src/main.py") + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[Phase B] 编译完成: 0/1\n[Phase B] 无成功编译的文件\n"), std::string::npos) << out;
}

TEST_F(Project, NoSourcesOrTwoModulesOfOneNameStopTheBuild) {
  // Nothing has been written below src yet, so the scan finds 0 sources and the build fails.
  std::string out = build(true, true);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("[project] 共 0 个源文件\n"), std::string::npos) << out;
  // Different directories but the same module name, util; the directory does not make them
  // distinct.
  write("src/a/util.py", "x = 1\n");
  write("src/b/util.py", "x = 2\n");
  out = build(true, true);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("[project] 错误: 模块名 'util' 重复: " + path("src/a/util.py") + " 与 " + path("src/b/util.py")),
            std::string::npos)
      << out;
  // A default request has no source directory. build() would fill one in, so this call captures
  // the output itself.
  pipeline::ProjectRequest none;
  testing::internal::CaptureStdout();
  EXPECT_EQ(pipeline::RunMultiFileProject(none, nullptr), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[project] source_dir 为空\n");
}

// An include with a prebuilt object in INCLUDES.binary (a file name that
// starts with its identity) is never compiled by Phase B+; the prebuilt
// object is linked as it is.
TEST_F(Project, APrebuiltIncludeObjectIsLinkedInsteadOfCompiled) {
  std::optional<std::string> llc = pipeline::ir_compiler_command(nullptr);
  if (!llc) GTEST_SKIP() << "no llc of LLVM 17 or newer";
  const char* ext = "import t\n\ndef ext_value() -> t.CInt | t.CExport:\n    return 5\n";
  write("inc/ext.py", ext);
  write("src/main.py", "import t\nimport ext\n\ndef main() -> t.CInt:\n    return ext.ext_value()\n");
  // The prebuilt object answers 7, the source 5: the exit code tells which was linked.
  write("prebuilt.ll", "define i32 @ext_value() {\nentry:\n  ret i32 7\n}\n");
  // The object's name starts with the identity of the exact text written to inc/ext.py; a change
  // to one without the other would break the match.
  std::string object = path("inc.binary/" + pipeline::compute_include_identity(ext) + "-prebuilt.obj");
  std::filesystem::create_directories(path("inc.binary"));
  support::CompletedProcess* made = support::run(
      {*llc, "-filetype=obj", "-relocation-model=pic", "-o", object, path("prebuilt.ll")}, true);
  ASSERT_TRUE(made && made->returncode == 0);

  std::string includes = path("inc"), binary = path("inc.binary");
  pipeline::ProjectRequest r = request(true, true);
  // request() must have run by now, since it fills sources and temp.
  pipeline::project_config().source_dir = sources.c_str();
  testing::internal::CaptureStdout();
  // Translates the includes into the same temp directory that the project build uses next.
  pipeline::RunPhase1(includes.c_str(), temp.c_str(), nullptr);
  r.includes_dir = includes.c_str();
  r.settings.includes_binary_dir = binary.c_str();
  r.settings.compiler_cmd = llc->c_str();
  r.settings.output_name = "app";
  status = pipeline::RunMultiFileProject(r, nullptr);
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(status, 0) << out;
  // Zero missing includes: the prebuilt object already covers ext.
  EXPECT_NE(out.find("[Phase B+] 编译缺失 includes: 0 个\n"), std::string::npos) << out;
  support::CompletedProcess* ran = support::run({path("out/output/app")}, true);
  ASSERT_TRUE(ran);
  EXPECT_EQ(ran->returncode, 7);
}

}  // namespace
