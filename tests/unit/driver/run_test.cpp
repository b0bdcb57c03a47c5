// The kestavo executable seen from outside: each case runs build/kestavo as
// a child in a fresh temporary directory (with a parent directory of its own
// for the "../project.kpj" lookup) and compares its whole standard output
// and its exit status.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "harness/temp_dir.hpp"
#include "kestavo_child.hpp"

namespace {

namespace fs = std::filesystem;

using driver_test::Outcome;
using driver_test::run_kestavo;
using driver_test::Stdout;

// Missing parent directories are created first, because opening an ofstream does not create them.
// Binary mode keeps the bytes exactly as given, which the damaged project files with NUL bytes
// rely on. The stream is a temporary, so it is flushed and closed at the end of the statement,
// before a child process reads the file. An existing file is replaced whole.
void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The expected texts, stated once here as the users see them.
const char* const kStart = "[INFO] Kestavo 启动\n";
const char* const kDone = "[SUCCESS] Kestavo 完成\n";
const char* const kArgError = "[ERROR][argparse] 参数解析失败\n";

// One row of the option summary. The prefix carries its own padding, so the values line up without
// any width calculation here.
struct SummaryLine {
  const char* dest;
  const char* prefix;
  const char* absent;  // null for flags
};

// The order of the rows is the order of the printed lines, and whole outputs are compared, so a
// row added or moved here changes nearly every expected text in these tests.
const SummaryLine kSummary[] = {
    {"project", "  --project:       ", "(未指定)"},
    {"src", "  --src:           ", "(未指定)"},
    {"temp", "  --temp:          ", "(未指定)"},
    {"output", "  --output:        ", "(未指定)"},
    {"phase", "  --phase:         ", "(未指定，默认 all)"},
    {"cc", "  --cc:            ", "(未指定)"},
    {"clean", "  --clean:         ", nullptr},
    {"run", "  --run:           ", nullptr},
    {"rebuild-includes", "  --rebuild-includes: ", nullptr},
    {"clear-cache", "  --clear-cache:   ", nullptr},
};

// The banner and summary; `given` maps a destination to its shown value
// (flags given as "True").
std::string summary(const std::map<std::string, std::string>& given = {}) {
  std::string text = "\n=== Kestavo 参数解析结果 ===\n\n";
  for (const SummaryLine& line : kSummary) {
    auto it = given.find(line.dest);
    text += line.prefix;
    // A value from `given` comes first, then the row's text for a missing option, then "False" for
    // a flag, whose `absent` is null. With {{"phase", "2"}} the phase row ends in "2", the project
    // row in "(未指定)" and the clean row in "False".
    text += it != given.end() ? it->second : line.absent ? line.absent : "False";
    text += "\n";
  }
  // Options echoed only when given come last.
  if (auto it = given.find("target"); it != given.end()) text += "  --target:        " + it->second + "\n";
  return text + "\n参数解析完成。\n";
}

// The phases are passed as 0 or 1 because they are printed as digits: phase_line("2", 0, 1) gives
// "[phase] 模式: 2 (phase1=0 phase2=1)" and a newline.
std::string phase_line(const char* text, int phase1, int phase2) {
  return std::string("[phase] 模式: ") + text + " (phase1=" + std::to_string(phase1) +
         " phase2=" + std::to_string(phase2) + ")\n";
}

const std::string kAll = phase_line("all", 1, 1);

// A project directory under a parent of its own, removed afterwards.
class KestavoRun : public testing::Test {
protected:
  void SetUp() override {
    // With an empty root, `dir` would be the relative path "work" and the next line would create
    // it in the current directory. The fatal assertion leaves SetUp early, and the test body is
    // then not run.
    ASSERT_FALSE(scratch.root.empty());
    fs::create_directories(dir);
  }
  // The order of these three members matters: members are initialized in declaration order, and
  // `parent` reads scratch.root while `dir` reads `parent`.
  harness::TempDir scratch;
  fs::path parent = scratch.root;
  fs::path dir = parent / "work";
};

// One command line with the complete standard output and the exit status it must give. The name
// only labels a failure.
struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string expected;
  int status;
};

TEST_F(KestavoRun, CommandLinesWithoutAProjectFile) {
  // Rows that begin with two literals wrap kStart in std::string, because two char pointers cannot
  // be added; the others join it to the string from summary(). The rows also fix where a run
  // stops: a parse error comes before the summary, an unsupported target after the summary but
  // before the phase line, and a missing source file after the phase line. A missing project file
  // is only a warning and the run still ends with status 0.
  const Case cases[] = {
      {"no arguments", {}, kStart + summary() + kAll + kDone, 0},
      {"--phase last", {"--phase"}, std::string(kStart) + "error: --phase requires a value\n" + kArgError, 1},
      {"undefined option with a value", {"--bogus=1"},
       std::string(kStart) + "error: unrecognized argument '--bogus=1'\n" + kArgError, 1},
      {"bare word", {"app.py"}, std::string(kStart) + "error: unexpected argument 'app.py'\n" + kArgError, 1},
      {"--phase=2", {"--phase=2"}, kStart + summary({{"phase", "2"}}) + phase_line("2", 0, 1) + kDone, 0},
      {"--phase 2", {"--phase", "2"}, kStart + summary({{"phase", "2"}}) + phase_line("2", 0, 1) + kDone, 0},
      {"--phase 1 without includes", {"--phase", "1"},
       kStart + summary({{"phase", "1"}}) + phase_line("1", 1, 0) + kDone, 0},
      {"unknown phase is rejected", {"--phase", "3", "--src", "app.py"},
       std::string(kStart) + "error: --phase must be 1, 2 or all, not '3'\n" + kArgError, 1},
      {"phase text is case-sensitive", {"--phase=ALL"},
       std::string(kStart) + "error: --phase must be 1, 2 or all, not 'ALL'\n" + kArgError, 1},
      {"empty phase", {"--phase="}, std::string(kStart) + "error: --phase must be 1, 2 or all, not ''\n" + kArgError,
       1},
      {"directory and compiler options", {"--temp", "t", "--output=o", "--cc", "llc-19", "--rebuild-includes", "--clear-cache"},
       kStart +
           summary({{"temp", "t"}, {"output", "o"}, {"cc", "llc-19"}, {"rebuild-includes", "True"},
                    {"clear-cache", "True"}}) +
           "\n[clear-cache] 清除缓存目录...\n[clear-cache] t: 删除 0 个缓存文件\n" + kAll + kDone,
       0},
      {"--clean=yes is true", {"--clean=yes", "--run"},
       kStart + summary({{"clean", "True"}, {"run", "True"}}) + "\n[clean] 清理临时目录...\n" + kAll + kDone, 0},
      {"--clean=Off is false", {"--clean=Off"}, kStart + summary() + kAll + kDone, 0},
      {"--clean=7 is rejected", {"--clean=7"},
       std::string(kStart) + "error: --clean expects 1/0, true/false, yes/no or on/off, not '7'\n" + kArgError, 1},
      {"-- and nothing after it", {"--"}, kStart + summary() + kAll + kDone, 0},
      {"--target is echoed when given", {"--target", "x86_64-pc-windows-msvc"},
       kStart + summary({{"target", "x86_64-pc-windows-msvc"}}) + kAll + kDone, 0},
      {"an unknown --target names the supported ones", {"--target=aarch64-linux-gnu", "--src", "app.py"},
       kStart + summary({{"target", "aarch64-linux-gnu"}, {"src", "app.py"}}) +
           "[target] 不支持的目标三元组 'aarch64-linux-gnu'；支持的目标: x86_64-pc-linux-gnu, x86_64-pc-windows-msvc\n",
       1},
      {"a missing --src file", {"--src", "app.py"},
       kStart + summary({{"src", "app.py"}}) + kAll + "\n=== AST 解析 ===\n\n[ERROR][fileio] 无法打开文件\n  路径: app.py (No such file or directory)\n", 1},
      {"a missing --project file", {"--project", "missing.kpj"},
       kStart + summary({{"project", "missing.kpj"}}) + "\n=== 工程配置 ===\n\n" +
           "  警告: 无法加载 project.kpj: missing.kpj\n" + kAll + kDone,
       0},
  };
  // All rows run in the same directory, one after another. The row for a missing source needs
  // app.py to be absent, and a project.kpj left here would add its configuration lines to later
  // rows.
  for (const Case& c : cases) {
    Outcome outcome = run_kestavo(dir, c.args);
    EXPECT_EQ(outcome.out, c.expected) << c.name;
    EXPECT_EQ(outcome.status, c.status) << c.name;
  }
}

// print_config's lines for a project whose only key is "source_dir": "./src".
std::string src_only_config(const std::string& base) {
  // `base` is put directly before each name, so it must be empty or end in a slash: "../" gives
  // "../src" and "../.kso_build/temp". The build, temp and output directories and slice level 1
  // are the defaults printed when the project file names only its source directory.
  return "  source_dir:     " + base + "src\n" + "  build_dir:      " + base + ".kso_build\n" +
         "  temp_dir:       " + base + ".kso_build/temp\n" + "  output_dir:     " + base +
         ".kso_build/output\n" + "  slice_level:    1\n";
}

TEST_F(KestavoRun, ProjectTargetMustBeSupported) {
  // The triple comes from the project file alone here, so the refusal shows that the check also
  // covers values that were not given on the command line.
  write_file(dir / "project.kpj", R"({"target": {"triple": "mips-unknown-elf"}})");
  Outcome bad = run_kestavo(dir, {"--project", "project.kpj"});
  EXPECT_NE(bad.out.find("[target] 不支持的目标三元组 'mips-unknown-elf'"), std::string::npos) << bad.out;
  EXPECT_EQ(bad.status, 1);
  // --target wins over the project file's triple.
  Outcome overridden = run_kestavo(dir, {"--project", "project.kpj", "--target", "x86_64-pc-linux-gnu"});
  // Any "[target]" line would be a complaint, so its absence shows that the unsupported triple in
  // the file is not checked once the command line has replaced it.
  EXPECT_EQ(overridden.out.find("[target]"), std::string::npos) << overridden.out;
  EXPECT_EQ(overridden.status, 0);
}

TEST_F(KestavoRun, ProjectFileFoundByTheLookup) {
  write_file(dir / "project.kpj", R"({"source_dir": "./src"})");
  Outcome here = run_kestavo(dir, {});
  // Found automatically: no banner, and no project build.
  EXPECT_EQ(here.out, kStart + summary() + src_only_config("") + kAll + kDone);
  EXPECT_EQ(here.status, 0);

  // Moving the file, rather than writing a second one, leaves none in the working directory, so
  // the lookup has to go on to the parent. The same "./src" is then shown as "../src", since paths
  // are taken relative to the directory of the project file.
  fs::rename(dir / "project.kpj", parent / "project.kpj");
  Outcome above = run_kestavo(dir, {});
  EXPECT_EQ(above.out, kStart + summary() + src_only_config("../") + kAll + kDone);
  EXPECT_EQ(above.status, 0);
}

TEST_F(KestavoRun, ProjectFileGivenOnTheCommandLine) {
  // The file sits in a subdirectory, so paths resolved against the working directory would show up
  // as wrong. "./src" becomes "conf/src", with the leading "./" dropped, while "../out" becomes
  // "conf/../out" and is not folded to "out". The number among the compiler flags must not stop
  // the file from loading.
  write_file(dir / "conf" / "app.kpj",
             R"({"name": "demo", "version": "0.3", "source_dir": "./src", "build_dir": "../out",
                 "compiler": {"cmd": "llc-19", "flags": ["-O2", 3, "-x"]},
                 "linker": {"cmd": "clang++"}, "includes": ["./lib", "./other"],
                 "options": {"slice_level": 2}})");
  Outcome outcome = run_kestavo(dir, {"--project", "conf/app.kpj"});
  // The configuration block shows only the first of the two includes and none of the compiler
  // flags, and "?" stands where the linker has no output name. Neither conf/lib nor conf/src
  // exists, so the scan fails and the project build finds no source files.
  EXPECT_EQ(outcome.out, kStart + summary({{"project", "conf/app.kpj"}}) + "\n=== 工程配置 ===\n\n" +
                             "  project:        demo v0.3\n"
                             "  source_dir:     conf/src\n"
                             "  build_dir:      conf/../out\n"
                             "  temp_dir:       conf/../out/temp\n"
                             "  output_dir:     conf/../out/output\n"
                             "  compiler:       llc-19\n"
                             "  linker:         clang++ -> ?\n"
                             "  includes:       conf/lib\n"
                             "  slice_level:    2\n" +
                             kAll + "\n=== Phase1: 扫描 includes（按需翻译） ===\n\n[Phase1] 扫描失败\n" +
                             "[project] 多文件项目编译: conf/src\n[project] 共 0 个源文件\n" + kDone);
  // The closing line is printed, yet the status is 1. The failed include scan is not needed for
  // that: the next run has no includes, also finds no source files and ends with 1 as well.
  EXPECT_EQ(outcome.status, 1);

  // Without includes the project road comes at once.
  write_file(dir / "p.kpj", R"({"source_dir": "./src"})");
  outcome = run_kestavo(dir, {"--project", "p.kpj", "--phase", "2"});
  EXPECT_EQ(outcome.out, kStart + summary({{"project", "p.kpj"}, {"phase", "2"}}) + "\n=== 工程配置 ===\n\n" +
                             src_only_config("") + phase_line("2", 0, 1) +
                             "[project] 多文件项目编译: src\n[project] 共 0 个源文件\n" + kDone);
  EXPECT_EQ(outcome.status, 1);

  // No source directory: nothing is compiled.
  write_file(dir / "empty.kpj", R"({"name": "n"})");
  outcome = run_kestavo(dir, {"--project", "empty.kpj"});
  // Without a source directory its line is left out of the configuration and no project build
  // starts, so the status is 0, unlike the two runs above. A name without a version is shown as
  // "v?".
  EXPECT_EQ(outcome.out, kStart + summary({{"project", "empty.kpj"}}) + "\n=== 工程配置 ===\n\n" +
                             "  project:        n v?\n  build_dir:      .kso_build\n"
                             "  temp_dir:       .kso_build/temp\n  output_dir:     .kso_build/output\n"
                             "  slice_level:    1\n" +
                             kAll + kDone);
  EXPECT_EQ(outcome.status, 0);
}

TEST_F(KestavoRun, DamagedProjectFilesFailToLoadAndTheRunGoesOn) {
  // The brackets balance, so this is well-formed JSON whose only trouble is its depth of 100000
  // arrays. A parser that recursed without a limit could exhaust its stack here instead of
  // reporting that the file cannot be loaded.
  std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // The two texts with NUL bytes pass an explicit length, since a plain literal would end at the
  // first NUL: 23 characters of JSON and 4 bytes after them make 27. Those trailing bytes alone
  // must spoil an otherwise complete object. "\x7f" stands apart from "ELF" because E is a hex
  // digit and would be read into the escape.
  const std::pair<const char*, std::string> files[] = {
      {"array.kpj", R"(["./src"])"},
      {"truncated.kpj", R"({"source_dir": "./src", "build_dir": "./b)"},
      {"unclosed.kpj", R"({"source_dir": "./src", "options": {"slice_level": 2})"},
      {"binary.kpj", std::string("{\"source_dir\": \"./src\"}\0\x01\xff\xfe", 27)},
      {"garbage.kpj", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)},
      {"empty.kpj", ""},
      {"deep.kpj", deep},
  };
  for (const auto& [name, text] : files) {
    write_file(dir / name, text);
    Outcome outcome = run_kestavo(dir, {"--project", name});
    // Several of these files hold a readable source_dir before the damage. Comparing the whole
    // output shows that nothing read up to that point is kept: no configuration lines appear and
    // no project build starts.
    EXPECT_EQ(outcome.out, kStart + summary({{"project", name}}) + "\n=== 工程配置 ===\n\n" +
                               "  警告: 无法加载 project.kpj: " + name + "\n" + kAll + kDone)
        << name;
    EXPECT_EQ(outcome.status, 0) << name;
  }
  // A directory cannot be read as a project file.
  fs::create_directories(dir / "dir.kpj");
  Outcome outcome = run_kestavo(dir, {"--project", "dir.kpj"});
  EXPECT_NE(outcome.out.find("  警告: 无法加载 project.kpj: dir.kpj\n"), std::string::npos);
  EXPECT_EQ(outcome.status, 0);
}

// --help lists every option with its help text; --version names the
// compiler and the IR compiler; both end the run at once with status 0.
TEST_F(KestavoRun, HelpAndVersionAnswerAndExit) {
  // app.py does not exist, so status 0 also shows that the source given beside --help is never
  // opened.
  Outcome help = run_kestavo(dir, {"--help", "--src", "app.py"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match only at the start of the text, so comparing with 0 tests for a
  // prefix. The full help text is not compared; the loop below picks out single lines.
  EXPECT_EQ(help.out.rfind(std::string(kStart) + "usage: Kestavo [options]\n\nKestavo 命令行参数解析\n", 0), 0u)
      << help.out;
  for (const char* line : {"  --project              project.json 路径（默认查找当前目录）\n",
                           "  --clear-cache          清除 .kestavoc_cache 全局缓存\n",
                           "  --warnings-as-errors   把跳过结构的警告当作错误", "  --version              "})
    EXPECT_NE(help.out.find(line), std::string::npos) << line << "\n" << help.out;
  EXPECT_EQ(help.out.find("参数解析结果"), std::string::npos) << help.out;

  Outcome version = run_kestavo(dir, {"--version", "--cc", "llc-19"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind(std::string(kStart) + "Kestavo ", 0), 0u) << version.out;
  EXPECT_NE(version.out.find("IR 编译器: llc-19 (LLVM 19)\n"), std::string::npos) << version.out;
  // Without --cc only the status is checked, because the IR compiler that is found, if any,
  // depends on the machine.
  EXPECT_EQ(run_kestavo(dir, {"--version"}).status, 0);
}

// --output and --temp move the single-file build's executable and cache;
// --cc names the IR compiler.
TEST_F(KestavoRun, OutputTempAndCcOverrideTheDefaults) {
  // The program would exit with 3, but without --run it is only built, so the status below is that
  // of the build.
  write_file(dir / "app.py", "import t\n\ndef main() -> t.CInt:\n    return 3\n");
  Outcome built = run_kestavo(dir, {"--src", "app.py", "--output", "bin/x", "--temp", "tmp", "--cc", "llc-19"});
  EXPECT_EQ(built.status, 0) << built.out;
  EXPECT_NE(built.out.find("输出: bin/x/app\n"), std::string::npos) << built.out;
  // The executable takes the source's name without its extension, and the output directory, which
  // did not exist before, is created with its parent. The next check makes sure that no copy lands
  // beside the source.
  EXPECT_TRUE(fs::exists(dir / "bin" / "x" / "app"));
  EXPECT_FALSE(fs::exists(dir / "app"));
  EXPECT_FALSE(fs::is_empty(dir / "tmp"));
  // A separate output directory keeps the executable of the first build from being taken for a
  // result of this one.
  Outcome wrong_cc = run_kestavo(dir, {"--src", "app.py", "--output", "bin2", "--cc", "no-such-llc"});
  EXPECT_EQ(wrong_cc.status, 1) << wrong_cc.out;
  EXPECT_FALSE(fs::exists(dir / "bin2" / "app"));
}

// --clear-cache removes the cache slices of the temp directory and only
// the cache's own files in them.
TEST_F(KestavoRun, ClearCacheRemovesCacheDirectoriesOnly) {
  // The tree mixes files to delete with near misses. Slices are the directories with two-hex-digit
  // names, here "01", "01/23" and "fe". A file with a cache name outside a slice stays, and so
  // does a file with another name inside one.
  write_file(dir / "project.kpj", R"({"build_dir": "./b"})");
  const fs::path temp = dir / "b" / "temp";
  write_file(temp / "_sha1_map.txt", "keep");
  write_file(temp / "0123456789abcdef.stub.ll", "keep: not in a slice");
  write_file(temp / "01" / "0123456789abcdef.stub.ll", "x");
  write_file(temp / "01" / "0123456789abcdef.text.ll", "x");
  write_file(temp / "01" / "23" / "0123456789abcdef.deps.txt", "x");
  write_file(temp / "fe" / "fedcba9876543210.pyi", "x");
  write_file(temp / "fe" / "notes.txt", "keep: not a cache file");
  write_file(temp / "src" / "0123456789abcdef.ll", "keep: not a slice");
  Outcome outcome = run_kestavo(dir, {"--clear-cache"});
  EXPECT_EQ(outcome.status, 0);
  // The four files are the stub and text files in "01", the deps file in "01/23" and the pyi file
  // in "fe".
  EXPECT_NE(outcome.out.find("\n[clear-cache] 清除缓存目录...\n[clear-cache] b/temp: 删除 4 个缓存文件\n"),
            std::string::npos)
      << outcome.out;
  // "01" and the "23" within it held nothing but cache files, so the directories go too. "fe" has
  // to stay because notes.txt is still in it.
  EXPECT_FALSE(fs::exists(temp / "01"));
  EXPECT_FALSE(fs::exists(temp / "fe" / "fedcba9876543210.pyi"));
  for (const fs::path& kept : {temp / "_sha1_map.txt", temp / "0123456789abcdef.stub.ll", temp / "fe" / "notes.txt",
                               temp / "src" / "0123456789abcdef.ll"})
    EXPECT_TRUE(fs::exists(kept)) << kept;
}

TEST_F(KestavoRun, CleanDeletesTopLevelFilesOnly) {
  write_file(dir / "project.kpj", R"({"build_dir": "./b"})");
  write_file(dir / "b" / "temp" / "_sha1_map.txt", "x");
  write_file(dir / "b" / "temp" / "one.ll", "x");
  // This file is one level down, so --clean must leave it, although it lies in a slice that
  // --clear-cache would empty. _sha1_map.txt is the reverse: --clear-cache keeps it and --clean
  // deletes it.
  write_file(dir / "b" / "temp" / "ab" / "cached.stub.ll", "keep");
  write_file(dir / "b" / "output" / "app", "x");
  Outcome outcome = run_kestavo(dir, {"--clean"});
  // The position of the lines matters as well: the configuration is printed first, since it
  // supplies the directories, and the cleaning is done before the phase line. The two files
  // counted in b/temp are _sha1_map.txt and one.ll.
  EXPECT_EQ(outcome.out, kStart + summary({{"clean", "True"}}) +
                             "  build_dir:      b\n  temp_dir:       b/temp\n  output_dir:     b/output\n"
                             "  slice_level:    1\n"
                             "\n[clean] 清理临时目录...\n"
                             "[clean] b/temp: 删除 2 个文件\n"
                             "[clean] b/output: 删除 1 个文件\n" +
                             kAll + kDone);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(fs::exists(dir / "b" / "temp" / "ab" / "cached.stub.ll"));
  EXPECT_FALSE(fs::exists(dir / "b" / "temp" / "one.ll"));

  // Directories that do not exist delete nothing.
  fs::remove_all(dir / "b");
  // With b removed, both directories must be reported with a count of 0 rather than as an error.
  outcome = run_kestavo(dir, {"--clean"});
  EXPECT_NE(outcome.out.find("[clean] b/temp: 删除 0 个文件\n[clean] b/output: 删除 0 个文件\n"),
            std::string::npos);
}

// A build_dir of "./" is the project directory: --clean empties its temp
// and output directories, never "/temp" and "/output". One that is the root
// stops the run before anything is cleaned.
TEST_F(KestavoRun, CleanStaysInsideTheProjectsBuildTree) {
  write_file(dir / "project.kpj", R"({"build_dir": "./"})");
  write_file(dir / "temp" / "one.ll", "x");
  Outcome outcome = run_kestavo(dir, {"--clean"});
  // "./" is kept as the prefix of both names. Only temp was created, so output is missing and
  // counts 0.
  EXPECT_NE(outcome.out.find("[clean] ./temp: 删除 1 个文件\n[clean] ./output: 删除 0 个文件\n"), std::string::npos)
      << outcome.out;
  EXPECT_EQ(outcome.status, 0);
  EXPECT_FALSE(fs::exists(dir / "temp" / "one.ll"));

  // The second spelling reaches the root only once ".." is resolved, so comparing the text with
  // "/" would not be enough to refuse it.
  for (const char* root : {"/", "/tmp/../"}) {
    write_file(dir / "project.kpj", std::string(R"({"build_dir": ")") + root + "\"}");
    outcome = run_kestavo(dir, {"--clean"});
    EXPECT_NE(outcome.out.find("指向文件系统根目录，拒绝使用\n"), std::string::npos) << outcome.out;
    // The cleaning step prints "[clean]" when it starts, so the absence of that text shows that
    // the run stopped before anything was deleted.
    EXPECT_EQ(outcome.out.find("[clean]"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.status, 1) << root;
  }
}

TEST_F(KestavoRun, PhaseOneWithIncludesStopsBeforeTheRoads) {
  write_file(dir / "project.kpj", R"({"includes": ["./lib"]})");
  // Neither ./lib nor app.py exists. A failed scan still leaves a run of phase 1 alone with status
  // 0, and the missing app.py is never noticed because the run ends before the source is opened.
  Outcome outcome = run_kestavo(dir, {"--phase", "1", "--src", "app.py"});
  EXPECT_NE(outcome.out.find(phase_line("1", 1, 0) + "\n=== Phase1: 扫描 includes（按需翻译） ===\n\n" +
                             "[Phase1] 扫描失败\n[phase] Phase1 完成，退出\n"),
            std::string::npos)
      << outcome.out;
  EXPECT_EQ(outcome.status, 0);
  // Phase 2 alone never pre-translates.
  outcome = run_kestavo(dir, {"--phase", "2"});
  // The closing line must follow the phase line directly, which leaves no room for any scan
  // output, although the project file still lists includes.
  EXPECT_NE(outcome.out.find(phase_line("2", 0, 1) + kDone), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.status, 0);
}

// The same text either way; on a terminal each logger line is coloured by
// its level.
TEST_F(KestavoRun, ColoursOnlyOnATerminal) {
  const std::string plain = std::string(kStart) + "error: unrecognized argument '--bogus'\n" + kArgError;
  EXPECT_EQ(run_kestavo(dir, {"--bogus"}).out, plain);
  Outcome outcome = run_kestavo(dir, {"--bogus"}, Stdout::kTerminal);
  // Each coloured piece includes its newline before the reset code. The middle line comes from the
  // argument parser and not from the logger, so it stays uncoloured even on a terminal.
  EXPECT_EQ(outcome.out,
            "\x1b[92m[INFO] Kestavo 启动\n\x1b[0m"
            "error: unrecognized argument '--bogus'\n"
            "\x1b[91m[ERROR][argparse] 参数解析失败\n\x1b[0m");
  EXPECT_EQ(outcome.status, 1);
  outcome = run_kestavo(dir, {}, Stdout::kTerminal);
  // The summary banner has a colour of its own, 96, while the start and success lines share 92.
  // The newline before the banner is inside the coloured piece.
  EXPECT_NE(outcome.out.find("\x1b[96m\n=== Kestavo 参数解析结果 ===\n\n\x1b[0m"), std::string::npos);
  EXPECT_NE(outcome.out.find("\x1b[92m[SUCCESS] Kestavo 完成\n\x1b[0m"), std::string::npos);
}

struct DirectoryCase {
  const char* path;
  const char* directory;
};

TEST(ProjectDirectory, CharactersBeforeTheLastSeparator) {
  // Both slashes count as separators and the later one decides, so "a/b\p.kpj" gives "a/b". A file
  // directly under the root gives an empty directory, the same as a bare file name.
  const DirectoryCase cases[] = {
      {"project.kpj", ""},         {"../project.kpj", ".."},  {"a/b/project.kpj", "a/b"},
      {"a\\b\\p.kpj", "a\\b"},     {"a/b\\p.kpj", "a/b"},     {"/project.kpj", ""},
      {"/srv/app/project.kpj", "/srv/app"},
  };
  for (const DirectoryCase& c : cases) EXPECT_EQ(driver::project_directory_of(c.path), c.directory) << c.path;
}

TEST(PhaseSelection, ExactTexts) {
  // A null option means that --phase was not given, which selects both phases and reports the text
  // "all".
  struct {
    const char* option;
    const char* text;
    bool phase1, phase2;
  } cases[] = {{nullptr, "all", true, true}, {"all", "all", true, true}, {"1", "1", true, false},
               {"2", "2", false, true}};
  for (const auto& c : cases) {
    std::optional<driver::PhaseSelection> selection = driver::select_phases(c.option);
    // This has to be a fatal assertion because the lines below dereference the optional.
    ASSERT_TRUE(selection) << c.text;
    EXPECT_STREQ(selection->text, c.text);
    EXPECT_EQ(selection->phase1, c.phase1) << c.text;
    EXPECT_EQ(selection->phase2, c.phase2) << c.text;
  }
  // "12" and " 1" show that the text must match as a whole: a valid beginning is not enough and
  // blanks are not trimmed. The empty text is refused too, unlike the null of an option that was
  // not given.
  for (const char* other : {"12", "", "ALL", "3", " 1"}) EXPECT_FALSE(driver::select_phases(other)) << other;
}

TEST_F(KestavoRun, RebuildIncludesTranslatesCompleteIncludesAgain) {
  write_file(dir / "project.kpj", R"({"source_dir": "./src", "includes": ["./lib"]})");
  write_file(dir / "lib" / "mathx.py", "import t\n\ndef triple(x: t.CInt) -> t.CInt:\n    return x * 3\n");
  write_file(dir / "src" / "main.py", "import t\nimport mathx\n\ndef main() -> t.CInt:\n    return mathx.triple(1)\n");
  Outcome first = run_kestavo(dir, {"--phase", "1"});
  EXPECT_NE(first.out.find("[Phase1] 完成: 翻译=1 跳过=0 失败=0\n[phase] Phase1 完成，退出\n"), std::string::npos)
      << first.out;
  Outcome again = run_kestavo(dir, {"--phase", "1"});
  // An include that is already complete counts neither as translated nor as skipped, so all three
  // numbers are 0. This second run must come before the rebuild: it shows that the later
  // translation is due to the option and not to a stale or missing result.
  EXPECT_NE(again.out.find("[Phase1] 完成: 翻译=0 跳过=0 失败=0\n"), std::string::npos) << again.out;
  Outcome rebuilt = run_kestavo(dir, {"--phase", "1", "--rebuild-includes"});
  EXPECT_NE(rebuilt.out.find("[Phase1] 重新翻译 (--rebuild-includes): mathx.py"), std::string::npos) << rebuilt.out;
  EXPECT_NE(rebuilt.out.find("[Phase1] 完成: 翻译=1 跳过=0 失败=0\n"), std::string::npos) << rebuilt.out;
  EXPECT_EQ(rebuilt.status, 0);
}

}  // namespace
