// Road choice. Each road is one call into the build subsystem.

#include "driver/roads.hpp"

#include "pipeline/config.hpp"
#include "pipeline/llc_locate.hpp"
#include "pipeline/phase1.hpp"
#include "pipeline/project.hpp"
#include "pipeline/single_file.hpp"
#include "support/text.hpp"

namespace driver {

namespace {

// Every way out of a run gives the parsed arguments back exactly once.
void release_args(RunState& state) {
  release(state.args);
  state.args = nullptr;
}

int take_project_road(RunState& state) {
  const pipeline::ProjectConfig& config = pipeline::project_config();
  pipeline::ProjectRequest request;
  request.source_dir = config.source_dir;
  request.includes_dir = config.includes_dir;
  request.settings = pipeline::build_settings(pipeline::FlagChoice::kConfigured);
  // A compiler the configuration names is used as it is; without one, the
  // build looks up the built-in one once it has something to compile.
  request.settings.compiler_cmd = config.compiler_cmd;
  request.phase1 = state.phase1;
  request.phase2 = state.phase2;
  request.run = state.args->get_bool("run") != 0;
  return finish_run(state, pipeline::RunMultiFileProject(request, state.logger));
}

int take_single_file_road(RunState& state) {
  pipeline::SingleFileRequest request;
  request.src_path = state.args->get_str("src");
  request.phase1 = state.phase1;
  request.phase2 = state.phase2;
  request.run = state.args->get_bool("run") != 0;
  pipeline::SingleFileOutcome end = pipeline::RunSingleFile(request, state.logger);
  if (!end.normal_end) {
    release_args(state);
    return end.exit_status;
  }
  return finish_run(state, end.exit_status);
}

}  // namespace

Road choose_road(const ParsedArgs& args, bool project_given) {
  if (args.get_str("src")) return Road::kSingleFile;
  if (project_given && pipeline::project_config().source_dir) return Road::kProject;
  return Road::kNothing;
}

bool run_include_pretranslation(const RunState& state) {
  const pipeline::ProjectConfig& config = pipeline::project_config();
  return pipeline::RunPhase1(config.includes_dir, config.temp_dir ? config.temp_dir : ".", state.logger,
                             state.args->get_bool("rebuild-includes") != 0) != pipeline::kPhase1CacheWriteFailed;
}

int take_road(Road road, RunState& state) {
  // A road that compiles asks the tools for their versions once per build
  // tree, not once per run.
  if (road != Road::kNothing) {
    const pipeline::ProjectConfig& config = pipeline::project_config();
    pipeline::keep_tool_probes_in(config.temp_dir ? config.temp_dir : ".");
    if (state.phase2 && !config.compiler_cmd) pipeline::start_looking_up("llc");
  }
  switch (road) {
    case Road::kProject: return take_project_road(state);
    case Road::kSingleFile: return take_single_file_road(state);
    case Road::kNothing: break;
  }
  return finish_run(state, 0);
}

int finish_run(RunState& state, int exit_status) {
  release_args(state);
  if (state.logger) state.logger->success("Kestavo 完成");
  return exit_status;
}

}  // namespace driver
