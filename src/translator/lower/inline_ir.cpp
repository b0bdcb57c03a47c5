// Inline IR: the instruction text is rebuilt with operand markers, parsed
// into destination, opcode and the first two operands, and re-emitted
// through the builder by a table of accepted opcodes.
//
// Operands of different integer widths meet at the wider one (sign
// extension), and floating operations convert integer operands, so the
// re-emitted instruction is always well typed.

#include "translator/lower/inline_ir.hpp"

#include <cstdlib>
#include <cstring>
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

// The view covers a whole string literal, so data() is null-terminated, which the strstr in
// _llvmir_find_op_marker depends on. The format string in instruction_text spells the same prefix
// and has to change together with this one.
constexpr std::string_view kMarker = "%__OP";

struct Predicate {
  const char* word;
  int32_t code;
};

// The u-words here are unsigned orders, while in the fcmp table the same words mean "unordered or
// ...". That is why each instruction has its own table and match function.
constexpr Predicate kIcmpPredicates[] = {
    {"eq", ir::kICmpEq},   {"ne", ir::kICmpNe},   {"sgt", ir::kICmpSgt}, {"sge", ir::kICmpSge},
    {"slt", ir::kICmpSlt}, {"sle", ir::kICmpSle}, {"ugt", ir::kICmpUgt}, {"uge", ir::kICmpUge},
    {"ult", ir::kICmpUlt}, {"ule", ir::kICmpUle},
};

constexpr Predicate kFcmpPredicates[] = {
    {"oeq", ir::kFCmpOeq}, {"ogt", ir::kFCmpOgt}, {"oge", ir::kFCmpOge}, {"olt", ir::kFCmpOlt},
    {"ole", ir::kFCmpOle}, {"one", ir::kFCmpOne}, {"ord", ir::kFCmpOrd}, {"uno", ir::kFCmpUno},
    {"ueq", ir::kFCmpUeq}, {"ugt", ir::kFCmpUgt}, {"uge", ir::kFCmpUge}, {"ult", ir::kFCmpUlt},
    {"ule", ir::kFCmpUle}, {"une", ir::kFCmpUne},
};

// N is deduced from the table, so a new row needs no count elsewhere. A word without a row gives
// the fallback instead of an error.
template <size_t N>
int32_t match_predicate(const Predicate (&table)[N], const char* word, int32_t fallback) {
  for (const Predicate& p : table) {
    if (streq(p.word, word)) return p.code;
  }
  return fallback;
}

// The operands in marker order: an output's storage or an input's value.
struct Operand {
  Value* value;
  // Decides whether _llvmir_store_outputs writes the result through `value`; for an input, `value`
  // is what the instruction works on.
  bool is_output;
};

// Does not return, so the callers go on to use the storage or value without another null test.
[[noreturn]] void reject_operand(AST* at, const char* what) {
  std::string message = support::format("c.LLVMIR: %s", what);
  fatal_error(at, message.c_str());
}

// The operand of one formatted part, recorded with the next marker; false
// when the part is not an operand (it then contributes no text).
bool record_operand(Translator* tr, AST* at, AST* value, std::vector<Operand>& operands) {
  auto* call = frontend::as<frontend::Call>(value);
  if (!call) return false;
  auto* callee = frontend::as<frontend::Attribute>(call->func);
  auto* module = callee ? frontend::as<frontend::Name>(callee->value) : nullptr;
  // True only when callee is non-null, so the tests below may read callee->attr once they have
  // checked of_c.
  bool of_c = module && streq(module->id, "c");
  if (of_c && streq(callee->attr, "LOut")) {
    auto* name = arg_count(call) ? frontend::as<frontend::Name>((*call->args)[0]) : nullptr;
    Value* storage = nullptr;
    if (name && name->id) {
      // A nonlocal variable is reached through a pointer that get_nonlocal_var_ptr supplies; other
      // names come from the symbol table. In both cases the address is recorded, not the current
      // value.
      storage = is_nonlocal_name(tr, name->id) ? get_nonlocal_var_ptr(tr, name->id, call)
                                               : lookup_var(tr->symtab, name->id);
    }
    // The result is later stored through this value, so it has to be a pointer.
    if (!storage || !is_ptr_type(storage->ty)) reject_operand(at, "c.LOut 的参数必须是已定义的变量名");
    operands.push_back(Operand{storage, true});
    return true;
  }
  // Another call on `c` is not an operand: nothing is recorded, so no number is used up.
  if (of_c && !streq(callee->attr, "LInp")) return false;
  // `{c.LInp(x)}` contributes x, while a call outside `c`, such as `{f(x)}`, is itself the
  // expression and contributes its result.
  AST* expression = of_c ? (arg_count(call) ? (*call->args)[0] : nullptr) : value;
  Value* v = translate_value(tr, expression);
  // Later steps read the type of an operand without testing it, so an operand without one must not
  // get into the list.
  if (!v || !v->ty) reject_operand(at, "操作数无法翻译");
  operands.push_back(Operand{v, false});
  return true;
}

// The instruction text with markers, and its operands.
std::string instruction_text(Translator* tr, frontend::Call* call, std::vector<Operand>& operands) {
  std::string text;
  // The caller has already made sure that there is a first argument.
  for (AST* part : fstring_parts((*call->args)[0])) {
    if (auto* literal = frontend::as<frontend::Constant>(part)) {
      if (literal->str_val) text += literal->str_val;
    } else if (auto* formatted = frontend::as<frontend::FormattedValue>(part)) {
      // Read before record_operand appends, so the number in the marker is the operand's index in
      // the vector. With two operands recorded, the next marker is `%__OP2__`.
      int32_t number = static_cast<int32_t>(operands.size());
      if (record_operand(tr, call, formatted->value, operands)) support::appendf(text, "%%__OP%d__", number);
    }
  }
  return text;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

// Takes the word off the front of the caller's view and leaves the blank after it: "  add i32 x"
// gives "add" and leaves " i32 x". At the end of the text the word is empty.
std::string next_word(std::string_view& text) {
  text = skip_blanks(text);
  size_t end = 0;
  while (end < text.size() && !is_blank(text[end])) ++end;
  std::string word(text.substr(0, end));
  text.remove_prefix(end);
  return word;
}

// The parser's -1 for "no marker" and a number past the last operand both become null, which
// emit_instruction and store_into test for.
Value* resolve_operand(int32_t number, const std::vector<Operand>& operands) {
  return number >= 0 && static_cast<size_t>(number) < operands.size() ? operands[number].value : nullptr;
}

// ---- emission by opcode ----

struct Operands {
  // The operands of the first and second marker after the opcode, null where there is no such
  // marker.
  Value* a;
  Value* b;
};

// The floating operations are the entries that begin with 'f'. operands_fit and emit_instruction
// look at that letter alone, so an integer operation starting with 'f' would be treated as
// floating.
const char* const kBinaryOps[] = {"add", "sub", "mul", "sdiv", "udiv", "srem", "urem", "and", "or",
                                  "xor", "shl", "lshr", "ashr", "fadd", "fsub", "fmul", "fdiv"};
// valid_conversion has a rule by name for each of these except bitcast, which takes the rules at
// its end. A new entry needs its own test there, or it is judged as a bitcast.
const char* const kConversions[] = {"zext", "sext", "trunc", "bitcast", "ptrtoint", "inttoptr"};

template <size_t N>
bool listed(const char* const (&table)[N], const std::string& word) {
  for (const char* entry : table) {
    if (word == entry) return true;
  }
  return false;
}

// Brings both operands to one type: the wider integer, or for floating
// operations the common floating type (double when neither is floating).
void unify(Translator* tr, Operands& ops, bool floating) {
  // The operands are replaced in place, so the caller must build the instruction from `ops` after
  // this call.
  if (floating) {
    IRType* ty = common_float_type(tr, ops.a, ops.b);
    if (!ty) ty = ir::Double(tr->memory);
    ops.a = coerce_to_type(tr, ops.a, ty);
    ops.b = coerce_to_type(tr, ops.b, ty);
    return;
  }
  widen_ints(tr, ops.a, ops.b);
}

// Whether `opcode` can convert `from` to `to` as LLVM requires.
bool valid_conversion(const std::string& opcode, const IRType* from, const IRType* to) {
  // The tests below count on a width of 0 for a type that is not an integer, so a nonzero width
  // also serves as the type check.
  int32_t from_bits = get_llvm_type_bits(from);
  int32_t to_bits = get_llvm_type_bits(to);
  // Equal widths are refused as well, since LLVM requires a strict change: i8 to i32 passes as 8 <
  // 32, i32 to i32 does not.
  if (opcode == "zext" || opcode == "sext") return from_bits && to_bits && from_bits < to_bits;
  if (opcode == "trunc") return from_bits && to_bits && from_bits > to_bits;
  if (opcode == "ptrtoint") return is_ptr_type(from) && to_bits;
  if (opcode == "inttoptr") return from_bits && is_ptr_type(to);
  // From here on the opcode is bitcast. A pointer may become only another pointer, never a number
  // of the same size.
  if (is_ptr_type(from) || is_ptr_type(to)) return is_ptr_type(from) && is_ptr_type(to);
  int32_t from_size = from_bits + get_llvm_float_bits(from);
  // Integer and floating widths are added so that either kind can stand on either side: i32 to
  // float compares 32 with 32 and passes, i64 to float compares 64 with 32 and fails. The test for
  // a positive size keeps out types that have neither width, which would otherwise match as 0 ==
  // 0.
  return from_size > 0 && from_size == to_bits + get_llvm_float_bits(to);
}

// Prints and returns: unlike a bad operand, an unaccepted instruction does not end the compilation
// here.
void report_unsupported(const std::string& opcode) {
  support::print("[LLVMIR] unsupported instruction: %s\n", opcode.c_str());
}

bool is_number(const Value* v) { return is_int_type(v->ty) || is_float_type(v->ty); }

// Whether a binary operation or comparison can take the two operands:
// floating operations any numbers (integers are converted), integer
// operations integers, `icmp` also two pointers.
bool operands_fit(const std::string& opcode, const Operands& ops) {
  // The letter covers fcmp as well as the floating arithmetic.
  if (opcode[0] == 'f') return is_number(ops.a) && is_number(ops.b);
  if (is_int_type(ops.a->ty) && is_int_type(ops.b->ty)) return true;
  // Both sides must be pointers; a pointer compared with an integer is refused.
  return opcode == "icmp" && is_ptr_type(ops.a->ty) && is_ptr_type(ops.b->ty);
}

// The emitted instruction's value; null for a store and when nothing
// could be emitted (the message is then printed).
Value* emit_instruction(Translator* tr, const std::string& opcode, std::string_view rest, Operands ops,
                        IRType* result_ty) {
  ir::IRBuilder* b = tr->builder;
  bool binary = listed(kBinaryOps, opcode) || opcode == "icmp" || opcode == "fcmp";
  // Tested before unify, which converts the operands and would hide the types they came with. When
  // an operand is missing, control passes the branches below and ends at report_unsupported.
  if (binary && ops.a && ops.b && !operands_fit(opcode, ops)) {
    support::print("[LLVMIR] invalid operands for %s: %s, %s\n", opcode.c_str(), ir::type_string(ops.a->ty).c_str(),
                   ir::type_string(ops.b->ty).c_str());
    return nullptr;
  }
  if (listed(kBinaryOps, opcode) && ops.a && ops.b) {
    unify(tr, ops, opcode[0] == 'f');
    return ir::_build_binop(b, opcode.c_str(), ops.a, ops.b);
  }
  if ((opcode == "icmp" || opcode == "fcmp") && ops.a && ops.b) {
    // The predicate is the word right after the opcode: " slt i32 ..." gives "slt". `rest` is this
    // function's own copy of the view, so taking the word does not move the caller's.
    std::string word = next_word(rest);
    bool floating = opcode == "fcmp";
    unify(tr, ops, floating);
    if (floating) return ir::build_fcmp(b, _llvmir_match_fcmp_pred(word.c_str()), ops.a, ops.b);
    return ir::build_icmp(b, _llvmir_match_icmp_pred(word.c_str()), ops.a, ops.b);
  }
  // The first marker is the value and the second the address, in LLVM's order. The null result
  // also keeps translate_c_llvmir from writing to any output.
  if (opcode == "store" && ops.a && ops.b && is_ptr_type(ops.b->ty)) {
    ir::build_store(b, ops.a, ops.b);
    return nullptr;
  }
  // The loaded type is the result type of the call, not what the pointer points to.
  if (opcode == "load" && ops.a && is_ptr_type(ops.a->ty)) return ir::build_load(b, result_ty, ops.a);
  if (listed(kConversions, opcode) && ops.a) {
    if (valid_conversion(opcode, ops.a->ty, result_ty)) return ir::_build_cast(b, opcode.c_str(), ops.a, result_ty);
    support::print("[LLVMIR] invalid conversion: %s %s to %s\n", opcode.c_str(), ir::type_string(ops.a->ty).c_str(),
                   ir::type_string(result_ty).c_str());
    return nullptr;
  }
  // Reached by opcodes outside the tables and by accepted ones with too few markers: in `add i32
  // %__OP0__, 1` the literal 1 is not an operand, so there is no second one and nothing is
  // emitted.
  report_unsupported(opcode);
  return nullptr;
}

void store_into(Translator* tr, Value* value, Value* address) {
  // A destination number that matches no operand arrives here as null, and an input used as
  // destination may not be an address; both are passed over.
  if (!address || !is_ptr_type(address->ty)) return;
  IRType* ty = address->ty->first.pointee;
  // The value takes the variable's type first, so the i1 of an icmp can go into an i32 variable.
  // Without a known pointee it is stored as it is.
  ir::build_store(tr->builder, ty ? coerce_to_type(tr, value, ty) : value, address);
}

// Runs over all operands, so a destination written with `c.LOut` is among them and gets the same
// value again.
void _llvmir_store_outputs(Translator* tr, Value* value, const std::vector<Operand>& operands) {
  for (const Operand& op : operands) {
    if (op.is_output) store_into(tr, value, op.value);
  }
}

}  // namespace

// Passing null through lets a caller continue a search without testing the text first.
const char* _llvmir_find_op_marker(const char* text) { return text ? std::strstr(text, kMarker.data()) : nullptr; }

// The marker has to start exactly at the pointer. For `%__OP12__` strtol stops at the underscore
// and gives 12; the digit test before it rules out signs and blanks, which strtol would accept.
int32_t _llvmir_parse_op_num(const char* marker) {
  if (!marker || std::strncmp(marker, kMarker.data(), kMarker.size()) != 0) return -1;
  const char* digits = marker + kMarker.size();
  if (*digits < '0' || *digits > '9') return -1;
  return static_cast<int32_t>(std::strtol(digits, nullptr, 10));
}

void _llvmir_extract_two_ops(const char* text, int32_t numbers[2]) {
  numbers[0] = numbers[1] = -1;
  const char* at = text;
  for (int i = 0; i < 2; ++i) {
    at = _llvmir_find_op_marker(at);
    if (!at) return;
    // A marker prefix without a number still takes its place, with -1, so the next one does not
    // move up into it.
    numbers[i] = _llvmir_parse_op_num(at);
    // Stepping past the prefix keeps the next search from finding the same marker again.
    at += kMarker.size();
  }
}

int32_t _llvmir_match_icmp_pred(const char* word) { return match_predicate(kIcmpPredicates, word, ir::kICmpEq); }

int32_t _llvmir_match_fcmp_pred(const char* word) { return match_predicate(kFcmpPredicates, word, ir::kFCmpOeq); }

Value* translate_c_llvmir(Translator* tr, frontend::Call* call) {
  if (!tr || !tr->builder || arg_count(call) == 0) return nullptr;
  support::MemManager* m = tr->memory;
  IRType* result_ty = arg_count(call) >= 2 ? resolve_annotation_type(m, (*call->args)[1], tr->imported_modules,
                                                                     tr->from_imports)
                                           : nullptr;
  // An annotation that does not resolve, or resolves to void, also ends as i32, so loads and
  // conversions have a usable type.
  if (!result_ty || result_ty->kind == ir::kVoidKind) result_ty = ir::Int32(m);

  std::vector<Operand> operands;
  // Translating the operands emits their code, so it stands before the instruction and in the
  // order of the placeholders.
  std::string text = instruction_text(tr, call, operands);
  // `rest` is a view into `text`, which must stay unchanged while the parsing goes on.
  std::string_view rest = skip_blanks(text);
  int32_t destination = -1;
  size_t equals = rest.find('=');
  // Both conditions are needed for a destination. In `%__OP0__ = add i32 %__OP1__, %__OP2__` the
  // destination is 0, the opcode "add" and the operand numbers 1 and 2; a store has no leading
  // marker and keeps -1.
  if (rest.substr(0, kMarker.size()) == kMarker && equals != std::string_view::npos) {
    destination = _llvmir_parse_op_num(std::string(rest).c_str());
    rest.remove_prefix(equals + 1);
  }
  std::string opcode = next_word(rest);
  int32_t numbers[2];
  // Runs on what follows the `=`, so the destination's marker is not counted as an operand. The
  // copy supplies the terminating null that strstr needs.
  _llvmir_extract_two_ops(std::string(rest).c_str(), numbers);
  Operands ops{resolve_operand(numbers[0], operands), resolve_operand(numbers[1], operands)};

  Value* result = emit_instruction(tr, opcode, rest, ops, result_ty);
  if (!result) return nullptr;
  // The destination may be an operand of either kind: an input that is a pointer has the result
  // stored through it.
  if (destination >= 0) store_into(tr, result, resolve_operand(destination, operands));
  _llvmir_store_outputs(tr, result, operands);
  return result;
}

}  // namespace translator
