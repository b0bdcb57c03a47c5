// The module printer: writes a module as .ll text in three forms. Mode 0 is
// the whole module; mode 1 the stub other modules are compiled against
// (globals as external, declarations only); mode 2 the definitions alone
// (initialized globals and defined functions), with no header.
//
// Output grows as needed and every list is walked once, so printing is
// linear in the size of the text.

#include <cstring>

#include "ir/alloc.hpp"
#include "ir/module.hpp"

namespace ir {

namespace {

// A null text prints as "(None)", as every formatted printer does.
void append_text(support::Text& out, const char* text) { out.append(text ? text : "(None)"); }

// Bytes outside ASCII fail each of these ranges whether char is signed or not, so a UTF-8 name
// ends up quoted.
bool is_plain_symbol_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' || c == '-' ||
         c == '.' || c == '_';
}

void print_params(support::Text& out, const Function* function) {
  for (const Param* param = function->params.head; param; param = param->next) {
    if (param != function->params.head) out.append(", ");
    TypePrint(out, param->ty);
    if (param->name && *param->name) {
      // Adds the '%' when the name lacks it, so both "x" and "%x" print as %x. A null or empty
      // name leaves the type alone, as LLVM allows for unnamed parameters.
      out.append(param->name[0] == '%' ? " " : " %");
      out.append(param->name);
    }
  }
  if (function->is_vararg == 1) out.append(function->params.head ? ", ..." : "...");
}

void print_body(support::Text& out, const Function* function) {
  // Sealed text comes before the blocks, so blocks added after sealing still print in the order
  // they were made.
  if (function->body_text) out.append(std::string_view(function->body_text, function->body_len));
  for (const BasicBlock* block = function->blocks.head; block; block = block->next) {
    if (block->label) out.append(block->label).append(":\n");
    for (const Line* line = block->lines.head; line; line = line->next) {
      if (!line->text) continue;
      out.append("  ").append(std::string_view(line->text, line->len)).append("\n");
    }
  }
}

void print_global_full(support::Text& out, const GlobalVariable* global) {
  print_symbol(out, global->name);
  out.append(" = ");
  // LLVM takes no initializer after `external`, so the word is dropped when there is one: init "0"
  // gives `@x = global i32 0`, and no init gives `@x = external global i32`. Another linkage, such
  // as private, is written in both cases.
  if (global->linkage && (!global->init || std::strcmp(global->linkage, "external") != 0)) {
    out.append(global->linkage).append(" ");
  }
  if (global->unnamed_addr == kUnnamedAddr) out.append("unnamed_addr ");
  if (global->unnamed_addr == kLocalUnnamedAddr) out.append("local_unnamed_addr ");
  out.append(global->constant == 1 ? "constant " : "global ");
  TypePrint(out, global->ty);
  if (global->init) out.append(" ").append(global->init);
}

// Leaves out initializer, linkage and constness: a module compiled against the stub refers to the
// symbol by name and type, and the value stays with the module that defines it.
void print_global_stub(support::Text& out, const GlobalVariable* global) {
  print_symbol(out, global->name);
  out.append(" = external global ");
  TypePrint(out, global->ty);
}

void print_header(support::Text& out, LLVMModule* module, support::MemManager* memory) {
  out.append("; ModuleID = '");
  append_text(out, module->name);
  out.append("'\n");
  if (module->target) out.append("target triple = \"").append(module->target).append("\"\n");
  out.append("\n");
  // Must come before the named types are printed, because it adds to that list. The additions stay
  // in the module; a second print finds the names listed and adds no duplicates. Functions that
  // the mode will not print are visited too.
  for (const Function* function = module->functions.head; function; function = function->next) {
    module_ensure_opaque_for_type(module, memory, function->ret_ty);
    for (const Param* param = function->params.head; param; param = param->next) {
      module_ensure_opaque_for_type(module, memory, param->ty);
    }
  }
  for (const NamedTypeNode* node = module->named_types.head; node; node = node->next) {
    PrintStructDefinition(out, node->ty);
    out.append("\n");
  }
  if (module->named_types.head) out.append("\n");
}

void print_globals(support::Text& out, const LLVMModule* module, int32_t mode) {
  bool any = false;
  for (const GlobalVariable* global = module->globals.head; global; global = global->next) {
    if (mode == kPrintText && !global->init) continue;
    if (mode == kPrintStub) {
      print_global_stub(out, global);
    } else {
      print_global_full(out, global);
    }
    out.append("\n");
    any = true;
  }
  if (any) out.append("\n");
}

// Stub and text modes divide the functions by is_declared, 1 for the stub and 0 for the text,
// while full mode takes both.
bool function_in_mode(const Function* function, int32_t mode) {
  if (mode == kPrintStub) return function->is_declared == 1;
  if (mode == kPrintText) return function->is_declared == 0;
  return true;
}

}  // namespace

int32_t _ll_name_needs_quote(const char* name) {
  if (!name || !*name) return 0;
  // LLVM reads '@' followed by digits as the number of an unnamed value, so a leading digit forces
  // quotes: 3d becomes @"3d", while m.f stays @m.f.
  if (name[0] >= '0' && name[0] <= '9') return 1;
  for (const char* c = name; *c; ++c) {
    if (!is_plain_symbol_char(*c)) return 1;
  }
  return 0;
}

// A null name counts as needing no quotes, so it takes the second branch and prints as @(None).
void print_symbol(support::Text& out, const char* name) {
  if (_ll_name_needs_quote(name)) {
    out.append("@\"").append(name).append("\"");
  } else {
    out.append("@");
    append_text(out, name);
  }
}

void ValuePrint(support::Text& out, const Value* value) {
  if (!value) return;
  TypePrint(out, value->ty);
  out.append(" ");
  append_text(out, value->name);
}

void function_seal_body(Function* function, support::MemManager* text_memory, support::MemManager* block_memory) {
  // A function that is already sealed and has gained no blocks since leaves here, so a repeated
  // call keeps its text.
  if (!function || !function->blocks.head) return;
  support::Text body;
  // print_body also writes an earlier body_text, so sealing again after more blocks were added
  // gives one text holding both, in order.
  print_body(body, function);
  char* text = copy_text(text_memory, body.str());
  if (!text) return;  // the blocks stay and print as they are
  function->body_text = text;
  function->body_len = body.size();
  for (BasicBlock* block = function->blocks.head; block;) {
    // The link is read first because the block holding it is freed below.
    BasicBlock* next = block->next;
    block_memory->free(const_cast<char*>(block->label));
    block_memory->free(block);
    block = next;
  }
  // Resets head, tail and count together. Otherwise print_body would walk freed blocks, and the
  // next append would write through a freed tail.
  function->blocks = {};
}

void FunctionPrint(support::Text& out, const Function* function) {
  if (!function) return;
  out.append(function->is_declared == 1 ? "declare " : "define ");
  TypePrint(out, function->ret_ty);
  out.append(" ");
  print_symbol(out, function->name);
  out.append("(");
  print_params(out, function);
  out.append(")");
  if (function->attrs) out.append(" ").append(function->attrs);
  // A declaration ends at its attributes; blocks or sealed text it may hold are not printed.
  if (function->is_declared == 1) {
    out.append("\n");
    return;
  }
  out.append(" {\n");
  print_body(out, function);
  out.append("}\n");
}

void LLVMModulePrint(support::Text& out, LLVMModule* module, support::MemManager* memory, int32_t mode,
                     const PrintFlush& flush) {
  if (!module) return;
  if (mode != kPrintText) print_header(out, module, memory);
  print_globals(out, module, mode);
  for (const Function* function = module->functions.head; function; function = function->next) {
    if (!function_in_mode(function, mode)) continue;
    FunctionPrint(out, function);
    out.append("\n");
    // Tested after a whole function, so no piece ends inside one. The header and globals wait in
    // `out` until then, and whatever remains after the last function is left for the caller to
    // write.
    if (flush && out.size() > kPrintFlushBytes) {
      // The view is good for the length of this call, so the callback must write or copy the text
      // before it returns.
      flush(out.str());
      out.clear();
    }
  }
}

}  // namespace ir
