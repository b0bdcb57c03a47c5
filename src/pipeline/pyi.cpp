// Interface stub text, one emitter per statement shape.

#include "pipeline/pyi.hpp"

#include <cstring>

namespace pipeline {

namespace {

using frontend::as;
using frontend::AST;
using frontend::ASTList;

// Four spaces per level, so level 0, used for module statements, adds nothing.
void indent(std::string& out, int level) { out.append(size_t(level) * 4, ' '); }

// `each` appends its item's text itself, so it must write to the same string that is passed as
// `out`. The separator goes in front of every item but the first; a null or empty list writes
// nothing.
template <class Each>
void join(std::string& out, const ASTList* list, const char* separator, Each each) {
  if (!list) return;
  bool first = true;
  for (const AST* item : *list) {
    if (!first) out += separator;
    first = false;
    each(item);
  }
}

// A null node and a node without children both give null, so callers need a single test before
// looping.
const ASTList* body_of(const AST* node) { return node ? node->children : nullptr; }

// Decorators go through the type printer, so a call keeps its arguments: a call of `deco` with the
// integer 3 gives "@deco(3)" on a line of its own.
void emit_decorators(std::string& out, const ASTList* decorators, int level) {
  if (!decorators) return;
  for (const AST* decorator : *decorators) {
    indent(out, level);
    out += "@" + pyi_type_text(decorator) + "\n";
  }
}

// "name" or "name: annotation".
void emit_parameter(std::string& out, const AST* node) {
  const auto* arg = as<frontend::Arg>(node);
  if (!arg) return;
  out += arg->arg ? arg->arg : "";
  // The test matters because pyi_type_text(nullptr) returns "t.CInt": without it, a bare parameter
  // would gain a type.
  if (arg->annotation) out += ": " + pyi_type_text(arg->annotation);
}

// Writes the whole function on one line with its body reduced to "pass", for example "def f(a:
// str, *rest) -> bool: pass".
void emit_function(std::string& out, const frontend::FunctionDef* function, int level) {
  emit_decorators(out, function->decorator_list, level);
  indent(out, level);
  out += "def ";
  out += function->name ? function->name : "";
  out += "(";
  bool any = false;
  if (const auto* arguments = as<frontend::Arguments>(function->args)) {
    join(out, arguments->args, ", ", [&](const AST* arg) { emit_parameter(out, arg); });
    // Records whether the parentheses already hold something. With no plain parameters, `*a` is
    // written without a comma and sets the flag, so `**k` then follows as ", **k".
    any = arguments->args && !arguments->args->empty();
    for (auto [prefix, node] : {std::pair{"*", arguments->vararg}, std::pair{"**", arguments->kwarg}}) {
      const auto* arg = as<frontend::Arg>(node);
      if (!arg) continue;
      if (any) out += ", ";
      out += prefix;
      out += arg->arg ? arg->arg : "";
      any = true;
    }
  }
  out += ")";
  // A function without a return annotation gets no arrow, rather than the printer's "t.CInt"
  // default.
  if (function->returns) out += " -> " + pyi_type_text(function->returns);
  out += ": pass\n";
}

// "name: annotation" for an annotated assignment to a bare name (or, with
// `self_fields`, to an attribute of `self`); false for anything else.
bool emit_annotated_field(std::string& out, const AST* node, int level, bool self_fields) {
  const auto* assign = as<frontend::AnnAssign>(node);
  if (!assign) return false;
  const char* name = nullptr;
  if (const auto* target = as<frontend::Name>(assign->target); target && !self_fields) name = target->id;
  // Only a direct attribute of the name `self` counts: `self.x` gives "x", while in `self.a.b` the
  // owner is itself an attribute, so the statement is refused.
  if (const auto* target = as<frontend::Attribute>(assign->target); target && self_fields) {
    const auto* owner = as<frontend::Name>(target->value);
    if (owner && owner->id && std::strcmp(owner->id, "self") == 0) name = target->attr;
  }
  if (!name) return false;
  indent(out, level);
  // The assigned value is dropped: `self.count: str = v` becomes "count: str".
  out += std::string(name) + ": " + pyi_type_text(assign->annotation) + "\n";
  return true;
}

// Header, then members one level deeper, calling itself for nested classes; a generic class with a
// base comes out as "class Box[T, K](Base):".
void emit_class(std::string& out, const frontend::ClassDef* klass, int level) {
  emit_decorators(out, klass->decorator_list, level);
  indent(out, level);
  out += "class ";
  out += klass->name ? klass->name : "";
  if (klass->type_params && !klass->type_params->empty()) {
    out += "[";
    for (size_t i = 0; i < klass->type_params->size(); i++) out += (i ? ", " : "") + std::string((*klass->type_params)[i]);
    out += "]";
  }
  if (klass->bases && !klass->bases->empty()) {
    out += "(";
    join(out, klass->bases, ", ", [&](const AST* base) { out += pyi_type_text(base); });
    out += ")";
  }
  out += ":\n";
  // Emitters only append, so an unchanged length after the loop means no member wrote a line.
  size_t before = out.size();
  if (const ASTList* members = body_of(klass)) {
    for (const AST* member : *members) {
      if (const auto* method = as<frontend::FunctionDef>(member)) {
        // Fields annotated on `self` are lifted to class level, ahead of the line for `__init__`,
        // since its stub body is only "pass". Only the direct statements of the body are looked
        // at, not those nested in a branch or loop.
        if (method->name && std::strcmp(method->name, "__init__") == 0 && body_of(method))
          for (const AST* statement : *body_of(method)) emit_annotated_field(out, statement, level + 1, true);
        emit_function(out, method, level + 1);
      } else if (const auto* nested = as<frontend::ClassDef>(member)) {
        emit_class(out, nested, level + 1);
      } else {
        // The result is ignored on purpose: a member that is not an annotated name simply writes
        // nothing.
        emit_annotated_field(out, member, level + 1, false);
      }
    }
  }
  // Python needs a statement in a class body, so a class whose members all wrote nothing gets
  // "pass".
  if (out.size() == before) {
    indent(out, level + 1);
    out += "pass\n";
  }
  out += "\n";
}

void emit_aliases(std::string& out, const ASTList* names) {
  join(out, names, ", ", [&](const AST* node) {
    const auto* alias = as<frontend::Alias>(node);
    if (!alias) return;
    out += alias->name ? alias->name : "";
    // An empty `asname` is treated like a null one, so no dangling " as " is written.
    if (alias->asname && alias->asname[0]) out += std::string(" as ") + alias->asname;
  });
}

// The stub type of a constant assigned at module level, or null when the
// assignment is left out.
const char* constant_stub_type(const AST* value) {
  // Only a literal has a type that can be told here; a name, call or expression gives null.
  const auto* constant = as<frontend::Constant>(value);
  if (!constant) return nullptr;
  switch (constant->const_kind) {
    case frontend::ConstKind::Int: return "t.CInt";
    case frontend::ConstKind::Float: return "t.CDouble";
    case frontend::ConstKind::Str: return "str";
    case frontend::ConstKind::Bool: return "bool";
    case frontend::ConstKind::None: return "None";
    default: return nullptr;
  }
}

// Annotated assignments are tried first and end the work when written. Statement kinds not handled
// below leave no trace in the stub.
void emit_module_statement(std::string& out, const AST* statement) {
  if (emit_annotated_field(out, statement, 0, false)) return;
  if (const auto* function = as<frontend::FunctionDef>(statement)) {
    emit_function(out, function, 0);
    out += "\n";
  } else if (const auto* klass = as<frontend::ClassDef>(statement)) {
    emit_class(out, klass, 0);
  } else if (const auto* assign = as<frontend::Assign>(statement)) {
    // Exactly one bare name is accepted, so `a = b = 1`, with two targets, is left out.
    const auto* target = assign->targets && assign->targets->size() == 1 ? as<frontend::Name>((*assign->targets)[0]) : nullptr;
    const char* type = constant_stub_type(assign->value);
    // The type replaces the value: `LIMIT = 3` becomes "LIMIT: t.CInt".
    if (target && target->id && type) out += std::string(target->id) + ": " + type + "\n";
  } else if (const auto* import = as<frontend::Import>(statement)) {
    out += "import ";
    emit_aliases(out, import->names);
    out += "\n";
  } else if (const auto* from = as<frontend::ImportFrom>(statement)) {
    // One dot per relative level: level 2 with module `pkg` gives "from ..pkg". The clamp comes
    // before the cast because a negative level would turn into a huge count.
    out += "from " + std::string(size_t(from->level > 0 ? from->level : 0), '.');
    // A null module is the form `from . import x`, where the dots stand alone.
    if (from->module) out += from->module;
    out += " import ";
    emit_aliases(out, from->names);
    out += "\n";
  }
}

// Which of the dialect's modules "t" and "c" the module imports itself.
void find_dialect_imports(const ASTList* body, bool& has_t, bool& has_c) {
  // Looks at top-level `import` statements only. The flags are only ever raised, so the caller
  // must pass them in as false.
  if (!body) return;
  for (const AST* statement : *body) {
    const auto* import = as<frontend::Import>(statement);
    if (!import || !import->names) continue;
    for (const AST* node : *import->names) {
      const auto* alias = as<frontend::Alias>(node);
      if (!alias || !alias->name) continue;
      has_t |= std::strcmp(alias->name, "t") == 0;
      has_c |= std::strcmp(alias->name, "c") == 0;
    }
  }
}

}  // namespace

// Prints a type expression back as source, recursing into its parts. A null node or a shape not
// handled here becomes "t.CInt", so callers for which an annotation is optional test for null
// first.
std::string pyi_type_text(const AST* node) {
  if (!node) return "t.CInt";
  if (const auto* name = as<frontend::Name>(node)) return name->id ? name->id : "t.CInt";
  if (const auto* constant = as<frontend::Constant>(node)) {
    // The quotes are put back so that a type named by a string stays a string in the stub.
    if (constant->const_kind == frontend::ConstKind::Str)
      return "'" + std::string(constant->str_val ? constant->str_val : "") + "'";
    // An integer is an array length or a similar type argument: kept as written.
    if (constant->const_kind == frontend::ConstKind::Int) return std::to_string(constant->int_val);
    return constant->const_kind == frontend::ConstKind::None ? "None" : "t.CInt";
  }
  if (const auto* binop = as<frontend::BinOp>(node))
    return pyi_type_text(binop->left) + " | " + pyi_type_text(binop->right);
  if (const auto* call = as<frontend::Call>(node)) {
    std::string text = pyi_type_text(call->func) + "(";
    join(text, call->args, ", ", [&](const AST* arg) { text += pyi_type_text(arg); });
    return text + ")";
  }
  if (const auto* attribute = as<frontend::Attribute>(node))
    return pyi_type_text(attribute->value) + "." + (attribute->attr ? attribute->attr : "");
  if (const auto* subscript = as<frontend::Subscript>(node))
    return pyi_type_text(subscript->value) + "[" + pyi_type_text(subscript->slice) + "]";
  if (const auto* tuple = as<frontend::Tuple>(node)) {
    std::string text;
    // No parentheses are added: as a subscript's slice, a tuple of `str` and 4 gives "str, 4", and
    // the subscript supplies the brackets.
    join(text, tuple->elts, ", ", [&](const AST* element) { text += pyi_type_text(element); });
    return text;
  }
  return "t.CInt";
}

std::string generate_pyi_from_ast(const AST* module_ast) {
  if (!module_ast) return "";
  std::string out = "\"\"\"Auto-generated Python stub file\"\"\"\n\n";
  bool has_t = false, has_c = false;
  find_dialect_imports(body_of(module_ast), has_t, has_c);
  // Defaulted types are spelled "t.CInt", so the stub needs `t` even when the module never imports
  // it. Only missing imports are added, because the module's own are copied with its other
  // statements.
  if (!has_t && !has_c) out += "import t, c\n\n";
  else if (!has_c) out += "import c\n\n";
  else if (!has_t) out += "import t\n\n";
  else out += "\n";
  // Statements keep their source order.
  if (const ASTList* body = body_of(module_ast))
    for (const AST* statement : *body) emit_module_statement(out, statement);
  return out;
}

}  // namespace pipeline
