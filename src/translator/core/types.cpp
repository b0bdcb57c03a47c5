// Annotation resolution: an annotation AST (a `t` name, a class name, a `|`
// union with `t.CPtr`, `t.CArray[...]`, a generic specialization name, or a
// string holding any of these) becomes an IR type. Beside it, the helpers
// that read annotations without resolving them: markers, the class name of
// an annotation and the annotation written back as text.
//
// Unresolvable annotations give null (callers fall back, usually to i32);
// malformed `t.CArray` annotations end translation with a fatal report.

#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "translator/core/import_lists.hpp"
#include "translator/core/struct_table.hpp"
#include "support/text.hpp"
#include "translator/core/type_syntax.hpp"
#include "translator/core/types.hpp"

namespace translator {

using frontend::AST;
using frontend::as;

namespace {

bool is_builtin_text_name(const char* name) {
  return std::strcmp(name, "str") == 0 || std::strcmp(name, "int") == 0 || std::strcmp(name, "bytes") == 0;
}

bool is_bit_or(const frontend::BinOp* binop) { return binop && binop->op == frontend::AstOp::BitOr; }

// The name node's id when `node` is a name with one, else null.
const char* name_id(AST* node) {
  auto* name = as<frontend::Name>(node);
  return name ? name->id : nullptr;
}

// `text` without leading and trailing blanks.
std::string_view trim(std::string_view text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

template <class T, class... Args>
T* new_node_at(support::MemManager* memory, int32_t line, Args... args) {
  T* node = frontend::new_node<T>(memory, args...);
  frontend::_set_pos(node, line, 0);
  return node;
}

AST* parse_type_text(support::MemManager* memory, std::string_view text, int32_t line) {
  text = trim(text);
  size_t bar = text.find('|');
  if (bar != std::string_view::npos) {
    AST* left = parse_type_text(memory, text.substr(0, bar), line);
    AST* right = parse_type_text(memory, text.substr(bar + 1), line);
    return new_node_at<frontend::BinOp>(memory, line, left, int32_t{frontend::AstOp::BitOr}, right);
  }
  std::string whole(text);
  size_t dot = text.find('.');
  if (dot == std::string_view::npos) {
    return new_node_at<frontend::Name>(memory, line, whole.c_str(), int32_t{frontend::ExprCtx::Load});
  }
  std::string prefix(trim(text.substr(0, dot)));
  std::string rest(trim(text.substr(dot + 1)));
  AST* object = new_node_at<frontend::Name>(memory, line, prefix.c_str(), int32_t{frontend::ExprCtx::Load});
  return new_node_at<frontend::Attribute>(memory, line, object, rest.c_str(), int32_t{frontend::ExprCtx::Load});
}

struct Resolver {
  support::MemManager* memory;
  const ModuleList& imported_modules;
  const FromImportList& from_imports;
  bool substitute_generics = true;

  ir::IRType* resolve(AST* annotation) {
    if (!annotation) return nullptr;
    switch (type_syntax(annotation)) {
      case TypeSyntax::kConstant: return resolve_string(static_cast<frontend::Constant*>(annotation));
      case TypeSyntax::kName: return resolve_name(static_cast<frontend::Name*>(annotation));
      case TypeSyntax::kAttribute: return resolve_attribute(static_cast<frontend::Attribute*>(annotation));
      case TypeSyntax::kBinOp: return resolve_union(static_cast<frontend::BinOp*>(annotation));
      case TypeSyntax::kSubscript: return resolve_subscript(static_cast<frontend::Subscript*>(annotation));
      case TypeSyntax::kTuple:
      case TypeSyntax::kNone: break;
    }
    fatal_type_error(annotation, "不支持的类型注解语法");
  }

  ir::IRType* resolve_stored(AST* annotation) {
    ir::IRType* type = resolve(annotation);
    if (type && type->kind == ir::kVoidKind) fatal_type_error(annotation, "void 类型不能保存值（变量、字段或数组元素）");
    return type;
  }

  ir::IRType* resolve_text(const char* text, int32_t line) {
    return text ? resolve(_parse_type_string(memory, text, line)) : nullptr;
  }

  ir::IRType* resolve_string(frontend::Constant* constant) {
    if (constant->const_kind != frontend::ConstKind::Str) return nullptr;
    return resolve_text(constant->str_val, 0);
  }

  ir::IRType* resolve_name(frontend::Name* name) {
    const char* id = name->id;
    if (!id) return nullptr;
    // A type parameter stands for its argument, which is written in the
    // terms of the code that named the specialization: resolve it without
    // substituting again, so `Node[T]` named where `T` is unbound cannot
    // loop forever on T -> "T".
    if (substitute_generics) {
      const char* argument = resolve_generic_type_name(id);
      if (argument != id) {
        substitute_generics = false;
        ir::IRType* type = resolve_text(argument, 0);
        substitute_generics = true;
        return type;
      }
    }
    if (std::strcmp(id, "int") == 0) return ir::Int32(memory);
    if (std::strcmp(id, "str") == 0 || std::strcmp(id, "bytes") == 0) return ir::Ptr(memory, ir::Int8(memory));
    if (is_struct_visible(id)) {
      if (ir::IRType* type = get_struct_type(id)) return type;
    }
    // A machine type given bare as a type argument (`list[CDouble]`, as
    // list literals name their element type) is that type inside the
    // specialization, whether or not this module imported the name.
    if (lookup_from_import(from_imports, id, 0) || is_generic_type_argument(id)) return map_t_type(memory, id);
    return nullptr;
  }

  ir::IRType* resolve_attribute(frontend::Attribute* attribute) {
    const char* module = name_id(attribute->value);
    if (!module || !attribute->attr) return nullptr;
    if (!is_module_imported(imported_modules, module)) {
      // Without `import t` a machine type would quietly be dropped
      // (`Item | t.CPtr` left `Item` by value).
      if (std::strcmp(module, "t") != 0) return nullptr;
      std::string message = support::format("类型 't.%s' 的模块 't' 未导入", attribute->attr);
      fatal_type_error(attribute, message.c_str());
    }
    if (ir::IRType* type = map_t_type(memory, attribute->attr)) return type;
    ir::IRType* type = get_struct_type(attribute->attr);
    // Every name of `t` is known by its spelling: a misspelt type would
    // otherwise become the default i32 without a word.
    if (!type && std::strcmp(module, "t") == 0 && !is_t_marker(attribute->attr)) {
      std::string message = support::format("未知的类型名 't.%s'", attribute->attr);
      fatal_type_error(attribute, message.c_str());
    }
    return type;
  }

  // The markers of `t`, which annotations name beside a type (`-> t.CInt | t.CExtern`).
  static bool is_t_marker(const char* name) {
    static constexpr const char* kMarkers[] = {"CDefine", "CExtern", "CExport", "State", "Object", "CStruct",
                                               "CVTable", "NoVTable", "CUnion", "CEnum", "Enum", "REnum"};
    for (const char* marker : kMarkers) {
      if (std::strcmp(marker, name) == 0) return true;
    }
    return false;
  }

  ir::IRType* resolve_union(frontend::BinOp* binop) {
    if (!is_bit_or(binop)) return nullptr;
    bool left_ptr = _is_t_attr(binop->left, "CPtr", imported_modules);
    bool right_ptr = _is_t_attr(binop->right, "CPtr", imported_modules);
    if (!left_ptr && !right_ptr) {
      // Both sides are resolved, so a misspelt `t.` name on the right
      // (`Node | t.cPtr`) is reported instead of leaving `Node` by value.
      ir::IRType* left = resolve(binop->left);
      ir::IRType* right = resolve(binop->right);
      return left ? left : right;
    }
    // `t.CPtr | t.CVoid` is a pointer to bytes, as is a pointer to nothing known.
    ir::IRType* pointee = resolve(left_ptr ? binop->right : binop->left);
    return ir::Ptr(memory, pointee && pointee->kind != ir::kVoidKind ? pointee : ir::Int8(memory));
  }

  ir::IRType* resolve_subscript(frontend::Subscript* subscript) {
    if (!subscript->value || !subscript->slice) fatal_type_error(subscript, "Subscript 节点缺少 value 或 slice");
    if (const char* generic = name_id(subscript->value)) return resolve_specialization(generic, subscript->slice);
    auto* array = as<frontend::Attribute>(subscript->value);
    if (!array) fatal_type_error(subscript, "不支持的 Subscript 类型注解（仅支持 t.CArray）");
    if (!array->attr) fatal_type_error(subscript, "Subscript Attribute 缺少 attr");
    if (std::strcmp(array->attr, "CArray") != 0) fatal_type_error(subscript, "不支持的 Subscript 类型注解（仅支持 t.CArray）");
    auto* module = as<frontend::Name>(array->value);
    if (!module) fatal_type_error(subscript, "t.CArray 必须通过模块名限定");
    if (!module->id) fatal_type_error(subscript, "t.CArray 模块名为 None");
    if (!is_module_imported(imported_modules, module->id)) fatal_type_error(subscript, "t.CArray 模块未导入");
    auto* tuple = as<frontend::Tuple>(subscript->slice);
    if (!tuple) {
      ir::IRType* element = resolve_stored(subscript->slice);
      if (!element) fatal_type_error(subscript->slice, "t.CArray[?] 元素类型解析失败");
      return ir::Ptr(memory, element);
    }
    return resolve_sized_array(tuple);
  }

  // `G[A, B]` names the registered specialization "G[A,B]". Inside a
  // generic class's methods the arguments are mapped through the generic
  // context (`Node[T]` is `Node[t.CInt]` while T is t.CInt), as the
  // specialization itself maps them.
  ir::IRType* resolve_specialization(const char* generic, AST* slice) {
    std::vector<const char*> args = generic_type_args_from_slice(memory, slice);
    std::string name = generic;
    name += '[';
    for (size_t i = 0; i < args.size(); ++i) {
      if (i) name += ',';
      name += args[i];
    }
    name += ']';
    return get_struct_type(name.c_str());
  }

  ir::IRType* resolve_sized_array(frontend::Tuple* tuple) {
    if (!tuple->elts) fatal_type_error(tuple, "t.CArray Tuple 缺少 elts");
    if (tuple->elts->size() < 2) fatal_type_error(tuple, "t.CArray Tuple 元素不足");
    AST* element_node = (*tuple->elts)[0];
    AST* count_node = (*tuple->elts)[1];
    if (!element_node || !count_node) fatal_type_error(tuple, "t.CArray Tuple 元素为 None");
    ir::IRType* element = resolve_stored(element_node);
    if (!element) fatal_type_error(element_node, "t.CArray 元素类型解析失败");
    int64_t count = 0;
    if (auto* constant = as<frontend::Constant>(count_node)) {
      if (constant->const_kind == frontend::ConstKind::None) return ir::Ptr(memory, element);
      if (constant->const_kind != frontend::ConstKind::Int) {
        fatal_type_error(count_node, "t.CArray count 必须是整数常量、None 或 CDefine 常量名");
      }
      count = constant->int_val;
    } else if (auto* name = as<frontend::Name>(count_node)) {
      if (!name->id) fatal_type_error(count_node, "t.CArray count Name 节点 id 为 None");
      count = lookup_cdefine_constant(name->id);
      if (count < 0) fatal_type_error(count_node, "t.CArray count 不是已注册的 CDefine 常量");
    } else {
      fatal_type_error(count_node, "t.CArray count 必须是整数常量、None 或 CDefine 常量名");
    }
    if (count < 1) fatal_type_error(count_node, "t.CArray count 必须为正数");
    if (count > INT32_MAX) fatal_type_error(count_node, "t.CArray count 过大");
    return ir::Array(memory, element, static_cast<int32_t>(count));
  }
};

}  // namespace

ir::IRType* resolve_annotation_type(support::MemManager* memory, AST* annotation, const ModuleList& imported_modules,
                                    const FromImportList& from_imports) {
  return Resolver{memory, imported_modules, from_imports}.resolve(annotation);
}

ir::IRType* resolve_storage_type(support::MemManager* memory, AST* annotation, const ModuleList& imported_modules,
                                 const FromImportList& from_imports) {
  return Resolver{memory, imported_modules, from_imports}.resolve_stored(annotation);
}

AST* _parse_type_string(support::MemManager* memory, const char* text, int32_t line) {
  return parse_type_text(memory, text ? text : "", line);
}

const char* _get_type_name_from_annotation(support::MemManager* memory, AST* annotation) {
  if (!annotation) return nullptr;
  if (auto* name = as<frontend::Name>(annotation)) return name->id;
  if (auto* attribute = as<frontend::Attribute>(annotation)) {
    if (const char* module = name_id(attribute->value)) {
      return support::arena_strdup(support::format("%s.%s", module, attribute->attr));
    }
    return attribute->attr;
  }
  if (auto* binop = as<frontend::BinOp>(annotation)) {
    if (!is_bit_or(binop)) return nullptr;
    const char* left = _get_type_name_from_annotation(memory, binop->left);
    const char* right = _get_type_name_from_annotation(memory, binop->right);
    if (!left || !right) return nullptr;
    return support::arena_strdup(support::format("%s|%s", left, right));
  }
  if (auto* constant = as<frontend::Constant>(annotation)) {
    return constant->const_kind == frontend::ConstKind::Str ? constant->str_val : nullptr;
  }
  return nullptr;
}

const char* extract_class_name_from_annotation(AST* annotation, const ModuleList& imported_modules) {
  if (!annotation) return nullptr;
  if (auto* name = as<frontend::Name>(annotation)) {
    return name->id && !is_builtin_text_name(name->id) ? name->id : nullptr;
  }
  if (auto* constant = as<frontend::Constant>(annotation)) {
    const char* text = constant->const_kind == frontend::ConstKind::Str ? constant->str_val : nullptr;
    if (!text || std::strchr(text, '.') || std::strchr(text, '|') || is_builtin_text_name(text)) return nullptr;
    return text;
  }
  if (auto* binop = as<frontend::BinOp>(annotation)) {
    if (!is_bit_or(binop)) return nullptr;
    bool left_ptr = _is_t_attr(binop->left, "CPtr", imported_modules);
    bool right_ptr = _is_t_attr(binop->right, "CPtr", imported_modules);
    if (left_ptr && right_ptr) return nullptr;
    if (left_ptr) return extract_class_name_from_annotation(binop->right, imported_modules);
    if (right_ptr) return extract_class_name_from_annotation(binop->left, imported_modules);
    const char* left = extract_class_name_from_annotation(binop->left, imported_modules);
    return left ? left : extract_class_name_from_annotation(binop->right, imported_modules);
  }
  if (auto* attribute = as<frontend::Attribute>(annotation)) {
    if (!attribute->attr) return nullptr;
    const char* module = name_id(attribute->value);
    if (!module) return attribute->attr;
    if (std::strcmp(module, "t") == 0) return nullptr;
    return support::arena_strdup(support::format("%s.%s", module, attribute->attr));
  }
  if (auto* subscript = as<frontend::Subscript>(annotation)) {
    return subscript->value ? extract_class_name_from_annotation(subscript->value, imported_modules) : nullptr;
  }
  return nullptr;
}

int32_t _is_t_attr(AST* node, const char* attribute, const ModuleList& imported_modules) {
  auto* attr = as<frontend::Attribute>(node);
  if (!attr || !attr->attr || !attribute || std::strcmp(attr->attr, attribute) != 0) return 0;
  const char* module = name_id(attr->value);
  return module && std::strcmp(module, "t") == 0 && is_module_imported(imported_modules, "t");
}

int32_t has_decorator_marker(AST* annotation, const char* marker) {
  if (!annotation || !marker) return 0;
  if (auto* attribute = as<frontend::Attribute>(annotation)) {
    return attribute->attr && std::strcmp(attribute->attr, marker) == 0;
  }
  if (auto* binop = as<frontend::BinOp>(annotation)) {
    return has_decorator_marker(binop->left, marker) || has_decorator_marker(binop->right, marker);
  }
  return 0;
}

}  // namespace translator
