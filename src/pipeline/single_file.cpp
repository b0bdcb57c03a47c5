// The single-file road, step by step.

#include "pipeline/single_file.hpp"

#include "pipeline/run_program.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "pipeline/build_log.hpp"
#include "pipeline/combined_ir.hpp"
#include "pipeline/config.hpp"
#include "pipeline/identity.hpp"
#include "pipeline/llc_locate.hpp"
#include "pipeline/pipeline.hpp"
#include "pipeline/run_program.hpp"
#include "pipeline/stub_split.hpp"
#include "frontend/diagnostics.hpp"
#include "frontend/parser.hpp"
#include "support/file.hpp"
#include "support/host.hpp"
#include "support/process.hpp"
#include "support/text.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/translator.hpp"
#include "translator/core/types.hpp"

namespace pipeline {

namespace {

// Compiles and links `ir`; a failure ends the process with status 1.
void compile_and_link(const std::string& ir, const std::string& identity, BuildSettings settings,
                      const std::string& exe_name, const Log& log) {
  std::optional<std::string> compiler = ir_compiler_command(project_config().compiler_cmd);
  BuildResult result;
  if (compiler) {
    settings.compiler_cmd = compiler->c_str();
    result = run_pipeline(ir, identity, settings, exe_name);
  }
  if (!result.success) {
    log.error("编译管线失败", "pipeline");
    if (result.message) support::print("[FATAL] 编译管线失败: %s\n", result.message);
    std::fflush(stdout);
    std::exit(1);
  }
}

// True when both paths name one existing file (through links, "./" or
// any other spelling).
bool is_same_file(const std::string& a, const char* b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

std::string single_file_exe_name(std::string_view src_path) {
  size_t start = src_path.find_last_of("/\\");
  start = start == std::string_view::npos ? 0 : start + 1;
  std::string_view stem = src_path.substr(start);
  stem = stem.substr(0, stem.find('.'));
  const support::TargetDefaults& target = target_defaults();
  if (stem.empty()) return target.test_prog_name;
  return support::executable_name(stem, target);
}

SingleFileOutcome RunSingleFile(const SingleFileRequest& request, support::Logger* logger) {
  const Log log{logger};
  support::MemManager* memory = support::_mbuddy;

  log.banner("AST 解析");
  support::File file(request.src_path, support::kFileRead);
  if (file.closed) {
    log.error("无法打开文件", "fileio");
    support::print("  路径: %s (%s)\n", request.src_path, support::os_error_text(file.os_error()).c_str());
    return {1, false};
  }
  // The whole file, however large: the identity, the translation and the
  // executable all see every byte. The text stays in the arena, where the
  // front end's tokens may point.
  uint64_t length = 0;
  char* source = file.read_whole_arena(&length);
  int32_t read_status = file.status();
  int read_error = file.os_error();
  file.close();
  if (!source) {
    log.error("读取文件失败", "fileio");
    support::print("  错误码: %d\n", read_status);
    if (read_status == support::kFileNotRegular)
      support::print("  不是普通文件 (FIFO、设备等不能作为源文件): %s\n", request.src_path);
    else
      support::print("  路径: %s (%s)\n", request.src_path, support::os_error_text(read_error).c_str());
    return {1, false};
  }
  log.info("文件读取完成", "fileio");
  support::print("读取 %d 字节\n", int(length));

  frontend::Module* module_ast = frontend::parse_for_build(request.src_path, std::string_view(source, length), memory);
  if (!module_ast) {
    log.error("AST 解析失败", "ast");
    return {1, false};
  }

  log.banner("LLVM IR 翻译");
  // The declaration pass first, so every signature sees every class of the file.
  translator::TranslateOptions options;
  options.target_triple = project_config().target_triple;
  int32_t errors_before = frontend::error_count();
  translator::Translator* translator = translator::translate_module_two_pass(request.src_path, module_ast, options);
  if (!translator) {
    log.error("翻译失败", "translator");
    return {1, true};
  }
  // Errors reported on standard error (warnings taken as errors among them):
  // the module is not compiled.
  if (frontend::error_count() > errors_before) {
    log.error("翻译失败", "translator");
    return {1, false};
  }

  log.banner("编译管线");
  std::string identity = compute_sha1(std::string_view(source, length));
  std::string exe_name = single_file_exe_name(request.src_path);
  BuildSettings settings = build_settings(FlagChoice::kBuiltIn);

  if (request.phase1) {
    log.banner("stub 分离");
    if (!write_stub_and_text(settings.temp_dir, identity, dump_module(translator, kDumpStub),
                             dump_module(translator, kDumpText))) {
      log.error("缓存写入失败，构建停止", "cache");
      return {1, false};
    }
  }
  if (!request.phase2) {
    log.success("Phase1 完成（仅 stub 分离，跳过编译）");
    return {0, false};
  }
  // A source named without a dot gives an executable of its own name: in
  // the source's directory the link would overwrite the program's text.
  std::string exe_path = std::string(settings.output_dir) + "/" + exe_name;
  if (is_same_file(exe_path, request.src_path)) {
    log.error("可执行文件路径就是源文件本身，拒绝覆盖", "pipeline");
    support::print("  路径: %s (源文件名需带扩展名，例如 .py)\n", request.src_path);
    return {1, false};
  }

  log.banner("IR 组合");
  // The single file is the only project module: stubs of other files lying
  // in the temp directory do not take part. The whole module is printed
  // only for the fallback.
  const IdentitySet no_other_project_modules;
  std::string ir;
  if (std::optional<std::string> combined = BuildCombinedIR(settings.temp_dir, identity, &no_other_project_modules)) {
    ir = std::move(*combined);
  } else {
    support::print("[stub] BuildCombinedIR 失败，使用原始 IR\n");
    ir = dump_module(translator, kDumpFull);
  }

  compile_and_link(ir, identity, settings, exe_name, log);
  log.success("编译管线完成");
  support::print("输出: %s/%s\n", settings.output_dir, exe_name.c_str());

  if (request.run && !run_built_program(exe_path, target_defaults())) return {1, true};
  return {0, true};
}

}  // namespace pipeline
