#pragma once
// The IR module model: module, global variables, named struct types,
// functions, parameters, basic blocks, instruction lines and the values
// instructions produce and consume, plus the printer that writes a module as
// a .ll text in one of three forms (full, declaration stub, definitions only).
//
// Every instruction is already a line of LLVM assembly text; this model only
// orders those lines. Records come from the memory manager and are never
// freed. The basic constructors keep the texts handed to them; the
// convenience constructors (create_*, add_param) copy names first.

#include <cstdint>
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ir/type.hpp"
#include "support/mem.hpp"
#include "support/text.hpp"

namespace ir {

// A singly linked list over nodes whose first field is `next`.
template <class T>
struct GSList {
  T* head;
  T* tail;
  uint64_t count;

  void append(T* node) {
    node->next = nullptr;
    if (tail) {
      tail->next = node;
    } else {
      head = node;
    }
    tail = node;
    ++count;
  }

  // Walks from the head; null past the end.
  T* at(uint64_t index) const {
    T* node = head;
    while (node && index--) node = node->next;
    return node;
  }
};

struct Line {
  Line* next;
  const char* text;  // without indentation or newline; a private copy
  uint64_t len;
};

struct BasicBlock {
  BasicBlock* next;
  const char* label;  // without '%' or ':'; null prints no label line
  GSList<Line> lines;
  uint32_t terminated;  // 1 once a terminator was emitted (set by the builder)
};

struct Param {
  Param* next;
  IRType* ty;
  const char* name;  // normally '%' + the source name
};

struct Function {
  Function* next;
  const char* name;  // the symbol without '@'
  IRType* ret_ty;
  GSList<Param> params;
  GSList<BasicBlock> blocks;
  uint32_t is_declared;  // 1 = declaration without body
  uint32_t is_vararg;
  const char* attrs;  // function attribute text, or null
  // The printed body once it is sealed (function_seal_body), printed before
  // any blocks; null until then.
  const char* body_text;
  uint64_t body_len;
};

// unnamed_addr values.
enum : uint32_t { kNoUnnamedAddr = 0, kUnnamedAddr = 1, kLocalUnnamedAddr = 2 };

struct GlobalVariable {
  GlobalVariable* next;
  const char* name;  // symbol without '@'
  IRType* ty;        // the stored value's type, not a pointer to it
  const char* init;  // "0", c"abc\00", "zeroinitializer", ...; null for none
  uint32_t constant;  // 1 prints `constant`, else `global`
  const char* linkage;  // "external" when created; may be null
  uint32_t unnamed_addr;
};

struct NamedTypeNode {
  NamedTypeNode* next;
  IRType* ty;  // a named struct
};

struct LLVMModule {
  const char* name;
  GSList<Function> functions;
  GSList<GlobalVariable> globals;
  const char* target;  // target triple, or null
  GSList<NamedTypeNode> named_types;
  // The node of each named type by name (module_add_named_type keeps it), so
  // a module of thousands of classes finds one without a walk.
  std::pmr::unordered_map<std::string_view, NamedTypeNode*> named_type_index{support::arena_resource()};
};

// What an instruction yields and what operands are. `name` is the operand
// text written after the type (`%7`, `%x`, `@.str.3`, `42`, `null`).
// A storage location has a pointer type whose pointee is the stored type.
struct Value {
  Value* next;  // argument chains of calls
  IRType* ty;
  const char* name;
  uint32_t isconst;
  int64_t int_val;
  double float_val;
};

// Print modes of LLVMModulePrint.
enum : int32_t { kPrintFull = 0, kPrintStub = 1, kPrintText = 2 };

// ---- records and lists ----
Line* new_line(support::MemManager* memory, const char* text);
Line* new_line(support::MemManager* memory, std::string_view text);
BasicBlock* new_basic_block(support::MemManager* memory, const char* label);
Param* new_param(support::MemManager* memory, IRType* ty, const char* name);
Function* new_function(support::MemManager* memory, const char* name, IRType* ret_ty);
void function_add_param(Function* function, Param* param);
void function_add_block(Function* function, BasicBlock* block);
void block_append_line(BasicBlock* block, Line* line);
void block_append_text(support::MemManager* memory, BasicBlock* block, const char* text);
void function_move_block_to_end(Function* function, BasicBlock* block);
void function_set_attrs(Function* function, const char* text);
// Prints the finished body (labels and lines, as the module printer writes
// them) once, into one text from `text_memory`, and gives the blocks and
// their labels back to `block_memory`, which they came from: a module of
// thousands of functions then holds one compact text per body instead of a
// record per line, and the memory the lines came from can be released.
// No block or line of the function may be used afterwards.
void function_seal_body(Function* function, support::MemManager* text_memory, support::MemManager* block_memory);
const char* function_get_name(const Function* function);
IRType* function_get_ret_ty(const Function* function);
GSList<Param>* function_get_params(Function* function);
Param* function_get_param_head(const Function* function);
Function* function_get_next(const Function* function);
uint32_t function_is_declared(const Function* function);
const char* param_get_name(const Param* param);
IRType* param_get_ty(const Param* param);
Param* param_get_next(const Param* param);

// ---- module ----
LLVMModule* new_module(support::MemManager* memory, const char* name);
GlobalVariable* new_global_variable(support::MemManager* memory, const char* name, IRType* ty);
void module_add_function(LLVMModule* module, Function* function);
void module_add_global(LLVMModule* module, GlobalVariable* global);
void module_set_target(LLVMModule* module, const char* text);
void global_set_constant(GlobalVariable* global, uint32_t constant);
void global_set_unnamed_addr(GlobalVariable* global, uint32_t unnamed_addr);
// Lists `ty` unless it is not a named struct or its name is already listed.
void module_add_named_type(LLVMModule* module, support::MemManager* memory, IRType* ty);
int32_t _is_type_defined_in_module(const LLVMModule* module, const char* name);
// The node listing the named type `name`, or null.
NamedTypeNode* find_named_type(const LLVMModule* module, const char* name);
// Lists an opaque struct for every named struct with a '.' in its name that
// `ty` reaches through pointers (and arrays) and the module does not list.
void module_ensure_opaque_for_type(LLVMModule* module, support::MemManager* memory, IRType* ty);

// ---- convenience constructors (names are copied) ----
Function* create_function(support::MemManager* memory, LLVMModule* module, const char* name, IRType* ret_ty);
Function* create_declare(support::MemManager* memory, LLVMModule* module, const char* name, IRType* ret_ty);
Param* add_param(support::MemManager* memory, Function* function, IRType* ty, const char* name);
BasicBlock* create_block(support::MemManager* memory, Function* function, const char* label);
Value* const_int(support::MemManager* memory, int32_t width, int64_t value);
Value* const_int32(support::MemManager* memory, int64_t value);
Value* const_int64(support::MemManager* memory, int64_t value);

// ---- values (texts are referenced, not copied) ----
Value* ConstInt(support::MemManager* memory, IRType* ty, int64_t value, const char* text);
Value* ConstNull(support::MemManager* memory, IRType* ty, const char* text);
Value* ConstZero(support::MemManager* memory, IRType* ty);
// The name is "%e" of the value when that text reads back as the same
// number; otherwise (and for inf and nan) LLVM's hexadecimal double form.
// `float` and `half` constants are rounded to their type first, since LLVM
// accepts only exactly representable values for them; `fp128` constants are
// always written in LLVM's 0xL form, the only one it reads for that type.
Value* ConstFloat(support::MemManager* memory, IRType* ty, double value);
Value* SSAValue(support::MemManager* memory, IRType* ty, const char* name);
IRType* value_get_ty(const Value* value);
Value* value_get_next(const Value* value);
void value_set_ty(Value* value, IRType* ty);
void value_set_next(Value* value, Value* next);
void value_set_name(Value* value, const char* name);
void value_set_isconst(Value* value, uint32_t isconst);

// ---- printing (appends; the output grows, nothing is cut) ----
// The type's text, one space, the name: `i32 42`.
void ValuePrint(support::Text& out, const Value* value);
void FunctionPrint(support::Text& out, const Function* function);
// Takes the text printed so far whenever it has grown past kPrintFlushBytes
// (after a whole function); the text is then cleared. A module's print need
// not be in memory whole this way.
using PrintFlush = std::function<void(std::string_view)>;
inline constexpr size_t kPrintFlushBytes = 256 * 1024;

// Mode 0 full, 1 stub, 2 text. Modes 0 and 1 first list opaque structs for
// the other modules' classes the function signatures point to. With
// `flush`, the text goes out in pieces and `out` holds the last one.
void LLVMModulePrint(support::Text& out, LLVMModule* module, support::MemManager* memory, int32_t mode,
                     const PrintFlush& flush = {});
// 1 when a symbol must be written quoted (@"name").
int32_t _ll_name_needs_quote(const char* name);
// Appends '@' and the symbol, quoted when it needs it.
void print_symbol(support::Text& out, const char* name);

}  // namespace ir
