// Road choice. Each road is one call into the build subsystem; a road whose
// build code is not part of this build says so on one tagged line and ends
// the run with status 1, so that no run reports a build it did not do.

#include "driver/roads.hpp"

#include "pipeline/config.hpp"
#include "pipeline/single_file.hpp"
#include "support/text.hpp"

namespace driver {

namespace {

// Every way out of a run gives the parsed arguments back exactly once.
void release_args(RunState& state) {
  release(state.args);
  state.args = nullptr;
}

int road_not_available(RunState& state, const char* road) {
  support::print("[road] %s 在此构建中不可用\n", road);
  release_args(state);
  return 1;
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

int run_include_pretranslation(RunState& state) {
  return road_not_available(state, "include 预翻译 (RunPhase1)");
}

int take_road(Road road, RunState& state) {
  switch (road) {
    case Road::kProject: return road_not_available(state, "工程构建 (RunMultiFileProject)");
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
