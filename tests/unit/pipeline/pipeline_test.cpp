// The pipeline with real and stand-in tools: a module built and run from
// directories whose names hold spaces and shell characters, the failure
// reports of the IR compiler and the linker, and the prebuilt object list.

#include "pipeline/pipeline.hpp"
#include "pipeline/compile_jobs.hpp"
#include "pipeline/run_program.hpp"

#include "pipeline/cache_paths.hpp"
#include "pipeline/llc_locate.hpp"
#include "scratch_dir.hpp"
#include "support/host.hpp"
#include "support/mem.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

#include <unistd.h>

namespace {

const std::string Id = "3fa0c1d2e3f40516";

class Pipeline : public build_test::SlicedScratchDir<1> {};

// A stand-in IR compiler's script (run as `sh -c SCRIPT sh FLAGS... -o OBJ
// LL`): writes the object named after "-o".
const std::string kWriteObject = "while [ $1 != -o ]; do shift; done; echo obj > $2";

TEST(LlvmVersion, ParsedFromVersionOutput) {
  EXPECT_EQ(pipeline::parse_llvm_major("LLVM (http://llvm.org/):\n  LLVM version 19.1.7\n  Optimized build.\n"), 19);
  EXPECT_EQ(pipeline::parse_llvm_major("Ubuntu LLVM version 14.0.0\n"), 14);
  EXPECT_EQ(pipeline::parse_llvm_major("llc: unknown\n"), 0);
}

TEST(LlvmVersion, ConfiguredCompilerIsUsedAsItIs) {
  EXPECT_EQ(pipeline::ir_compiler_command("llc"), "llc");
  EXPECT_EQ(pipeline::ir_compiler_command("/opt/x/my llc"), "/opt/x/my llc");
}

TEST(LlvmVersion, BuiltinCompilerResolvesToLlvm17OrNewer) {
  support::InitLib();
  std::optional<std::string> llc = pipeline::ir_compiler_command(nullptr);
  if (!llc) GTEST_SKIP() << "no LLVM 17+ llc on this host";
  support::CompletedProcess* version = support::run({*llc, "--version"}, true);
  ASSERT_TRUE(version && version->stdout_text);
  EXPECT_GE(pipeline::parse_llvm_major(version->stdout_text), pipeline::kMinLlvmMajor);
}

TEST_F(Pipeline, BuildsAndRunsFromPathsWithSpacesAndShellCharacters) {
  std::optional<std::string> llc = pipeline::ir_compiler_command(nullptr);
  if (!llc) GTEST_SKIP() << "no LLVM 17+ llc on this host";
  const support::TargetDefaults& host = support::host_defaults();
  std::string temp = path("my temp"), output = path("out dir;touch pwned");
  pipeline::BuildSettings settings{temp.c_str(),    output.c_str(),      llc->c_str(), host.compiler_flags,
                                host.linker_cmd, host.linker_flags, "unused",     nullptr};
  std::string ir = support::format("target triple = \"%s\"\n\ndefine i32 @main() {\nentry:\n  ret i32 3\n}\n",
                                   host.target_triple);
  testing::internal::CaptureStdout();
  pipeline::BuildResult result = pipeline::run_pipeline(ir, Id, settings, "hello world");
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(result.success) << out;
  EXPECT_EQ(result.message, nullptr);
  EXPECT_EQ(read("my temp/3f/" + Id + ".ll"), ir);
  EXPECT_TRUE(exists("out dir;touch pwned/3f/" + Id + ".obj"));
  EXPECT_FALSE(exists("pwned"));
  support::CompletedProcess* run = support::run({path("out dir;touch pwned/hello world")}, true);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->returncode, 3);
}

TEST_F(Pipeline, AMissingIrCompilerIsReportedWithTheModuleAndTheCommandRun) {
  std::string ll = path("m.ll");
  write("m.ll", "");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pipeline::compile_ll_to_obj(ll, path("out"), Id, "kestavo-no-such-llc", "-filetype=obj"));
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "[FATAL][LLC] 编译失败 (module=" + Id + ", cmd=kestavo-no-such-llc -filetype=obj -o " + path("out") +
                     "/3f/" + Id + ".obj " + ll + ")\n" +
                     "[LLC] 原因: 未找到程序 kestavo-no-such-llc (No such file or directory)\n");
}

TEST_F(Pipeline, AFailingIrCompilerShowsItsOutput) {
  testing::internal::CaptureStdout();
  bool ok = pipeline::compile_module_to_obj("x", path("t"), path("o"), Id, "sh", "-c \"echo bad IR; exit 2\" sh");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(ok);
  EXPECT_NE(out.find("[FATAL][LLC] 编译失败 (module=" + Id + ", cmd=sh -c echo bad IR; exit 2 sh -o "),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("[LLC] 原因: 返回码 2\n[LLC] 输出:\nbad IR\n\n[compile] llc 编译失败: " + Id + "\n"),
            std::string::npos)
      << out;

  // Output captured but empty still gets its lines; bytes after a NUL are kept.
  const std::pair<const char*, std::string> outputs[] = {{"exit 2", ""}, {"printf 'a\\000b'; exit 2", std::string("a\0b", 3)}};
  for (const auto& [script, text] : outputs) {
    testing::internal::CaptureStdout();
    ok = pipeline::compile_ll_to_obj(path("m.ll"), path("o"), Id, "sh", std::string("-c \"") + script + "\" sh");
    out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_EQ(out.substr(out.find(")\n") + 2), "[LLC] 原因: 返回码 2\n[LLC] 输出:\n" + text + "\n") << script;
  }
}

// A tool that prints more than the capture keeps: the first mebibyte is
// shown and the rest counted, and the build ends with its message.
TEST_F(Pipeline, AnEndlessFailureOutputIsShownCut) {
  testing::internal::CaptureStdout();
  bool ok = pipeline::compile_ll_to_obj(path("m.ll"), path("o"), Id, "sh",
                                        "-c \"head -c 70000000 /dev/zero | tr '\\000' x; exit 2\" sh");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(ok);
  std::string kept(support::kCaptureLimit, 'x');
  EXPECT_EQ(out.substr(out.find(")\n") + 2), "[LLC] 原因: 返回码 2\n[LLC] 输出:\n" + kept + "\n... " +
                                                  std::to_string(70000000 - support::kCaptureLimit) +
                                                  " more bytes\n");
}

TEST_F(Pipeline, AnObjectIsRebuiltOnlyWhenItsIrOrCommandsChange) {
  // A stand-in IR compiler that counts its runs and writes the object.
  const std::string counter = path("runs");
  const std::string flags = "-c \"echo run >> '" + counter + "'; " + kWriteObject + "\" sh";
  auto compile = [&](std::string_view ir, const std::string& extra_flags, const char* optimizer, bool& reused) {
    return pipeline::compile_module_to_obj(ir, path("t"), path("o"), Id, "sh", flags + extra_flags, optimizer,
                                           &reused);
  };
  auto runs = [&] {
    std::string lines = read("runs");
    return std::count(lines.begin(), lines.end(), '\n');
  };
  bool reused = true;
  ASSERT_TRUE(compile("ir one", "", nullptr, reused));
  EXPECT_FALSE(reused);
  EXPECT_EQ(runs(), 1);
  ASSERT_TRUE(compile("ir one", "", nullptr, reused));
  EXPECT_TRUE(reused) << "same IR, same command: the object stands";
  EXPECT_EQ(runs(), 1);
  ASSERT_TRUE(compile("ir two", "", nullptr, reused));
  EXPECT_FALSE(reused) << "new IR";
  ASSERT_TRUE(compile("ir two", " -O2", nullptr, reused));
  EXPECT_FALSE(reused) << "new flags";
  ASSERT_TRUE(compile("ir two", " -O2", "true", reused));
  EXPECT_FALSE(reused) << "an optimizer now runs first";
  EXPECT_EQ(runs(), 4);
  // A missing object is built again whatever its key says.
  std::remove(path("o/3f/" + Id + ".obj").c_str());
  ASSERT_TRUE(compile("ir two", " -O2", "true", reused));
  EXPECT_FALSE(reused);
  EXPECT_EQ(runs(), 5);
  // A failed compile leaves no key behind to vouch for the old object.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pipeline::compile_module_to_obj("ir three", path("t"), path("o"), Id, "false", "", nullptr, &reused));
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(exists("o/3f/" + Id + ".objkey"));
}

// A compile job whose IR compiler is a shell script.
pipeline::CompileJob script_job(const std::string& id, const std::string& script) {
  pipeline::CompileJob job;
  job.identity = id;
  job.steps = {{"sh", "-c", script}};
  return job;
}

TEST_F(Pipeline, CompileJobsRunTogetherAndReportInJobOrder) {
  // Each job waits until both have started: only two at once can finish.
  const std::string rendezvous = "touch '" + path("started") + "'.$$; i=0; while [ $(ls '" + root +
                                 "' | grep -c started) -lt 2 ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done; "
                                 "[ $i -lt 200 ]";
  std::vector<pipeline::CompileJob> jobs = {script_job("a", rendezvous), script_job("b", rendezvous)};
  std::vector<pipeline::CompileOutcome> outcomes = pipeline::run_compile_jobs(jobs, 2);
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_TRUE(outcomes[0].ok);
  EXPECT_TRUE(outcomes[1].ok);

  // After a failure no further job starts; the outcomes stay in job order.
  jobs = {script_job("ok", "true"), script_job("bad", "echo broken; exit 3"), script_job("late", "touch '" +
                                                                                                  path("late") + "'")};
  outcomes = pipeline::run_compile_jobs(jobs, 1);
  EXPECT_TRUE(outcomes[0].ok);
  EXPECT_FALSE(outcomes[1].ok);
  EXPECT_EQ(outcomes[1].failed_step, jobs[1].steps[0]);
  ASSERT_NE(outcomes[1].result, nullptr);
  EXPECT_EQ(outcomes[1].result->returncode, 3);
  EXPECT_TRUE(outcomes[2].skipped);
  EXPECT_FALSE(exists("late"));
  testing::internal::CaptureStdout();
  pipeline::report_compile_failure(jobs[1], outcomes[1]);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[FATAL][LLC] 编译失败 (module=bad, cmd=sh -c echo broken; exit 3)\n[LLC] 原因: 返回码 3\n"
            "[LLC] 输出:\nbroken\n\n");
}

// A job's key is written by its worker as soon as its object is built: a
// key that cannot be written fails the job there and then, so that, like a
// failed compile, it stops the jobs of later places.
TEST_F(Pipeline, AKeyThatCannotBeWrittenFailsItsJobAtOnce) {
  write("in.ll", "ir");
  write("blocked", "a file where the key's directory would be");
  pipeline::CompileJob job = pipeline::plan_tool_job("keyed", path("in.ll"), path("out.obj"),
                                                     path("blocked/out.objkey"), {{"cp", path("in.ll"), path("out.obj")}});
  testing::internal::CaptureStdout();
  pipeline::CompileQueue queue(1);
  queue.submit(0, job);
  queue.submit(1, script_job("late", "touch '" + path("late") + "'"));
  std::vector<pipeline::CompileOutcome> outcomes = queue.finish();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_FALSE(outcomes[0].ok);
  // Told in its place with the outcome, not printed by the worker.
  EXPECT_EQ(outcomes[0].problem.rfind("目标文件键写入失败: " + path("blocked/out.objkey") + " (", 0), 0u)
      << outcomes[0].problem;
  EXPECT_TRUE(outcomes[1].skipped);
  EXPECT_FALSE(exists("late"));
}

// A job's record runs once its object stands: after the worker built it, or
// at submit when it is current. What the record could not write comes back
// with the outcome; the object itself stays good.
TEST_F(Pipeline, AJobsRecordRunsOnceItsObjectStands) {
  write("in.ll", "ir");
  auto job = [&](const std::string& name, std::optional<std::string> failure) {
    pipeline::CompileJob planned = pipeline::plan_tool_job(name, path("in.ll"), path(name + ".obj"),
                                                           path(name + ".objkey"),
                                                           {{"cp", path("in.ll"), path(name + ".obj")}});
    planned.record = [this, name, failure] {
      write(name + ".recorded", "");
      return failure;
    };
    return planned;
  };
  pipeline::CompileQueue queue(1);
  queue.submit(0, job("kept", std::nullopt));
  queue.submit(1, job("lost", "lost.key (No space left on device)"));
  std::vector<pipeline::CompileOutcome> outcomes = queue.finish();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_TRUE(outcomes[0].ok);
  EXPECT_EQ(outcomes[0].record_failure, "");
  EXPECT_TRUE(outcomes[1].ok);
  EXPECT_EQ(outcomes[1].record_failure, "lost.key (No space left on device)");
  EXPECT_TRUE(exists("kept.recorded"));

  std::remove(path("kept.recorded").c_str());
  pipeline::CompileQueue again(1);
  again.submit(0, job("kept", std::nullopt));
  EXPECT_TRUE(exists("kept.recorded")) << "a current job records at submit";
  outcomes = again.finish();
  EXPECT_TRUE(outcomes[0].reused);
}

// Jobs submitted out of their places' order: a failure stops only the jobs
// of later places, so every job placed before it runs, as it would with one
// job in place order. One worker starts them in the order submitted.
TEST_F(Pipeline, AQueuedFailureStopsOnlyLaterPlaces) {
  pipeline::CompileQueue queue(1);
  queue.submit(1, script_job("bad", "exit 3"));
  queue.submit(2, script_job("late", "touch '" + path("late") + "'"));
  queue.submit(0, script_job("early", "touch '" + path("early") + "'"));
  std::vector<pipeline::CompileOutcome> outcomes = queue.finish();
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_TRUE(outcomes[0].ok);
  EXPECT_TRUE(exists("early"));
  EXPECT_FALSE(outcomes[1].ok);
  EXPECT_FALSE(outcomes[1].skipped);
  EXPECT_TRUE(outcomes[2].skipped);
  EXPECT_FALSE(exists("late"));

  // A queue given up starts nothing more.
  {
    pipeline::CompileQueue abandoned(1);
    abandoned.submit(0, script_job("slow", "sleep 0.3"));
    abandoned.submit(1, script_job("never", "touch '" + path("never") + "'"));
  }
  EXPECT_FALSE(exists("never"));
}

TEST_F(Pipeline, AFailingLinkPrintsTheFullCommand) {
  testing::internal::CaptureStdout();
  bool ok = pipeline::link_obj_to_exe(path("o"), Id, "false", "-lm -Wl,--x", "app", std::nullopt);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(ok);
  EXPECT_EQ(out, "[link] 链接失败，返回码: 1\n[link] 命令: false " + path("o") + "/3f/" + Id + ".obj -o " +
                     path("o") + "/app -lm -Wl,--x\n[link] 链接器输出:\n\n");

  testing::internal::CaptureStdout();
  ok = pipeline::link_objs_to_exe({"a.obj", "b.obj"}, "sh -c \"echo nope >&2; exit 4\" sh", "", path("o/app"),
                               std::nullopt);
  out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(ok);
  EXPECT_EQ(out, "[link] 链接失败，返回码: 4\n[link] 命令: sh -c echo nope >&2; exit 4 sh a.obj b.obj -o " +
                     path("o/app") + "\n[link] 链接器输出:\nnope\n\n");
  EXPECT_FALSE(pipeline::link_objs_to_exe({}, "true", "", path("o/app"), std::nullopt));

  // A linker killed by a signal reports minus the signal number.
  testing::internal::CaptureStdout();
  ok = pipeline::link_objs_to_exe({"a.obj"}, "sh -c \"kill -9 $$\" sh", "", path("o/app"), std::nullopt);
  out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(ok);
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "[link] 链接失败，返回码: -9\n");
}

TEST_F(Pipeline, PrebuiltObjectsAreTheTopLevelObjFilesInNameOrder) {
  write("pre/b.obj", "");
  write("pre/a.obj", "");
  write("pre/c.o", "");
  write("pre/sub/d.obj", "");
  EXPECT_EQ(pipeline::collect_obj_files(path("pre")),
            (std::vector<std::string>{path("pre/a.obj"), path("pre/b.obj")}));
  EXPECT_TRUE(pipeline::collect_obj_files(path("missing")).empty());

  // "echo" as the linker shows the arguments it was given.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(pipeline::link_obj_to_exe(path("o"), Id, "true", "", "app", path("pre")));
  EXPECT_TRUE(pipeline::link_obj_to_exe(path("o"), Id, "true", "", "app", path("pre/sub/none")));
  std::string out = testing::internal::GetCapturedStdout();
  size_t list_length = path("pre/a.obj").size() * 2 + 1;
  EXPECT_EQ(out, "[link] 附加 " + std::to_string(list_length) + " 字节的 includes.binary .obj 文件\n" +
                     "[link] 警告: includes.binary 无 .obj 文件: " + path("pre/sub/none") + "\n");
}

TEST_F(Pipeline, FailuresNameTheirStep) {
  const support::TargetDefaults& host = support::host_defaults();
  std::string temp = path("t"), output = path("o");
  pipeline::BuildSettings settings{temp.c_str(),    output.c_str(),      "kestavo-no-such-llc", host.compiler_flags,
                                host.linker_cmd, host.linker_flags, "app",                 nullptr};
  testing::internal::CaptureStdout();
  pipeline::BuildResult result = pipeline::run_pipeline("x", Id, settings, "app");
  // An IR compiler that succeeds without writing the object fails the
  // compile, not the link that would find no object.
  settings.compiler_cmd = "true";
  pipeline::BuildResult no_object = pipeline::run_pipeline("x", Id, settings, "app");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(exists("o/3f/" + Id + ".objkey"));
  std::string compiler = "sh -c \"" + kWriteObject + "\" sh";
  settings.compiler_cmd = compiler.c_str();
  settings.linker_cmd = "false";
  testing::internal::CaptureStdout();
  pipeline::BuildResult link = pipeline::run_pipeline("x", Id, settings, "app");
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(result.success);
  EXPECT_STREQ(result.message, "llc 编译失败");
  EXPECT_FALSE(no_object.success);
  EXPECT_STREQ(no_object.message, "llc 编译失败");
  EXPECT_NE(out.find("[LLC] 原因: true 返回 0，但没有写出目标文件 " + output + "/3f/" + Id + ".obj\n"), std::string::npos)
      << out;
  EXPECT_FALSE(link.success);
  EXPECT_STREQ(link.message, "链接失败");
}

// The object's name is made fresh before the IR compiler runs: a symbolic
// link planted there is replaced, and what it points to stays untouched.
TEST_F(Pipeline, TheIrCompilerNeverWritesThroughAPlantedLink) {
  write("victim", "precious\n");
  write("m.ll", "x");
  pipeline::build_sliced_path(path("o"), Id, "obj");  // creates o/3f
  ASSERT_EQ(::symlink(path("victim").c_str(), path("o/3f/" + Id + ".obj").c_str()), 0);
  std::string compiler = "sh -c \"" + kWriteObject + "\" sh";
  EXPECT_TRUE(pipeline::compile_ll_to_obj(path("m.ll"), path("o"), Id, compiler, ""));
  EXPECT_EQ(read("victim"), "precious\n");
  EXPECT_EQ(read("o/3f/" + Id + ".obj"), "obj\n");
}

TEST(IrForTarget, OnlyTheWindowsTargetRoutesThePrintfFamily) {
  const std::string ir = "declare i32 @printf(i8*, ...)\ndeclare i32 @snprintf(i8*, i64, i8*, ...)\ndeclare i32 @puts(i8*)\n";
  EXPECT_EQ(pipeline::ir_for_target(ir, support::kLinuxTarget), ir);
  EXPECT_EQ(pipeline::ir_for_target(ir, support::kWindowsTarget),
            "declare i32 @__mingw_printf(i8*, ...)\ndeclare i32 @__mingw_snprintf(i8*, i64, i8*, ...)\n"
            "declare i32 @puts(i8*)\n");
}

}  // namespace

namespace {

TEST(RunBuiltProgram, ACrossExecutableWithoutItsRunnerSaysWhatIsMissing) {
  const char* saved = std::getenv("PATH");
  std::string path = saved ? saved : "";
  ::setenv("PATH", "/kestavo-no-such-dir", 1);
  testing::internal::CaptureStdout();
  bool started = pipeline::run_built_program("./hello.exe", support::kWindowsTarget);
  std::string out = testing::internal::GetCapturedStdout();
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(started);
  EXPECT_EQ(out, "[run] 执行: wine ./hello.exe\n[run] 运行 x86_64-pc-windows-msvc 程序需要 wine，但在 PATH 上找不到它"
                 "（Debian 上请安装 \"wine\" 软件包）\n");
}

}  // namespace
