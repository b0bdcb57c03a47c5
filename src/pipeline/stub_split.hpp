#pragma once
// The stub/text split: a translated module is cached as two halves under its
// identity in the temp directory, "ID.stub.ll" (declarations: header, named
// types, globals as external declarations, the functions it declares) and
// "ID.text.ll" (initialized globals and function definitions), with its
// import list beside them in "ID.deps.txt". Other modules combine with the
// stub and with declarations derived from the text (combined_ir.hpp).

#include <cstdint>
#include <string>
#include <string_view>

#include "translator/core/translator.hpp"

namespace pipeline {

// The print forms of a translated module.
enum : int32_t { kDumpFull = 0, kDumpStub = 1, kDumpText = 2 };

std::string dump_module(translator::Translator* translator, int32_t mode);

// Writes both halves, each printed straight into its file; false when
// either could not be written completely (the failed file is reported and
// removed).
bool write_stub_and_text(const std::string& temp_dir, const std::string& identity, translator::Translator* translator);

// Writes the translated module's stub, text and import list; false when any
// of them could not be written completely.
bool write_module_cache(const std::string& temp_dir, const std::string& identity, translator::Translator* translator);

}  // namespace pipeline
