// Writing a module's stub and text halves into the cache tree.

#include "pipeline/stub_split.hpp"

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/import_list.hpp"
#include "pipeline/translate_module.hpp"
#include "support/text.hpp"

namespace pipeline {

std::string dump_module(translator::Translator* translator, int32_t mode) {
  support::Text text;
  translator->dump_ir(text, mode);
  return text.str();
}

bool write_stub_and_text(const std::string& temp_dir, const std::string& identity, std::string_view stub,
                         std::string_view text) {
  return write_cache_file(build_sliced_path(temp_dir, identity, "stub.ll"), stub) &&
         write_cache_file(build_sliced_path(temp_dir, identity, "text.ll"), text);
}

bool write_module_cache(const std::string& temp_dir, const std::string& identity, translator::Translator* translator) {
  return write_stub_and_text(temp_dir, identity, dump_module(translator, kDumpStub), dump_module(translator, kDumpText)) &&
         write_import_list(temp_dir, identity, import_list(translator));
}

}  // namespace pipeline
