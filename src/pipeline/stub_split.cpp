// Writing a module's stub and text halves into the cache tree.

#include "pipeline/stub_split.hpp"

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/import_list.hpp"
#include "pipeline/translate_module.hpp"
#include "support/file.hpp"
#include "support/text.hpp"

namespace pipeline {

// Prints a translated module in a chosen mode, either into one string here or piece by piece into
// cache files through write_half. write_module_cache builds on write_stub_and_text, and both chain
// their writes with &&, so the first failure stops the rest.
std::string dump_module(translator::Translator* translator, int32_t mode) {
  support::Text text;
  translator->dump_ir(text, mode);
  return text.take();
}

namespace {

// The module printed in `mode` into its cache file, a piece at a time.
bool write_half(const std::string& path, translator::Translator* translator, int32_t mode) {
  return write_cache_file(path, [&](support::File& file) {
    bool written = true;
    support::Text last;
    translator->dump_ir(last, mode, [&](std::string_view piece) {
      // After one failed write the flag stays false and later pieces are dropped, though the dump
      // itself still runs to its end.
      written = written && file.write_all(piece) == support::kFileOk;
    });
    // Text still in the buffer after the last piece is written here; without this the file would
    // lose its tail.
    return written && file.write_all(last.str()) == support::kFileOk;
  });
}

}  // namespace

bool write_stub_and_text(const std::string& temp_dir, const std::string& identity, translator::Translator* translator) {
  return write_half(build_sliced_path(temp_dir, identity, "stub.ll"), translator, kDumpStub) &&
         write_half(build_sliced_path(temp_dir, identity, "text.ll"), translator, kDumpText);
}

// The import list comes last, so it is written only once both halves are complete.
bool write_module_cache(const std::string& temp_dir, const std::string& identity, translator::Translator* translator) {
  return write_stub_and_text(temp_dir, identity, translator) &&
         write_import_list(temp_dir, identity, import_list(translator));
}

}  // namespace pipeline
