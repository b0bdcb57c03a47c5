// The single-file road, step by step.

#include "pipeline/single_file.hpp"

#include "pipeline/run_program.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "pipeline/build_log.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/cache_record.hpp"
#include "pipeline/translate_module.hpp"
#include "pipeline/combined_ir.hpp"
#include "pipeline/config.hpp"
#include "pipeline/identity.hpp"
#include "pipeline/llc_locate.hpp"
#include "pipeline/pipeline.hpp"
#include "pipeline/run_program.hpp"
#include "pipeline/stub_split.hpp"
#include "frontend/diagnostics.hpp"
#include "frontend/parser.hpp"
#include "support/dir.hpp"
#include "support/file.hpp"
#include "support/host.hpp"
#include "support/mem.hpp"
#include "support/process.hpp"
#include "support/sha1.hpp"
#include "support/text.hpp"
#include "translator/lower/translate_file.hpp"
#include "translator/core/registries.hpp"
#include "translator/core/translator.hpp"
#include "translator/core/types.hpp"

namespace pipeline {

namespace {

// Compiles and links the module's ".ll" (written by this run when
// `translated`); a failure ends the process with status 1.
void compile_and_link(const std::string& identity, BuildSettings settings, const std::string& exe_name,
                      bool translated, const Log& log) {
  std::optional<std::string> compiler = ir_compiler_command(project_config().compiler_cmd);
  BuildResult result;
  if (compiler) {
    settings.compiler_cmd = compiler->c_str();
    result = compile_and_link_ll(identity, settings, exe_name, translated);
  }
  if (!result.success) {
    log.error("编译管线失败", "pipeline");
    if (result.message) support::print("[FATAL] 编译管线失败: %s\n", result.message);
    std::fflush(stdout);
    std::exit(1);
  }
}

// True when the temp directory holds the stub, text and ".ll" of a
// translation of exactly these inputs (cache_record.hpp): nothing would
// change by translating again. Taking warnings as errors, the file is always
// translated, so that its warnings show.
bool translation_stands(const std::string& temp_dir, const std::string& identity, const std::string& inputs) {
  if (frontend::warnings_as_errors()) return false;
  for (const char* suffix : {"stub.ll", "text.ll", "ll"})
    if (!support::is_file(build_sliced_path(temp_dir, identity, suffix).c_str())) return false;
  return inputs_unchanged(temp_dir, identity, inputs);
}

// True when both paths name one existing file (through links, "./" or
// any other spelling).
bool is_same_file(const std::string& a, const char* b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

// A source named without a dot gives an executable of its own name: in the
// source's directory the link would overwrite the program's text. True
// (after the error) when that is so.
bool refuse_to_overwrite_source(const std::string& exe_path, const char* src_path, const Log& log) {
  if (!is_same_file(exe_path, src_path)) return false;
  log.error("可执行文件路径就是源文件本身，拒绝覆盖", "pipeline");
  support::print("  路径: %s (源文件名需带扩展名，例如 .py)\n", src_path);
  return true;
}

// Parses and translates the source, writes its stub and text (phase 1),
// then its combined IR as the ".ll" and the record of what it was
// translated from (phase 2). Nothing when the road goes on to compile,
// else how it ends.
std::optional<SingleFileOutcome> translate_and_combine(const SingleFileRequest& request, std::string_view source,
                                                       const std::string& identity, const BuildSettings& settings,
                                                       const std::string& inputs, const std::string& exe_path,
                                                       const Log& log) {
  frontend::Module* module_ast = frontend::parse_for_build(request.src_path, source, support::_mbuddy);
  if (!module_ast) {
    log.error("AST 解析失败", "ast");
    return SingleFileOutcome{1, false};
  }

  log.banner("LLVM IR 翻译");
  // The declaration pass first, so every signature sees every class of the file.
  translator::TranslateOptions options;
  options.target_triple = project_config().target_triple;
  options.release_function_bodies = 1;
  int32_t errors_before = frontend::error_count();
  translator::Translator* translator = translator::translate_module_two_pass(request.src_path, module_ast, options);
  if (!translator) {
    log.error("翻译失败", "translator");
    return SingleFileOutcome{1, true};
  }
  // Errors reported on standard error (warnings taken as errors among them):
  // the module is not compiled.
  if (frontend::error_count() > errors_before) {
    log.error("翻译失败", "translator");
    return SingleFileOutcome{1, false};
  }

  log.banner("编译管线");
  // Until the ".ll" is in place, no record vouches for the files.
  drop_inputs_record(settings.temp_dir, identity);
  if (request.phase1) {
    log.banner("stub 分离");
    if (!write_stub_and_text(settings.temp_dir, identity, translator)) {
      log.error("缓存写入失败，构建停止", "cache");
      return SingleFileOutcome{1, false};
    }
  }
  if (!request.phase2) {
    log.success("Phase1 完成（仅 stub 分离，跳过编译）");
    return SingleFileOutcome{0, false};
  }
  if (refuse_to_overwrite_source(exe_path, request.src_path, log)) return SingleFileOutcome{1, false};

  log.banner("IR 组合");
  // The single file is the only project module: stubs of other files lying
  // in the temp directory do not take part. The whole module is printed
  // only for the fallback.
  const ModuleMap no_other_project_modules;
  std::optional<CombinedIR> combined = BuildCombinedIR(settings.temp_dir, identity, &no_other_project_modules);
  std::string whole;
  if (!combined) {
    support::print("[stub] BuildCombinedIR 失败，使用原始 IR\n");
    whole = dump_module(translator, kDumpFull);
  }
  ensure_dir(settings.temp_dir);
  bool written = combined ? write_ir_to_file([&](const PieceSink& put) { return combined->write_to(put); },
                                             settings.temp_dir, identity)
                          : write_ir_to_file(whole, settings.temp_dir, identity);
  if (!written) {
    log.error("编译管线失败", "pipeline");
    support::print("[FATAL] 编译管线失败: %s\n", "写 .ll 文件失败");
    std::fflush(stdout);
    std::exit(1);
  }
  if (!write_inputs_record(settings.temp_dir, identity, inputs)) {
    log.error("缓存写入失败，构建停止", "cache");
    return SingleFileOutcome{1, false};
  }
  return std::nullopt;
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

  std::string_view source_text(source, length);
  // One digest of the whole source gives both its identity and its record.
  support::Sha1Digest digest = support::sha1(source_text);
  std::string identity = identity_of_digest(digest);
  std::string exe_name = single_file_exe_name(request.src_path);
  BuildSettings settings = build_settings(FlagChoice::kBuiltIn);
  std::string exe_path = std::string(settings.output_dir) + "/" + exe_name;
  std::string inputs = single_file_inputs(digest, installed_module_map());
  // An unchanged source whose translation is all in place goes straight to
  // the compile, which finds its object current too.
  bool translate = !request.phase2 || !translation_stands(settings.temp_dir, identity, inputs);
  if (translate) {
    std::optional<SingleFileOutcome> end;
    {
      // The syntax tree, the translator and what it registered die here,
      // once the ".ll" is written: the compile and link run without them
      // resident, and a later build in this process starts from nothing.
      support::ArenaScope translation_memory;
      end = translate_and_combine(request, source_text, identity, settings, inputs, exe_path, log);
      translator::registries().reset();
    }
    if (end) return *end;
  } else {
    log.banner("编译管线");
    if (refuse_to_overwrite_source(exe_path, request.src_path, log)) return {1, false};
  }

  compile_and_link(identity, settings, exe_name, translate, log);
  log.success("编译管线完成");
  support::print("输出: %s/%s\n", settings.output_dir, exe_name.c_str());

  if (request.run && !run_built_program(exe_path, target_defaults())) return {1, true};
  return {0, true};
}

}  // namespace pipeline
