// The driver's run, step by step: log the start, parse the options and
// echo them, load the project file (the one named by "--project", else
// "project.kpj" here or in the parent directory), clean the build
// directories on request, select the phases and take a road.

#include "driver/driver.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "frontend/diagnostics.hpp"
#include "pipeline/build_lock.hpp"
#include "pipeline/clean_dir.hpp"
#include "pipeline/config.hpp"
#include "pipeline/version.hpp"
#include "driver/argparse.hpp"
#include "support/logger.hpp"
#include "driver/options.hpp"
#include "driver/roads.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace driver {

namespace {

// Loads the project file: the path that loaded, or null.
const char* load_project_file(const char* given, support::Logger* logger) {
  if (given) {
    if (logger) logger->banner("工程配置");
    if (pipeline::Load_project_config(given) == 0) return given;
    support::print("  警告: 无法加载 project.kpj: %s\n", given);
    return nullptr;
  }
  for (const char* candidate : {"project.kpj", "../project.kpj"})
    if (pipeline::Load_project_config(candidate) == 0) return candidate;
  return nullptr;
}

// The temp and output directories this run writes.
std::vector<std::string> build_directories() {
  const pipeline::ProjectConfig& config = pipeline::project_config();
  return {config.temp_dir ? config.temp_dir : ".", config.output_dir ? config.output_dir : "."};
}

void clean_dir_reporting(const char* dir) {
  if (!dir) return;
  support::print("[clean] %s: 删除 %d 个文件\n", dir, pipeline::CleanDir(dir));
}

// --temp, --output and --cc take the place of what the project file (or,
// without one, the built-in default) says; the warnings become errors when
// the command line or the project file asks for it.
void apply_command_line(const ParsedArgs& args) {
  pipeline::ProjectConfig& config = pipeline::project_config();
  if (const char* temp = args.get_str("temp")) config.temp_dir = temp;
  if (const char* output = args.get_str("output")) config.output_dir = output;
  if (const char* cc = args.get_str("cc")) config.compiler_cmd = cc;
  frontend::set_warnings_as_errors(args.get_bool("warnings-as-errors") || config.warnings_as_errors);
}

void clear_cache_reporting() {
  pipeline::BuildSettings settings = pipeline::build_settings(pipeline::FlagChoice::kBuiltIn);
  support::print("\n[clear-cache] 清除缓存目录...\n");
  support::print("[clear-cache] %s: 删除 %d 个缓存文件\n", settings.temp_dir, pipeline::ClearCache(settings.temp_dir));
  // The object cache goes too: without their keys every object is built
  // (and the program linked) again.
  if (int32_t keys = pipeline::ForgetBuildKeys(settings.output_dir); keys > 0)
    support::print("[clear-cache] %s: 删除 %d 个目标文件键\n", settings.output_dir, keys);
}

// "--help" and "--version" answer and end the run: true when one was asked.
bool answer_help_or_version(const ArgumentParser& parser, const ParsedArgs& args) {
  if (args.get_bool("help")) {
    parser.print_help();
    return true;
  }
  if (args.get_bool("version")) {
    pipeline::print_version(args.get_str("cc"));
    return true;
  }
  return false;
}

void clean_build_dirs() {
  support::print("\n[clean] 清理临时目录...\n");
  clean_dir_reporting(pipeline::project_config().temp_dir);
  clean_dir_reporting(pipeline::project_config().output_dir);
}

// The options that set a number of the configuration, over the project
// file's value.
struct NumericOption {
  const char* dest;
  std::optional<int32_t> (*parse)(const char*);
  const char* error;  // printed with the given text
  int32_t pipeline::ProjectConfig::*field;
};

const NumericOption kNumericOptions[] = {
    {"opt-level", pipeline::parse_opt_level, "error: --opt-level must be 0, 1, 2 or 3, not '%s'\n",
     &pipeline::ProjectConfig::opt_level},
    {"jobs", pipeline::parse_job_count, "error: --jobs must be a number from 1 to 1024, not '%s'\n",
     &pipeline::ProjectConfig::jobs},
    {"tool-timeout", pipeline::parse_tool_timeout,
     "error: --tool-timeout must be a number of seconds from 0 (no limit) to 86400, not '%s'\n",
     &pipeline::ProjectConfig::tool_timeout},
};

bool numeric_options_valid(const ParsedArgs& args) {
  for (const NumericOption& option : kNumericOptions) {
    const char* value = args.get_str(option.dest);
    if (value && !option.parse(value)) {
      support::print(option.error, value);
      return false;
    }
  }
  return true;
}

void apply_numeric_options(const ParsedArgs& args, pipeline::ProjectConfig& config) {
  for (const NumericOption& option : kNumericOptions)
    if (const char* value = args.get_str(option.dest)) config.*option.field = *option.parse(value);
}

}  // namespace

std::string project_directory_of(const char* path) {
  const char* last = nullptr;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') last = p;
  if (!last || last == path) return "";
  return std::string(path, static_cast<size_t>(last - path));
}

std::optional<PhaseSelection> select_phases(const char* phase_option) {
  const char* text = phase_option ? phase_option : "all";
  bool all = std::strcmp(text, "all") == 0;
  bool one = std::strcmp(text, "1") == 0;
  bool two = std::strcmp(text, "2") == 0;
  if (!all && !one && !two) return std::nullopt;
  return PhaseSelection{text, all || one, all || two};
}

int run_compiler(int argc, char** argv) {
  support::Logger* logger = support::get_logger();
  if (logger) logger->info("Kestavo 启动");
  support::_init_argv(argc, argv);

  ArgumentParser parser("Kestavo", "Kestavo 命令行参数解析", support::_mbuddy);
  define_options(parser);
  ParsedArgs* args = parser.parse_args(support::_argc, support::_argv);
  if (args && answer_help_or_version(parser, *args)) {
    release(args);
    return 0;
  }
  std::optional<PhaseSelection> phases = args ? select_phases(args->get_str("phase")) : std::nullopt;
  if (args && !phases) {
    support::print("error: --phase must be 1, 2 or all, not '%s'\n", args->get_str("phase"));
    release(args);
    args = nullptr;
  }
  if (args && !numeric_options_valid(*args)) {
    release(args);
    args = nullptr;
  }
  if (!args) {
    if (logger) logger->error("参数解析失败", "argparse");
    return 1;
  }
  if (logger) logger->banner("Kestavo 参数解析结果");
  print_options_summary(*args);

  const char* given_project = args->get_str("project");
  if (const char* loaded = load_project_file(given_project, logger)) {
    if (pipeline::resolve_paths(project_directory_of(loaded).c_str()) != 0) {
      release(args);
      return 1;
    }
    pipeline::print_config();
  }
  apply_numeric_options(*args, pipeline::project_config());
  if (!pipeline::select_target(args->get_str("target"))) {
    release(args);
    return 1;
  }
  apply_command_line(*args);
  if (!pipeline::tool_commands_usable()) {
    release(args);
    return 1;
  }
  Road road = choose_road(*args, given_project != nullptr);
  bool writes_build_dirs = road != Road::kNothing || args->get_bool("clean") || args->get_bool("clear-cache") ||
                           (phases->phase1 && pipeline::project_config().includes_dir);
  if (writes_build_dirs && !pipeline::acquire_build_lock(build_directories())) {
    release(args);
    return 1;
  }
  if (args->get_bool("clean")) clean_build_dirs();
  if (args->get_bool("clear-cache")) clear_cache_reporting();
  // Includes translated again, and everything built on them.
  if (args->get_bool("rebuild-includes"))
    pipeline::ForgetBuildKeys(pipeline::build_settings(pipeline::FlagChoice::kBuiltIn).temp_dir);

  support::print("[phase] 模式: %s (phase1=%d phase2=%d)\n", phases->text, phases->phase1 ? 1 : 0,
                 phases->phase2 ? 1 : 0);

  RunState state{args, logger, phases->phase1, phases->phase2};
  if (phases->phase1 && pipeline::project_config().includes_dir) {
    if (!run_include_pretranslation(state)) return finish_run(state, 1);
    if (!phases->phase2) {
      support::print("[phase] Phase1 完成，退出\n");
      return 0;
    }
  }
  return take_road(road, state);
}

}  // namespace driver
