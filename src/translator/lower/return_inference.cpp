// Return-type inference for functions without a return annotation: the
// parameters' integer widths are written as "name:width" text, and the
// widest type among the values of the body's top-level returns wins.

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "support/text.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

// Looks up only an annotation of the form `x.Name`, by its last part. A bare name, no annotation,
// an unknown type or a type of 0 bits counts as 32, so the recorded width is never 0.
int32_t parameter_width(support::MemManager* memory, frontend::Arg* arg) {
  auto* attribute = as<frontend::Attribute>(arg->annotation);
  if (!attribute || !as<frontend::Name>(attribute->value)) return 32;
  ir::IRType* type = map_t_type(memory, attribute->attr);
  if (!type) return 32;
  int32_t bits = get_llvm_type_bits(type);
  return bits ? bits : 32;
}

// The width recorded for `name` in "a:64,b:32" text, or 0 when absent.
int32_t recorded_width(const char* param_widths, const char* name) {
  if (!param_widths || !name) return 0;
  std::string_view entries = param_widths;
  while (!entries.empty()) {
    size_t end = entries.find(',');
    std::string_view entry = entries.substr(0, end);
    size_t colon = entry.find(':');
    // Compares the whole text before the colon, so `a` does not match an entry `ab:64`; of two
    // entries with one name the first wins.
    if (colon != std::string_view::npos && entry.substr(0, colon) == name) {
      // Copied because atoi needs a terminated string, which a view is not. In "a:64,b:32" a
      // search for `b` first cuts off "a:64," and then reads 32.
      std::string digits(entry.substr(colon + 1, 4));
      return std::atoi(digits.c_str());
    }
    if (end == std::string_view::npos) break;
    entries.remove_prefix(end + 1);
  }
  return 0;
}

// A width of 0, as for a name that is no parameter, becomes i32.
ir::IRType* integer_of_width(support::MemManager* memory, int32_t width) {
  switch (width) {
    case 8: return ir::Int8(memory);
    case 16: return ir::Int16(memory);
    case 64: return ir::Int64(memory);
    default: return ir::Int32(memory);
  }
}

}  // namespace

const char* build_param_types_str(support::MemManager* memory, AST* arguments) {
  auto* args = as<frontend::Arguments>(arguments);
  if (!args || !args->args) return nullptr;
  std::string text;
  for (AST* node : *args->args) {
    auto* arg = as<frontend::Arg>(node);
    if (!arg || !arg->arg) continue;
    if (!text.empty()) text += ',';
    support::appendf(text, "%s:%d", arg->arg, parameter_width(memory, arg));
  }
  return text.empty() ? nullptr : support::arena_strdup(text);
}

ir::IRType* infer_expr_type(support::MemManager* memory, AST* expression, const char* param_widths) {
  if (auto* name = as<frontend::Name>(expression)) {
    return integer_of_width(memory, recorded_width(param_widths, name->id));
  }
  if (auto* binop = as<frontend::BinOp>(expression)) {
    ir::IRType* left = infer_expr_type(memory, binop->left, param_widths);
    ir::IRType* right = infer_expr_type(memory, binop->right, param_widths);
    // The wider side wins and a tie keeps the left: with "a:64,b:32", `b + a` gives i64.
    return get_llvm_type_bits(right) > get_llvm_type_bits(left) ? right : left;
  }
  return ir::Int32(memory);
}

ir::IRType* infer_return_type(support::MemManager* memory, frontend::ASTList* body, const char* param_widths) {
  // Starting from i32 makes it the floor: a function whose returns are all 8 or 16 bits wide is
  // still inferred as i32, as is one that returns no value.
  ir::IRType* result = ir::Int32(memory);
  if (!body) return result;
  for (AST* statement : *body) {
    auto* ret = as<frontend::Return>(statement);
    if (!ret || !ret->value) continue;
    ir::IRType* candidate = infer_expr_type(memory, ret->value, param_widths);
    if (get_llvm_type_bits(candidate) > get_llvm_type_bits(result)) result = candidate;
  }
  return result;
}

}  // namespace translator
