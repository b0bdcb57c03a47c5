// Inline assembly: operands and clobbers are collected from the template's
// placeholders, the keyword lists and the second positional argument, then
// one `call ... asm sideeffect inteldialect "...", "..."(...)` line is
// emitted and the outputs are stored back.
//
// With one register output the call yields that output's type; with
// several it yields a literal struct of their types, whose members are
// extracted and stored into the output variables one by one. Outputs that
// may live in memory are passed by address instead.

#include "translator/lower/inline_asm.hpp"

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "translator/lower/fstring_parts.hpp"
#include "translator/lower/closures.hpp"
#include "ir/builder.hpp"
#include "support/text.hpp"
#include "translator/core/ast_access.hpp"
#include "translator/lower/expr.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using ir::IRType;
using ir::Value;

namespace {

// ---- descriptor names ----

struct Descriptor {
  const char* name;
  const char* text;
};

constexpr Descriptor kFixedDescriptors[] = {
    {"CLOBBER_MEMORY", "memory"}, {"CLOBBER_CC", "cc"}, {"OUTPUT_REG", "=r"}, {"OUTPUT_MEM", "=m"},
    {"REG_ANY", "r"},             {"INPUT_REG", "r"},   {"INPUT_MEM", "m"},
};

// Registers with a constraint letter, by their 32- and 64-bit names; each
// is named OUTPUT_<reg> ("=" + letter), REG_<reg> and INPUT_<reg> (letter).
struct LetterRegister {
  const char* reg32;
  const char* reg64;
  const char* letter;
};

constexpr LetterRegister kLetterRegisters[] = {
    {"EAX", "RAX", "a"}, {"EBX", "RBX", "b"}, {"ECX", "RCX", "c"},
    {"EDX", "RDX", "d"}, {"ESI", "RSI", "S"}, {"EDI", "RDI", "D"},
};

struct LetterPrefix {
  const char* prefix;
  const char* texts[6];  // per row of kLetterRegisters
};

constexpr LetterPrefix kLetterPrefixes[] = {
    {"OUTPUT_", {"=a", "=b", "=c", "=d", "=S", "=D"}},
    {"REG_", {"a", "b", "c", "d", "S", "D"}},
    {"INPUT_", {"a", "b", "c", "d", "S", "D"}},
};

// Registers a CLOBBER_<name> descriptor names, in lower case.
constexpr const char* kClobberRegisters[] = {
    "rax", "rbx", "rcx", "rdx", "rsi", "rdi", "rbp", "rsp", "r8",  "r9",  "r10", "r11", "r12", "r13",
    "r14", "r15", "eax", "ebx", "ecx", "edx", "esi", "edi", "dx",  "ax",  "cx",  "si",  "di",
};

bool equals_upper(std::string_view upper, const char* lower) {
  if (upper.size() != std::strlen(lower)) return false;
  for (size_t i = 0; i < upper.size(); ++i) {
    char c = lower[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (upper[i] != c) return false;
  }
  return true;
}

// ---- operands ----

struct AsmParts {
  AST* call;                             // the c.Asm call, where errors are reported
  std::vector<AsmOperand> operands;      // in the order added
  std::vector<int32_t> placeholders;     // operand index per template placeholder
  std::vector<const char*> clobbers;
};

const frontend::Call* c_call_named(AST* node, const char* name) {
  return streq(_asm_is_c_call(node), name) ? frontend::as<frontend::Call>(node) : nullptr;
}

[[noreturn]] void reject_operand(AST* at, const char* what) {
  std::string message = support::format("c.Asm: %s", what);
  fatal_error(at, message.c_str());
}

// The constraint of an operand: its descriptor's text, a register ("r")
// when it has none. A descriptor whose text is empty would give a
// constraint LLVM cannot parse, so it is rejected.
const char* operand_constraint(Translator* tr, AsmParts& parts, const frontend::Call* call) {
  if (arg_count(call) < 2) return "r";
  const char* text = _resolve_asm_descr(tr->memory, (*call->args)[1]);
  if (!*text) reject_operand(parts.call, "未知的操作数约束描述符");
  return text;
}

// The storage of the variable `c.AsmOut(name, d)` writes.
Value* output_storage(Translator* tr, const frontend::Call* out) {
  auto* name = arg_count(out) ? frontend::as<frontend::Name>((*out->args)[0]) : nullptr;
  if (!name || !name->id) return nullptr;
  if (is_nonlocal_name(tr, name->id)) return get_nonlocal_var_ptr(tr, name->id, name);
  return lookup_var(tr->symtab, name->id);
}

// Records the operand of `c.AsmOut(...)` / `c.AsmInp(...)` at `node`; a
// node that is neither, or whose operand cannot be made, is fatal.
int32_t record_operand(Translator* tr, AsmParts& parts, AST* node) {
  if (const frontend::Call* out = c_call_named(node, "AsmOut")) {
    Value* storage = output_storage(tr, out);
    if (!storage || !is_ptr_type(storage->ty)) {
      reject_operand(parts.call, "c.AsmOut 的第一个参数必须是已定义的变量名");
    }
    _asm_add_operand(parts.operands, storage, operand_constraint(tr, parts, out), 1);
    return static_cast<int32_t>(parts.operands.size()) - 1;
  }
  if (const frontend::Call* in = c_call_named(node, "AsmInp")) {
    Value* v = arg_count(in) ? translate_value(tr, (*in->args)[0]) : nullptr;
    if (!v || !v->ty || !v->name) reject_operand(parts.call, "c.AsmInp 的操作数无法翻译");
    _asm_add_operand(parts.operands, v, operand_constraint(tr, parts, in), 0);
    return static_cast<int32_t>(parts.operands.size()) - 1;
  }
  reject_operand(parts.call, "操作数必须写作 c.AsmOut(变量, 描述符) 或 c.AsmInp(表达式, 描述符)");
}

// The operands of a keyword list, every element a call of `c.<kind>`.
void record_list_operands(Translator* tr, AsmParts& parts, AST* list_node, const char* kind) {
  auto* list = frontend::as<frontend::List>(list_node);
  if (!list || !list->elts) return;
  for (AST* element : *list->elts) {
    if (!c_call_named(element, kind)) {
      std::string message = support::format("关键字列表的元素必须是 c.%s(...)", kind);
      reject_operand(parts.call, message.c_str());
    }
    record_operand(tr, parts, element);
  }
}

void record_clobbers(Translator* tr, AsmParts& parts, AST* list_node) {
  auto* list = frontend::as<frontend::List>(list_node);
  if (!list || !list->elts) return;
  for (AST* element : *list->elts) {
    const char* text = _resolve_asm_descr(tr->memory, element);
    if (text && *text) parts.clobbers.push_back(text);
  }
}

void collect_placeholders(Translator* tr, AsmParts& parts, AST* template_node) {
  for (AST* part : fstring_parts(template_node)) {
    auto* formatted = frontend::as<frontend::FormattedValue>(part);
    if (formatted) parts.placeholders.push_back(record_operand(tr, parts, formatted->value));
  }
}

void collect_keywords(Translator* tr, AsmParts& parts, frontend::Call* call) {
  if (!call->keywords) return;
  for (AST* node : *call->keywords) {
    auto* keyword = frontend::as<frontend::Keyword>(node);
    if (!keyword || !keyword->arg) continue;
    if (streq(keyword->arg, "out")) {
      record_list_operands(tr, parts, keyword->value, "AsmOut");
    } else if (streq(keyword->arg, "inp") || streq(keyword->arg, "inputs")) {
      record_list_operands(tr, parts, keyword->value, "AsmInp");
    } else if (streq(keyword->arg, "op") || streq(keyword->arg, "clobber")) {
      record_clobbers(tr, parts, keyword->value);
    }
  }
}

// Positions: the outputs in the order added, then the inputs.
std::vector<int32_t> operand_positions(const std::vector<AsmOperand>& operands, int32_t* output_count) {
  std::vector<int32_t> positions(operands.size());
  int32_t outputs = 0;
  for (const AsmOperand& op : operands) outputs += op.is_output ? 1 : 0;
  int32_t next_output = 0;
  int32_t next_input = outputs;
  for (size_t i = 0; i < operands.size(); ++i) positions[i] = operands[i].is_output ? next_output++ : next_input++;
  *output_count = outputs;
  return positions;
}

// The operands in position order.
std::vector<const AsmOperand*> in_position_order(const std::vector<AsmOperand>& operands,
                                                 const std::vector<int32_t>& positions) {
  std::vector<const AsmOperand*> ordered(operands.size());
  for (size_t i = 0; i < operands.size(); ++i) ordered[positions[i]] = &operands[i];
  return ordered;
}

std::string template_text(AST* template_node, const std::vector<int32_t>& placeholders,
                          const std::vector<int32_t>& positions) {
  std::string text;
  size_t k = 0;
  for (AST* part : fstring_parts(template_node)) {
    if (auto* literal = frontend::as<frontend::Constant>(part)) {
      if (literal->str_val) text += literal->str_val;
    } else if (frontend::as<frontend::FormattedValue>(part)) {
      support::appendf(text, "$%d", positions[placeholders[k++]]);
    }
  }
  return text;
}

// LLVM names the registers that GCC-style constraints write as one letter
// explicitly; the letters alone are not accepted by its code generator.
struct RegisterLetter {
  char letter;
  const char* llvm;
};

constexpr RegisterLetter kRegisterLetters[] = {
    {'a', "{ax}"}, {'b', "{bx}"}, {'c', "{cx}"}, {'d', "{dx}"}, {'S', "{si}"}, {'D', "{di}"},
};

// An operand's constraint with register letters in LLVM's form ("=a"
// becomes "={ax}", "am" "{ax}m"); text inside braces is kept.
std::string llvm_constraint(const char* constraint) {
  std::string text;
  int32_t depth = 0;
  for (const char* c = constraint; *c; ++c) {
    depth += *c == '{' ? 1 : (*c == '}' && depth > 0 ? -1 : 0);
    const char* llvm = nullptr;
    for (const RegisterLetter& r : kRegisterLetters) {
      if (depth == 0 && *c == r.letter) llvm = r.llvm;
    }
    text += llvm ? std::string(llvm) : std::string(1, *c);
  }
  return text;
}

// An output that may live in memory (its constraint allows "m") is written
// by the assembly through its variable's address, which LLVM passes as an
// argument ("=*m"); every other output is a result of the call.
bool is_memory_output(const AsmOperand* op) {
  if (!op->is_output) return false;
  int32_t depth = 0;
  for (const char* c = op->constraint; *c; ++c) {
    depth += *c == '{' ? 1 : (*c == '}' && depth > 0 ? -1 : 0);
    if (depth == 0 && *c == 'm') return true;
  }
  return false;
}

std::string constraint_text(const std::vector<const AsmOperand*>& ordered, const std::vector<const char*>& clobbers) {
  std::string text;
  for (const AsmOperand* op : ordered) {
    if (!text.empty()) text += ",";
    const char* constraint = op->constraint;
    if (op->is_output) {
      if (*constraint == '=') ++constraint;
      text += is_memory_output(op) ? "=*" : "=";
    }
    text += llvm_constraint(constraint);
  }
  for (const char* clobber : clobbers) {
    if (!text.empty()) text += ",";
    support::appendf(text, "~{%s}", clobber);
  }
  return text;
}

IRType* stored_type(Translator* tr, const AsmOperand* output) {
  IRType* ty = is_ptr_type(output->value->ty) ? output->value->ty->first.pointee : nullptr;
  return ty ? ty : ir::Int32(tr->memory);
}

// The inputs and the addresses of memory outputs, in position order.
std::string argument_text(Translator* tr, const std::vector<const AsmOperand*>& ordered) {
  std::string text;
  for (const AsmOperand* op : ordered) {
    if (op->is_output && !is_memory_output(op)) continue;
    if (!text.empty()) text += ", ";
    text += ir::type_string(op->value->ty);
    if (op->is_output) text += " elementtype(" + ir::type_string(stored_type(tr, op)) + ")";
    text += std::string(" ") + op->value->name;
  }
  return text;
}

// void, the one output's type, or a literal struct of every output's type.
IRType* result_type(Translator* tr, const std::vector<const AsmOperand*>& outputs) {
  support::MemManager* m = tr->memory;
  if (outputs.empty()) return ir::Void(m);
  if (outputs.size() == 1) return stored_type(tr, outputs[0]);
  ir::ParamNode* head = nullptr;
  ir::ParamNode* tail = nullptr;
  for (const AsmOperand* output : outputs) {
    tail = ir::param_list_append(head, tail, ir::new_param_node(m, stored_type(tr, output)));
    if (!head) head = tail;
  }
  return ir::Struct(m, head, outputs.size(), nullptr);
}

// Stores the call's result into the outputs; returns the first output's value.
Value* store_outputs(Translator* tr, Value* result, const std::vector<const AsmOperand*>& outputs) {
  ir::IRBuilder* b = tr->builder;
  if (outputs.size() == 1) {
    ir::build_store(b, result, outputs[0]->value);
    return result;
  }
  Value* first = nullptr;
  std::string aggregate = ir::type_string(result->ty);
  for (size_t i = 0; i < outputs.size(); ++i) {
    const char* name = ir::_alloc_ssa_name(b);
    ir::_emit(b, support::format("%s = extractvalue %s %s, %zu", name, aggregate.c_str(), result->name, i));
    Value* member = ir::SSAValue(tr->memory, stored_type(tr, outputs[i]), name);
    ir::build_store(b, member, outputs[i]->value);
    if (!first) first = member;
  }
  return first;
}

}  // namespace

const char* _resolve_register(const char* name) {
  if (!name) return "";
  for (const Descriptor& d : kFixedDescriptors) {
    if (streq(d.name, name)) return d.text;
  }
  std::string_view text = name;
  for (const LetterPrefix& prefix : kLetterPrefixes) {
    std::string_view p = prefix.prefix;
    if (text.substr(0, p.size()) != p) continue;
    std::string_view reg = text.substr(p.size());
    for (size_t i = 0; i < std::size(kLetterRegisters); ++i) {
      if (reg == kLetterRegisters[i].reg32 || reg == kLetterRegisters[i].reg64) return prefix.texts[i];
    }
  }
  constexpr std::string_view kClobber = "CLOBBER_";
  if (text.substr(0, kClobber.size()) == kClobber) {
    for (const char* reg : kClobberRegisters) {
      if (equals_upper(text.substr(kClobber.size()), reg)) return reg;
    }
  }
  return "";
}

const char* _resolve_asm_descr(support::MemManager* memory, AST* node) {
  if (auto* constant = frontend::as<frontend::Constant>(node)) {
    return constant->const_kind == frontend::ConstKind::Str && constant->str_val ? constant->str_val : "";
  }
  if (auto* attribute = frontend::as<frontend::Attribute>(node)) {
    auto* module = frontend::as<frontend::Name>(attribute->value);
    auto* group = frontend::as<frontend::Attribute>(attribute->value);
    auto* group_module = group ? frontend::as<frontend::Name>(group->value) : nullptr;
    bool of_t = module && streq(module->id, "t");
    bool of_asm_descr = group_module && streq(group_module->id, "t") && streq(group->attr, "ASM_DESCR");
    return of_t || of_asm_descr ? _resolve_register(attribute->attr) : "";
  }
  auto* binop = frontend::as<frontend::BinOp>(node);
  if (binop && binop->op == frontend::AstOp::BitOr) {
    std::string both = std::string(_resolve_asm_descr(memory, binop->left)) + _resolve_asm_descr(memory, binop->right);
    return support::arena_strdup(both);
  }
  return "";
}

const char* _asm_is_c_call(AST* node) {
  auto* call = frontend::as<frontend::Call>(node);
  auto* callee = call ? frontend::as<frontend::Attribute>(call->func) : nullptr;
  auto* module = callee ? frontend::as<frontend::Name>(callee->value) : nullptr;
  return module && streq(module->id, "c") ? callee->attr : nullptr;
}

int32_t _asm_add_operand(std::vector<AsmOperand>& operands, Value* value, const char* constraint, int32_t is_output) {
  operands.push_back(AsmOperand{value, constraint ? constraint : "", is_output});
  return static_cast<int32_t>(operands.size());
}

const char* _asm_escape_for_ir(support::MemManager* memory, const char* text) {
  std::string out;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text ? text : ""); *c; ++c) {
    if (*c == '"' || *c == '\\' || *c < 0x20) {
      support::appendf(out, "\\%02X", *c);
    } else {
      out.push_back(static_cast<char>(*c));
    }
  }
  return support::manager_strdup(memory, out);
}

Value* translate_c_asm(Translator* tr, frontend::Call* call) {
  if (!tr || !tr->builder || arg_count(call) == 0) return nullptr;
  support::MemManager* m = tr->memory;
  AST* template_node = (*call->args)[0];
  AsmParts parts;
  parts.call = call;
  collect_placeholders(tr, parts, template_node);
  collect_keywords(tr, parts, call);
  if (arg_count(call) >= 2) record_clobbers(tr, parts, (*call->args)[1]);

  int32_t output_count = 0;
  std::vector<int32_t> positions = operand_positions(parts.operands, &output_count);
  std::vector<const AsmOperand*> ordered = in_position_order(parts.operands, positions);
  std::vector<const AsmOperand*> outputs;  // the register outputs, the call's results
  for (int32_t i = 0; i < output_count; ++i) {
    if (!is_memory_output(ordered[i])) outputs.push_back(ordered[i]);
  }

  std::string asm_text = template_text(template_node, parts.placeholders, positions);
  const char* escaped_text = _asm_escape_for_ir(m, asm_text.c_str());
  const char* constraints = _asm_escape_for_ir(m, constraint_text(ordered, parts.clobbers).c_str());
  IRType* ret = result_type(tr, outputs);
  std::string line;
  const char* result_name = outputs.empty() ? nullptr : ir::_alloc_ssa_name(tr->builder);
  if (result_name) support::appendf(line, "%s = ", result_name);
  support::appendf(line, "call %s asm sideeffect inteldialect \"%s\", \"%s\"(%s)", ir::type_string(ret).c_str(),
                   escaped_text, constraints, argument_text(tr, ordered).c_str());
  ir::_emit(tr->builder, line);
  Value* stored = result_name ? store_outputs(tr, ir::SSAValue(m, ret, result_name), outputs) : nullptr;
  if (output_count == 0) return nullptr;
  if (is_memory_output(ordered[0])) return ir::build_load(tr->builder, stored_type(tr, ordered[0]), ordered[0]->value);
  return stored;
}

}  // namespace translator
