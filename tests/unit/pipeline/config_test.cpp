// The project configuration: what each key of a project file sets, the
// defaults of a successful load, damaged files that must fail to load and
// leave everything as it was, and the resolution of "./" and "../" paths.

#include "pipeline/config.hpp"

#include <string>

#include "scratch_dir.hpp"
#include "support/host.hpp"
#include "support/mem.hpp"

namespace {

// The configuration is one state shared by the whole process. It is reset before and after each
// test, so that values loaded by one test do not reach the next.
class ProjectConfig : public build_test::ScratchDir {
protected:
  void SetUp() override {
    support::InitLib();
    pipeline::reset_config();
    ScratchDir::SetUp();
  }
  void TearDown() override {
    pipeline::reset_config();
    ScratchDir::TearDown();
  }

  // Writes `text` as a project file and loads it: the load's result.
  int32_t load(const std::string& text, const char* name = "project.kpj") {
    // The result is 0 for success and 1 for failure. The configuration is not reset here, so
    // several loads within one test act on each other's values. The tests that need a fresh start
    // call reset_config themselves.
    write(name, text);
    return pipeline::Load_project_config(path(name).c_str());
  }
};

// A null expectation means that the value must be unset. The pointer itself is checked, so an
// empty string would fail.
void expect_str(const char* actual, const char* expected, const char* what) {
  if (expected)
    EXPECT_STREQ(actual, expected) << what;
  else
    EXPECT_EQ(actual, nullptr) << what << " = " << actual;
}

// Every value of the settings, null ones included.
void expect_settings(const pipeline::BuildSettings& actual, const pipeline::BuildSettings& expected) {
  // The fields are compared through member pointers so that a failure names the field concerned. A
  // field added to BuildSettings is compared only once it is listed here. The callers pass their
  // expected values as plain initializer lists, which rely on the order of the members in that
  // struct.
  const std::pair<const char*, const char* pipeline::BuildSettings::*> kFields[] = {
      {"temp_dir", &pipeline::BuildSettings::temp_dir},
      {"output_dir", &pipeline::BuildSettings::output_dir},
      {"compiler_cmd", &pipeline::BuildSettings::compiler_cmd},
      {"compiler_flags", &pipeline::BuildSettings::compiler_flags},
      {"linker_cmd", &pipeline::BuildSettings::linker_cmd},
      {"linker_flags", &pipeline::BuildSettings::linker_flags},
      {"output_name", &pipeline::BuildSettings::output_name},
      {"includes_binary_dir", &pipeline::BuildSettings::includes_binary_dir},
  };
  for (const auto& [name, field] : kFields) expect_str(actual.*field, expected.*field, name);
}

TEST_F(ProjectConfig, NothingIsSetBeforeALoad) {
  EXPECT_EQ(pipeline::project_config().source_dir, nullptr);
  EXPECT_EQ(pipeline::project_config().temp_dir, nullptr);
  // Without a load the level is 0. A successful load that does not mention it sets 1, as the next
  // test shows.
  EXPECT_EQ(pipeline::project_config().slice_level, 0);
  EXPECT_EQ(pipeline::get_includes_binary_dir(), nullptr);
}

TEST_F(ProjectConfig, SourceDirOnlyInTheCurrentDirectory) {
  // Loading stores paths as they are written in the file and fills in defaults. Rewriting them
  // relative to the project's directory is left to resolve_paths, so both stages are checked.
  ASSERT_EQ(load(R"({"source_dir": "./src"})"), 0);
  EXPECT_STREQ(pipeline::project_config().build_dir, "./.kso_build");
  EXPECT_EQ(pipeline::project_config().temp_dir, nullptr);  // derived only by resolve_paths
  EXPECT_EQ(pipeline::project_config().slice_level, 1);
  EXPECT_EQ(pipeline::project_config().strict_mode, 1);
  // An empty directory stands for the current one. The leading ./ is then dropped and nothing is
  // put in its place, so ./src becomes src.
  ASSERT_EQ(pipeline::resolve_paths(""), 0);
  EXPECT_STREQ(pipeline::project_config().source_dir, "src");
  EXPECT_STREQ(pipeline::project_config().build_dir, ".kso_build");
  EXPECT_STREQ(pipeline::project_config().temp_dir, ".kso_build/temp");
  EXPECT_STREQ(pipeline::project_config().output_dir, ".kso_build/output");
  for (const char* value : {pipeline::project_config().project_name, pipeline::project_config().project_version, pipeline::project_config().compiler_cmd, pipeline::project_config().compiler_flags,
                            pipeline::project_config().linker_cmd, pipeline::project_config().linker_flags, pipeline::project_config().linker_output, pipeline::project_config().target_triple,
                            pipeline::project_config().target_data_layout, pipeline::project_config().includes_dir})
    EXPECT_EQ(value, nullptr);
}

TEST_F(ProjectConfig, SourceDirOnlyInTheParentDirectory) {
  ASSERT_EQ(load(R"({"source_dir": "./src"})"), 0);
  // The leading ./ is replaced by the directory and a slash: ./src becomes ../src. The default
  // build directory is moved in the same way, and the temp and output directories are derived from
  // the moved path.
  ASSERT_EQ(pipeline::resolve_paths(".."), 0);
  EXPECT_STREQ(pipeline::project_config().source_dir, "../src");
  EXPECT_STREQ(pipeline::project_config().temp_dir, "../.kso_build/temp");
  EXPECT_STREQ(pipeline::project_config().output_dir, "../.kso_build/output");
}

TEST_F(ProjectConfig, EveryKey) {
  // Flags that are not strings (7, null and the object) are skipped, and the rest are joined with
  // single spaces. Of the includes just the first entry is kept. The unknown key does not make the
  // load fail.
  ASSERT_EQ(load(R"({
    "source_dir": "../app", "build_dir": "out", "name": "demo", "version": "1.2",
    "compiler": {"cmd": "llc-19", "flags": ["-O2", 7, "-filetype=obj", null, {"x": 1}]},
    "linker": {"cmd": "clang++-19", "output": "demo", "flags": ["-lm"]},
    "target": {"triple": "x86_64-pc-windows-msvc", "datalayout": "e-m:w"},
    "options": {"slice_level": 2, "strict_mode": false},
    "includes": ["./lib", "./more"],
    "unknown": [1, 2, 3]
  })"),
            0);
  EXPECT_STREQ(pipeline::project_config().source_dir, "../app");
  EXPECT_STREQ(pipeline::project_config().build_dir, "out");
  EXPECT_STREQ(pipeline::project_config().project_name, "demo");
  EXPECT_STREQ(pipeline::project_config().project_version, "1.2");
  EXPECT_STREQ(pipeline::project_config().compiler_cmd, "llc-19");
  EXPECT_STREQ(pipeline::project_config().compiler_flags, "-O2 -filetype=obj");
  EXPECT_STREQ(pipeline::project_config().linker_cmd, "clang++-19");
  EXPECT_STREQ(pipeline::project_config().linker_output, "demo");
  EXPECT_STREQ(pipeline::project_config().linker_flags, "-lm");
  EXPECT_STREQ(pipeline::project_config().target_triple, "x86_64-pc-windows-msvc");
  EXPECT_STREQ(pipeline::project_config().target_data_layout, "e-m:w");
  EXPECT_EQ(pipeline::project_config().slice_level, 2);
  EXPECT_EQ(pipeline::project_config().strict_mode, 0);
  EXPECT_STREQ(pipeline::project_config().includes_dir, "./lib");
  // The name is formed by appending .binary to the includes directory in its present form. Before
  // resolve_paths that is still ./lib.
  char* binary = pipeline::get_includes_binary_dir();
  EXPECT_STREQ(binary, "./lib.binary");

  ASSERT_EQ(pipeline::resolve_paths("proj"), 0);
  // The paths are joined as text: the .. stays in place and is not folded with proj.
  EXPECT_STREQ(pipeline::project_config().source_dir, "proj/../app");
  EXPECT_STREQ(pipeline::project_config().build_dir, "out");  // a bare relative name stays relative to the current directory
  EXPECT_STREQ(pipeline::project_config().temp_dir, "out/temp");
  EXPECT_STREQ(pipeline::project_config().includes_dir, "proj/lib");
}

// One project file and the values expected after loading it. A null string means that the setting
// must be unset.
struct KeyCase {
  const char* text;
  const char* build_dir;
  const char* compiler_flags;
  const char* includes;
  int32_t slice_level;
  int32_t strict_mode;
};

// Values of the wrong type read as absent.
TEST_F(ProjectConfig, WrongTypesFallBack) {
  // A level of 0 is a real value and must not be mistaken for an absent one, whereas 2.0 and "2"
  // are not integers and give the default of 1. In the same way strict_mode takes a boolean, so
  // the number 0 does not switch it off. A flag list without a single string gives null, not an
  // empty string. If the first include is not a string, the second is not tried in its place.
  const KeyCase cases[] = {
      {R"({"build_dir": 5})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"build_dir": null, "compiler": {"flags": []}})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"compiler": {"flags": [1, 2]}})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"compiler": {"flags": "-O2"}})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"options": {"slice_level": 2.0}})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"options": {"slice_level": "2", "strict_mode": 0}})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"options": {"slice_level": 0, "strict_mode": true}})", "./.kso_build", nullptr, nullptr, 0, 1},
      {R"({"options": [2]})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"includes": [3, "./lib"]})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"includes": "./lib"})", "./.kso_build", nullptr, nullptr, 1, 1},
      {R"({"includes": []})", "./.kso_build", nullptr, nullptr, 1, 1},
      // The same key twice: the first counts.
      {R"({"build_dir": "a", "build_dir": "b"})", "a", nullptr, nullptr, 1, 1},
      // Lenient JSON: a trailing comma, and text after the object.
      {R"({"includes": ["./i",],} trailing)", "./.kso_build", nullptr, "./i", 1, 1},
  };
  for (const KeyCase& c : cases) {
    // A section that is absent keeps its earlier values, so without this reset the flags or
    // includes of one case could show up in the next.
    pipeline::reset_config();
    ASSERT_EQ(load(c.text), 0) << c.text;
    expect_str(pipeline::project_config().build_dir, c.build_dir, c.text);
    expect_str(pipeline::project_config().compiler_flags, c.compiler_flags, c.text);
    expect_str(pipeline::project_config().includes_dir, c.includes, c.text);
    EXPECT_EQ(pipeline::project_config().slice_level, c.slice_level) << c.text;
    EXPECT_EQ(pipeline::project_config().strict_mode, c.strict_mode) << c.text;
  }
}

// The tool time limit: seconds from 0 (none) to a day; anything else is
// ignored with a warning and the default stays.
TEST_F(ProjectConfig, ToolTimeoutIsSecondsInRange) {
  // The last three values are present but unusable: below the range, one second above 86400, and a
  // string instead of a number. Zero is valid, so it must be kept apart from an absent key.
  const std::pair<const char*, int32_t> cases[] = {
      {R"({})", pipeline::kDefaultToolTimeout},
      {R"({"options": {"tool_timeout": 5}})", 5},
      {R"({"options": {"tool_timeout": 0}})", 0},
      {R"({"options": {"tool_timeout": -1}})", pipeline::kDefaultToolTimeout},
      {R"({"options": {"tool_timeout": 86401}})", pipeline::kDefaultToolTimeout},
      {R"({"options": {"tool_timeout": "5"}})", pipeline::kDefaultToolTimeout},
  };
  for (const auto& [text, expected] : cases) {
    pipeline::reset_config();
    testing::internal::CaptureStdout();
    ASSERT_EQ(load(text), 0) << text;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(pipeline::project_config().tool_timeout, expected) << text;
    // A warning is expected exactly when a value was given and then ignored. The value -1 leaves
    // the default and must print the option's name, while 5 is taken over silently. The empty
    // object also ends at the default, but it has nothing to warn about.
    EXPECT_EQ(out.find("options.tool_timeout") != std::string::npos,
              expected == pipeline::kDefaultToolTimeout && std::string_view(text) != "{}")
        << text;
  }
  // The text form returns an empty optional for bad input, because 0 already means no limit. The
  // whole text has to be a number, so 1s is refused and not read as 1.
  EXPECT_EQ(pipeline::parse_tool_timeout("0"), 0);
  EXPECT_EQ(pipeline::parse_tool_timeout("86400"), 86400);
  EXPECT_EQ(pipeline::parse_tool_timeout("86401"), std::nullopt);
  EXPECT_EQ(pipeline::parse_tool_timeout("1s"), std::nullopt);
  EXPECT_EQ(pipeline::parse_tool_timeout(""), std::nullopt);
}

// The cache path builders support five directory levels; deeper or negative
// levels are brought into range instead of reading past the identity.
TEST_F(ProjectConfig, SliceLevelIsKeptInRange) {
  // Unlike the tool time limit, a level out of range is moved to the nearest bound and does not
  // fall back to the default: 9 goes to the maximum and -3 to 0. The value 99999999999 does not
  // fit in 32 bits, so it has to be limited before it is narrowed.
  const std::pair<const char*, int32_t> cases[] = {
      {R"({"options": {"slice_level": 5}})", 5},
      {R"({"options": {"slice_level": 9}})", pipeline::kMaxSliceLevel},
      {R"({"options": {"slice_level": 99999999999}})", pipeline::kMaxSliceLevel},
      {R"({"options": {"slice_level": -3}})", 0},
  };
  for (const auto& [text, expected] : cases) {
    // No reset is needed between these cases, since each file has an options section that sets the
    // level anew.
    ASSERT_EQ(load(text), 0) << text;
    EXPECT_EQ(pipeline::project_config().slice_level, expected) << text;
  }
}

TEST_F(ProjectConfig, SectionsThatAreAbsentKeepTheirValues) {
  ASSERT_EQ(load(R"({"compiler": {"cmd": "llc-19", "flags": ["-O1"]}, "linker": {"cmd": "ld", "output": "x"},
                    "target": {"triple": "t"}, "includes": ["./lib"]})"),
            0);
  // The compiler entry is a number and not an object, so it counts as an absent section and the
  // earlier command and flags stay.
  ASSERT_EQ(load(R"({"compiler": 1, "source_dir": "s"})", "second.kpj"), 0);
  EXPECT_STREQ(pipeline::project_config().compiler_cmd, "llc-19");
  EXPECT_STREQ(pipeline::project_config().compiler_flags, "-O1");
  EXPECT_STREQ(pipeline::project_config().linker_cmd, "ld");
  EXPECT_STREQ(pipeline::project_config().target_triple, "t");
  EXPECT_STREQ(pipeline::project_config().includes_dir, "./lib");
  EXPECT_STREQ(pipeline::project_config().source_dir, "s");
  // A present section sets each of its values, absent ones to null.
  ASSERT_EQ(load(R"({"linker": {"flags": ["-lm", "-lpthread"]}})", "third.kpj"), 0);
  // The linker section is present this time, so the command and output from the first file are
  // cleared although this one does not mention them.
  EXPECT_EQ(pipeline::project_config().linker_cmd, nullptr);
  EXPECT_EQ(pipeline::project_config().linker_output, nullptr);
  EXPECT_STREQ(pipeline::project_config().linker_flags, "-lm -lpthread");
  // Keys outside the sections behave differently: source_dir is missing from the third file and
  // becomes null, so the s from the second load is gone.
  EXPECT_EQ(pipeline::project_config().source_dir, nullptr);
}

TEST_F(ProjectConfig, AFileLargerThanEightKilobytesIsReadWhole) {
  // The padding stands before source_dir, so a read that stopped at a fixed buffer size would not
  // reach that key.
  std::string padding(20000, 'x');
  ASSERT_EQ(load("{\"name\": \"" + padding + "\", \"source_dir\": \"./late\"}"), 0);
  EXPECT_STREQ(pipeline::project_config().source_dir, "./late");
  EXPECT_EQ(std::string(pipeline::project_config().project_name).size(), padding.size());
}

TEST_F(ProjectConfig, DamagedFilesFailAndChangeNothing) {
  ASSERT_EQ(load(R"({"source_dir": "./src", "options": {"slice_level": 3}})", "good.kpj"), 0);
  // The pointer is kept, not a copy of the text. The checks below compare addresses, so a failed
  // load may not even replace the string with an equal one.
  const char* source_dir = pipeline::project_config().source_dir;
  // The cases are valid JSON that is not an object, blank files, objects cut short, an escaped
  // quote that leaves its string open, binary content and nesting 50000 levels deep. Text after
  // the object is accepted elsewhere, but a zero byte is not. That string needs its explicit
  // length of 27 (25 for the object and two more), or it would end at the zero byte and be a valid
  // file. The literal \x7f is split from ELF because E would otherwise be read as another
  // hexadecimal digit.
  const std::string damaged[] = {
      R"(["./other"])",
      R"("just a string")",
      "",
      "   \n",
      R"({"source_dir": "./other", "build_dir": "./b)",
      R"({"source_dir": "./other", "options": {"slice_level": 1})",
      R"({"source_dir": "./other\"})",
      std::string("{\"source_dir\": \"./other\"}\0\xff", 27),
      std::string("\x7f" "ELF\x02\x01\x01\0", 8),
      "{\"a\":" + std::string(50000, '[') + std::string(50000, ']') + "}",
  };
  // The level is checked as well as the path. One of the damaged files sets it to 1 before it
  // breaks off, so values applied while parsing would show here.
  for (const std::string& text : damaged) {
    EXPECT_EQ(load(text, "damaged.kpj"), 1) << text.substr(0, 60);
    EXPECT_EQ(pipeline::project_config().source_dir, source_dir);
    EXPECT_EQ(pipeline::project_config().slice_level, 3);
  }
  // A file that cannot be read gives the same result as one that cannot be parsed.
  EXPECT_EQ(pipeline::Load_project_config(path("missing.kpj").c_str()), 1);
  EXPECT_EQ(pipeline::Load_project_config(root.c_str()), 1);  // a directory
  EXPECT_EQ(pipeline::Load_project_config(nullptr), 1);
  EXPECT_EQ(pipeline::project_config().source_dir, source_dir);
  // Quotes and braces inside strings do not confuse the completeness check.
  EXPECT_EQ(load(R"({"name": "a\"}{[", "source_dir": "./s"})", "quoted.kpj"), 0);
  EXPECT_STREQ(pipeline::project_config().source_dir, "./s");
}

// A path from the configuration, the project's directory, and the expected join. A null path stays
// null.
struct JoinCase {
  const char* path;
  const char* project_dir;
  const char* joined;
};

TEST(JoinProjectPath, OnlyDotPrefixesFollowTheProjectFile) {
  // A path is moved when it starts with one or two dots followed by a slash or a backslash. Plain
  // . and .. lack that separator, and .kso_build merely begins with a dot, so these stay as they
  // are. A single dot prefix is replaced, while a double one is kept behind the directory: ./src
  // gives p/src and ../src gives p/../src. With an empty directory no slash is added, since
  // /../src would be an absolute path.
  const JoinCase cases[] = {
      {nullptr, "p", nullptr},
      {"/abs/src", "p", "/abs/src"},
      {"\\abs", "p", "\\abs"},
      {"../src", "p", "p/../src"},
      {"../src", "", "../src"},
      {"..\\src", "p", "p/..\\src"},
      {"./src", "p", "p/src"},
      {"./src", "", "src"},
      {".\\src", "p", "p/src"},
      {"./", "p", "p/"},
      {"src", "p", "src"},
      {".", "p", "."},
      {"..", "p", ".."},
      {"../", "p", "p/../"},
      {"C:/work", "p", "C:/work"},
      {".kso_build", "p", ".kso_build"},
  };
  support::InitLib();
  for (const JoinCase& c : cases) {
    // A std::string cannot be built from a null pointer, so the null path gets a readable
    // substitute for the failure message.
    std::string what = std::string(c.path ? c.path : "(null)") + " in " + c.project_dir;
    expect_str(pipeline::join_project_path(c.path, c.project_dir), c.joined, what.c_str());
  }
}

TEST(ResolvePaths, NullDirectoryFails) {
  support::InitLib();
  // Null is an error here, unlike the empty string, which means the current directory.
  EXPECT_EQ(pipeline::resolve_paths(nullptr), 1);
}

TEST_F(ProjectConfig, PrintConfigShowsTheValuesThatAreSet) {
  testing::internal::CaptureStdout();
  pipeline::print_config();
  // Unset strings produce no line at all. The level is a number without an unset state, so it is
  // printed even before a load.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "  slice_level:    0\n");

  ASSERT_EQ(load(R"({"name": "demo", "source_dir": "./src", "compiler": {"cmd": "llc"},
                    "linker": {"cmd": "clang++", "output": "app"}, "includes": ["./lib"]})"),
            0);
  // The paths are resolved first so that the output shows them below w, along with the temp and
  // output directories, which do not exist before this step.
  pipeline::resolve_paths("w");
  testing::internal::CaptureStdout();
  pipeline::print_config();
  // The file has no version, which shows as a question mark after the name. The linker line joins
  // the command and the output name.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "  project:        demo v?\n"
            "  source_dir:     w/src\n"
            "  build_dir:      w/.kso_build\n"
            "  temp_dir:       w/.kso_build/temp\n"
            "  output_dir:     w/.kso_build/output\n"
            "  compiler:       llc\n"
            "  linker:         clang++ -> app\n"
            "  includes:       w/lib\n"
            "  slice_level:    1\n");
}

TEST_F(ProjectConfig, BuildSettingsFallBackToTheHostTable) {
  const support::TargetDefaults& host = support::host_defaults();
  // Without a project, intermediate files and output both go to the current directory. The
  // includes directory has no fallback and stays null.
  expect_settings(pipeline::build_settings(pipeline::FlagChoice::kConfigured),
                  {".", ".", host.compiler_cmd, host.compiler_flags, host.linker_cmd, host.linker_flags, host.app_name,
                   nullptr});

  // Each setting falls back by itself: this file gives linker flags and an output name but no
  // linker command, so configured and host values have to mix within one section.
  ASSERT_EQ(load(R"({"compiler": {"cmd": "llc-19", "flags": ["-O3"]}, "linker": {"flags": ["-static"], "output": "demo"},
                    "includes": ["./lib"]})"),
            0);
  pipeline::resolve_paths("");
  // "linker" has no "cmd": the host's stands.
  expect_settings(pipeline::build_settings(pipeline::FlagChoice::kConfigured),
                  {".kso_build/temp", ".kso_build/output", "llc-19", "-O3", host.linker_cmd, "-static", "demo",
                   "lib.binary"});
  // The single-file build keeps the project's tools but the host's flags.
  expect_settings(pipeline::build_settings(pipeline::FlagChoice::kBuiltIn),
                  {".kso_build/temp", ".kso_build/output", "llc-19", host.compiler_flags, host.linker_cmd,
                   host.linker_flags, "demo", "lib.binary"});
}

TEST_F(ProjectConfig, TheWindowsTargetLinksWithMinGWFromThisHost) {
  // The target has to be selected before the settings are built, because the fallback values come
  // from the row chosen here.
  ASSERT_TRUE(pipeline::select_target("x86_64-pc-windows-msvc"));
  const support::TargetDefaults& windows = support::kWindowsTarget;
  // The addresses are compared: the selected defaults must be the Windows row itself and not a row
  // with equal contents.
  EXPECT_EQ(&pipeline::target_defaults(), &windows);
  pipeline::BuildSettings settings = pipeline::build_settings(pipeline::FlagChoice::kBuiltIn);
  // Code generation for the MinGW flavour, a MinGW link with lld, the
  // Windows row's libraries and names.
  EXPECT_STREQ(settings.compiler_flags, "-filetype=obj -relocation-model=pic -mtriple=x86_64-w64-windows-gnu");
  // Just the end of the command is checked, so the test does not depend on which linker driver
  // stands in front of these options.
  EXPECT_TRUE(std::string(settings.linker_cmd).ends_with(" --target=x86_64-w64-mingw32 -fuse-ld=lld"))
      << settings.linker_cmd;
  EXPECT_STREQ(settings.linker_flags, windows.linker_flags);
  EXPECT_STREQ(settings.output_name, "app.exe");

  // A project's own choices stand: its -mtriple and its linker command.
  ASSERT_EQ(load(R"({"target": {"triple": "x86_64-pc-windows-msvc"},
                    "compiler": {"flags": ["-mtriple=x86_64-pc-windows-msvc"]}, "linker": {"cmd": "my-ld"}})"),
            0);
  // No triple is passed this time, which leaves the choice to the loaded project file.
  ASSERT_TRUE(pipeline::select_target(nullptr));
  // The choice kConfigured matters here: kBuiltIn would ignore the project's flags and with them
  // its own -mtriple.
  settings = pipeline::build_settings(pipeline::FlagChoice::kConfigured);
  EXPECT_STREQ(settings.compiler_flags, "-mtriple=x86_64-pc-windows-msvc");
  EXPECT_STREQ(settings.linker_cmd, "my-ld");
}

TEST_F(ProjectConfig, UnknownTargetsAreRefused) {
  // An empty triple is refused, although a null one is allowed. The last case is a supported
  // triple followed by a quote and a line break, so the whole string has to match and not just its
  // beginning.
  for (const char* triple : {"aarch64-linux-gnu", "", "x86_64-pc-linux-gnu\"\n"}) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(pipeline::select_target(triple)) << triple;
    EXPECT_NE(testing::internal::GetCapturedStdout().find("支持的目标: x86_64-pc-linux-gnu, x86_64-pc-windows-msvc"),
              std::string::npos);
  }
}

}  // namespace

namespace {

// A data layout holds letters, digits, '-' and ':' only: a quote or a line
// break would carry text of its own into the IR.
TEST_F(ProjectConfig, DataLayoutsWithOtherCharactersAreRefused) {
  // Loading stores the layout without judging it. The check is made by select_target, so each case
  // needs both calls, and the load itself is expected to succeed even for the refused layouts
  // below.
  for (const char* layout : {"e-m:e-p270:32:32-p271:32:32-i64:64-f80:128-n8:16:32:64-S128", "e-m:w-i64:64"}) {
    ASSERT_EQ(load(std::string(R"({"target": {"datalayout": ")") + layout + "\"}}"), 0);
    EXPECT_TRUE(pipeline::select_target(nullptr)) << layout;
  }
  // The backslashes in the first layout reach the JSON parser, which turns them into real quotes
  // and a line break. Written into the IR, that value would close the layout string and add a
  // target triple line. The other two contain a space and a semicolon.
  for (const char* layout : {R"(e\"\ntarget triple = \"evil)", "e m", "e;x"}) {
    ASSERT_EQ(load(std::string(R"({"target": {"datalayout": ")") + layout + "\"}}"), 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(pipeline::select_target(nullptr)) << layout;
    // Searching backwards from position 0 can match at the very start alone, so this checks that
    // the output begins with the message.
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("[target] 数据布局只能包含字母、数字、'-' 和 ':'，不接受 '", 0),
              0u)
        << layout;
  }
}

// The build directory as written in the project file, the directory it is resolved against, and
// the expected result.
struct BuildDirCase {
  const char* build_dir;
  const char* project_dir;
  const char* resolved;  // null: refused
};

// "." and "./" are the project directory, "" the default; the build tree
// is never the filesystem root, which --clean would empty.
TEST_F(ProjectConfig, BuildDirsNeverBecomeTheRoot) {
  // Trailing slashes are dropped, so out/ becomes out and ./out// becomes p/out. The refusal
  // cannot rest on comparing with a single slash: // and /tmp/.. also lead to the root, the latter
  // once its .. is folded.
  const BuildDirCase cases[] = {
      {"./", "", "."},          {".", "", "."},          {"", "", ".kso_build"},     {"./", "proj", "proj"},
      {".", "proj", "proj"},    {"", "proj", "proj/.kso_build"}, {"out/", "", "out"}, {"./out//", "p", "p/out"},
      {"/", "", nullptr},       {"//", "proj", nullptr}, {"/tmp/..", "", nullptr},
  };
  for (const BuildDirCase& c : cases) {
    // The refused cases expect temp_dir and output_dir to be null. Paths left over from the case
    // before would hide whether the refusal kept them unset.
    pipeline::reset_config();
    ASSERT_EQ(load(std::string(R"({"build_dir": ")") + c.build_dir + "\"}"), 0);
    testing::internal::CaptureStdout();
    int32_t result = pipeline::resolve_paths(c.project_dir);
    std::string printed = testing::internal::GetCapturedStdout();
    std::string what = std::string(c.build_dir) + " in '" + c.project_dir + "'";
    const pipeline::ProjectConfig& config = pipeline::project_config();
    // A refused directory must not leave derived paths behind, or later steps could still work
    // below the root.
    if (!c.resolved) {
      EXPECT_EQ(result, 1) << what;
      EXPECT_NE(printed.find("指向文件系统根目录，拒绝使用"), std::string::npos) << what;
      EXPECT_EQ(config.temp_dir, nullptr) << what;
      EXPECT_EQ(config.output_dir, nullptr) << what;
      continue;
    }
    EXPECT_EQ(result, 0) << what;
    expect_str(config.build_dir, c.resolved, what.c_str());
    // Both directories are built from the trimmed path, so out/ gives out/temp and not out//temp.
    expect_str(config.temp_dir, (std::string(c.resolved) + "/temp").c_str(), what.c_str());
    expect_str(config.output_dir, (std::string(c.resolved) + "/output").c_str(), what.c_str());
  }
}

}  // namespace
