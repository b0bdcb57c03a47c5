#pragma once
// The stub/text split: a translated module is cached as two halves under its
// identity in the temp directory, "ID.stub.ll" (declarations: header, named
// types, globals as external declarations, the functions it declares) and
// "ID.text.ll" (initialized globals and function definitions). Other modules
// combine with the stub and with declarations derived from the text
// (combined_ir.hpp).

#include <string>
#include <string_view>

namespace pipeline {

// Writes both halves; false when either could not be written completely
// (the failed file is reported and removed).
bool write_stub_and_text(const std::string& temp_dir, const std::string& identity, std::string_view stub,
                         std::string_view text);

}  // namespace pipeline
