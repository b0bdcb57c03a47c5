// Writing a module's stub and text halves into the cache tree.

#include "pipeline/stub_split.hpp"

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"

namespace pipeline {

bool write_stub_and_text(const std::string& temp_dir, const std::string& identity, std::string_view stub,
                         std::string_view text) {
  bool stub_written = write_cache_file(build_sliced_path(temp_dir, identity, "stub.ll"), stub);
  bool text_written = write_cache_file(build_sliced_path(temp_dir, identity, "text.ll"), text);
  return stub_written && text_written;
}

}  // namespace pipeline
