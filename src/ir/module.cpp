// Module, function, block and line records and their list operations. The
// records only hold and order text; the printers live in print.cpp.

#include <cstring>

#include "ir/alloc.hpp"
#include "ir/module.hpp"

namespace ir {

Line* new_line(support::MemManager* memory, const char* text) {
  // A null text gives a record without text, which print_body skips. It is caught here because
  // building a string_view from a null pointer is undefined.
  if (!text) return new_record<Line>(memory);
  return new_line(memory, std::string_view(text));
}

// The text may be a slice of a larger buffer, since its length is taken from the view and not from
// a terminator. When the record or the copy cannot be had the result is null, which
// block_append_line drops without a report.
Line* new_line(support::MemManager* memory, std::string_view text) {
  Line* line = new_record<Line>(memory);
  if (!line) return nullptr;
  line->text = copy_text(memory, text);
  if (!line->text) return nullptr;
  line->len = text.size();
  return line;
}

BasicBlock* new_basic_block(support::MemManager* memory, const char* label) {
  BasicBlock* block = new_record<BasicBlock>(memory);
  if (block) block->label = label;
  return block;
}

Param* new_param(support::MemManager* memory, IRType* ty, const char* name) {
  Param* param = new_record<Param>(memory);
  if (!param) return nullptr;
  param->ty = ty;
  param->name = name;
  return param;
}

Function* new_function(support::MemManager* memory, const char* name, IRType* ret_ty) {
  Function* function = new_record<Function>(memory);
  if (!function) return nullptr;
  function->name = name;
  function->ret_ty = ret_ty;
  return function;
}

void function_add_param(Function* function, Param* param) {
  if (function && param) function->params.append(param);
}

// The link lives in the node itself, so a block must not be in a list already. Appending A again
// to A, B, C would clear A's next before C is linked to it; a walk from the head would then end at
// A and lose B and C.
void function_add_block(Function* function, BasicBlock* block) {
  if (function && block) function->blocks.append(block);
}

void block_append_line(BasicBlock* block, Line* line) {
  if (block && line) block->lines.append(line);
}

void block_append_text(support::MemManager* memory, BasicBlock* block, const char* text) {
  if (block) block_append_line(block, new_line(memory, text));
}

// Unlinks the block and relinks it behind the tail, leaving the count alone. With A, B, C, moving
// B sets A's next to C, C's next to B and the tail to B.
void function_move_block_to_end(Function* function, BasicBlock* block) {
  if (!function || !block) return;
  GSList<BasicBlock>& blocks = function->blocks;
  // Needed for more than speed: relinking the tail behind itself would make its next point to
  // itself, and printing the function would not end.
  if (blocks.tail == block) return;
  BasicBlock* before = nullptr;
  BasicBlock* node = blocks.head;
  while (node && node != block) {
    before = node;
    node = node->next;
  }
  // The block was not in this list, so it is added as a new one and here the count does go up.
  if (!node) {
    blocks.append(block);
    return;
  }
  if (before) {
    before->next = block->next;
  } else {
    blocks.head = block->next;
  }
  block->next = nullptr;
  blocks.tail->next = block;
  blocks.tail = block;
}

void function_set_attrs(Function* function, const char* text) {
  if (function) function->attrs = text;
}

const char* function_get_name(const Function* function) { return function ? function->name : nullptr; }
IRType* function_get_ret_ty(const Function* function) { return function ? function->ret_ty : nullptr; }
GSList<Param>* function_get_params(Function* function) { return function ? &function->params : nullptr; }
Param* function_get_param_head(const Function* function) { return function ? function->params.head : nullptr; }
Function* function_get_next(const Function* function) { return function ? function->next : nullptr; }
uint32_t function_is_declared(const Function* function) { return function ? function->is_declared : 0; }
const char* param_get_name(const Param* param) { return param ? param->name : nullptr; }
IRType* param_get_ty(const Param* param) { return param ? param->ty : nullptr; }
Param* param_get_next(const Param* param) { return param ? param->next : nullptr; }

LLVMModule* new_module(support::MemManager* memory, const char* name) {
  LLVMModule* module = new_record<LLVMModule>(memory);
  if (module) module->name = name;
  return module;
}

GlobalVariable* new_global_variable(support::MemManager* memory, const char* name, IRType* ty) {
  GlobalVariable* global = new_record<GlobalVariable>(memory);
  if (!global) return nullptr;
  global->name = name;
  global->ty = ty;
  // This can stay set when an initializer is added later, because print_global_full leaves the
  // word out for initialized globals.
  global->linkage = "external";
  return global;
}

void module_add_function(LLVMModule* module, Function* function) {
  if (module && function) module->functions.append(function);
}

void module_add_global(LLVMModule* module, GlobalVariable* global) {
  if (module && global) module->globals.append(global);
}

void module_set_target(LLVMModule* module, const char* text) {
  if (module) module->target = text;
}

void global_set_constant(GlobalVariable* global, uint32_t constant) {
  if (global) global->constant = constant;
}

void global_set_unnamed_addr(GlobalVariable* global, uint32_t unnamed_addr) {
  if (global) global->unnamed_addr = unnamed_addr;
}

// Looks in the index, which compares the characters of the name and not the pointer. A node
// appended to named_types without module_add_named_type would not be found.
NamedTypeNode* find_named_type(const LLVMModule* module, const char* name) {
  if (!module || !name) return nullptr;
  auto found = module->named_type_index.find(name);
  return found == module->named_type_index.end() ? nullptr : found->second;
}

int32_t _is_type_defined_in_module(const LLVMModule* module, const char* name) {
  return find_named_type(module, name) ? 1 : 0;
}

// The first type listed under a name stays, even when it is opaque and a later one of that name
// has members.
void module_add_named_type(LLVMModule* module, support::MemManager* memory, IRType* ty) {
  const char* name = get_struct_name(ty);
  if (!module || !name || _is_type_defined_in_module(module, name)) return;
  NamedTypeNode* node = new_record<NamedTypeNode>(memory);
  if (!node) return;
  node->ty = ty;
  module->named_types.append(node);
  // The key is a view of the type's own name, not a copy, so that text must live as long as the
  // index.
  module->named_type_index.try_emplace(name, node);
}

// Peels one pointer or array layer per round. For %"a.B"** the first round finds another pointer
// and no name, and the second finds a.B and lists it. A null type or one of another kind ends the
// loop.
void module_ensure_opaque_for_type(LLVMModule* module, support::MemManager* memory, IRType* ty) {
  while (ty && (ty->kind == kPointerKind || ty->kind == kArrayKind)) {
    IRType* inner = ty->kind == kPointerKind ? ty->first.pointee : ty->first.element;
    // An array element must have a known size in LLVM, so a struct held directly in an array is
    // not a candidate for an opaque entry and its name stays null here.
    const char* name = ty->kind == kPointerKind ? get_struct_name(inner) : nullptr;
    if (name && std::strchr(name, '.') && !_is_type_defined_in_module(module, name)) {
      module_add_named_type(module, memory, Struct(memory, nullptr, 0, name));
      return;
    }
    ty = inner;
  }
}

Function* create_function(support::MemManager* memory, LLVMModule* module, const char* name, IRType* ret_ty) {
  const char* copy = name ? copy_text(memory, name) : nullptr;
  // Tells a failed copy from a null name, which is passed on as null. Leaving before new_function
  // keeps a function that lost its name out of the module.
  if (name && !copy) return nullptr;
  Function* function = new_function(memory, copy, ret_ty);
  module_add_function(module, function);
  return function;
}

Function* create_declare(support::MemManager* memory, LLVMModule* module, const char* name, IRType* ret_ty) {
  Function* function = create_function(memory, module, name, ret_ty);
  if (function) function->is_declared = 1;
  return function;
}

Param* add_param(support::MemManager* memory, Function* function, IRType* ty, const char* name) {
  const char* copy = name ? copy_text(memory, name) : nullptr;
  if (name && !copy) return nullptr;
  Param* param = new_param(memory, ty, copy);
  function_add_param(function, param);
  return param;
}

// With a null function the block is still returned, unattached, and can be added later. The label
// is a separate copy, which function_seal_body relies on when it frees labels.
BasicBlock* create_block(support::MemManager* memory, Function* function, const char* label) {
  const char* copy = label ? copy_text(memory, label) : nullptr;
  if (label && !copy) return nullptr;
  BasicBlock* block = new_basic_block(memory, copy);
  function_add_block(function, block);
  return block;
}

}  // namespace ir
