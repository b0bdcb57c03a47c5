// The text form of a tree: each node prints as its class name, then its
// printed fields in order as label=value separated by ", ", in parentheses.
//
// Values: a child node prints its own text ("None" when null); a list prints
// "[...]" with ", " between elements (a null element prints nothing, a null
// list "[]"); quoted strings sit between single quotes, a null one reads
// '(None)'; Name.ctx prints as a word, every other ctx as a number.
// The text grows as needed; it is never cut.

#include "frontend/ast.hpp"

namespace frontend {

namespace {

using support::Text;

// Writes one node: the constructor opens "Name(", each call adds a field,
// the destructor closes ")". Used as a temporary in each class's dump.
class FieldWriter {
public:
  // The node must not be null, since its type name is read here before any field is written. The
  // writer keeps only a reference to the Text, so the Text must outlive it.
  FieldWriter(Text& out, const AST* node) : out_(out) {
    out_.append(node->type_name());
    out_.append("(");
  }
  // As a temporary, the writer dies at the end of the full statement, after the last call in the
  // chain, so the parenthesis lands behind every field. A named writer would close only at the end
  // of its scope.
  ~FieldWriter() { out_.append(")"); }
  // A copy would append a second ")" when destroyed, so copying is off and the field methods hand
  // back a reference to the same writer.
  FieldWriter(const FieldWriter&) = delete;
  FieldWriter& operator=(const FieldWriter&) = delete;

  // Prints a single child in place; a null one still gets its label, as in "value=None".
  FieldWriter& node(const char* label, const AST* child) {
    open(label);
    child_text(child, "None");
    return *this;
  }
  // The pattern classes print a null child as nothing at all.
  FieldWriter& node_or_nothing(const char* label, const AST* child) {
    // The label goes out even for a null child, so a null guard reads "guard=" with nothing behind
    // it.
    open(label);
    child_text(child, "");
    return *this;
  }
  FieldWriter& list(const char* label, const ASTList* list) {
    open(label);
    // An empty string stands for a null element, yet its separator stays: the elements a, null, b
    // read "[a, , b]".
    bracketed(list, [this](const AST* child) { child_text(child, ""); });
    return *this;
  }
  FieldWriter& ops(const char* label, const OpList* ops) {
    open(label);
    // The operators are plain numbers rather than nodes, so each is turned into text by _op_name
    // instead of a dump call.
    bracketed(ops, [this](int32_t op) { out_.append(_op_name(op)); });
    return *this;
  }
  FieldWriter& quoted(const char* label, const char* s) {
    open(label);
    out_.appendf("'%s'", s);
    return *this;
  }
  FieldWriter& integer(const char* label, int64_t value) {
    open(label);
    // int64_t is plain long on some platforms, so the cast makes the argument match %lld. Narrower
    // fields such as ctx widen on the way in.
    out_.appendf("%lld", static_cast<long long>(value));
    return *this;
  }
  FieldWriter& op(const char* label, int32_t op) {
    open(label);
    out_.append(_op_name(op));
    return *this;
  }
  FieldWriter& name_ctx(const char* label, int32_t ctx) {
    open(label);
    // Whatever is neither Load nor Store reads "Del"; an unexpected number raises no error.
    out_.append(ctx == ExprCtx::Load ? "Load" : ctx == ExprCtx::Store ? "Store" : "Del");
    return *this;
  }
  // const_kind decides which member holds the value, and just that member is read.
  FieldWriter& constant_value(const Constant* c) {
    open("value");
    switch (c->const_kind) {
      case ConstKind::Int: out_.appendf("%lld", static_cast<long long>(c->int_val)); break;
      // The number itself is left out, so two trees that differ only in a float constant give the
      // same text.
      case ConstKind::Float: out_.append("<float>"); break;
      // A null string is replaced before it reaches the format, and reads '(null)' here, unlike
      // the null strings that go through quoted().
      case ConstKind::Str: out_.appendf("'%s'", c->str_val ? c->str_val : "(null)"); break;
      // Booleans share int_val with the integers; any nonzero value reads "True".
      case ConstKind::Bool: out_.append(c->int_val ? "True" : "False"); break;
      // Every kind without a case above ends up here, so a new kind that should show its value
      // needs its own case.
      default: out_.append("None"); break;
    }
    return *this;
  }
  // A body is not a field of its own: the statements sit in the children list that the node has
  // from AST.
  FieldWriter& body(const AST* owner) { return list("body", owner->children); }

private:
  void open(const char* label) {
    // The separator goes before each field but the first, so no field needs to know whether
    // another follows. With fields a and b the calls write "a=", the value, ", b=" and the value.
    if (!first_) out_.append(", ");
    first_ = false;
    out_.append(label);
    out_.append("=");
  }
  // "[a, b, ...]", each element written by `each`; a null list reads "[]".
  template <class List, class Each>
  void bracketed(const List* items, Each each) {
    out_.append("[");
    // The brackets are written outside this test, which is how a null list comes out the same as
    // an empty one.
    if (items) {
      for (size_t i = 0; i < items->size(); ++i) {
        // The comma depends on the index alone, not on whether the previous element wrote
        // anything, so positions can still be counted in the output.
        if (i) out_.append(", ");
        each((*items)[i]);
      }
    }
    out_.append("]");
  }
  void child_text(const AST* child, const char* if_null) {
    // This is where the dump recurses. The child's dump opens and closes a writer of its own on
    // the same Text before it returns, so the parentheses nest correctly. Stack use grows with the
    // depth of the tree.
    if (child) child->dump(out_);
    else out_.append(if_null);
  }

  Text& out_;
  // Kept per writer, so a nested node starts without a comma whatever its parent has already
  // printed.
  bool first_ = true;
};

}  // namespace

// The fallback for a class without a dump of its own: the temporary opens and closes at once,
// leaving the class name and "()".
void AST::dump(Text& out) const { FieldWriter(out, this); }

// ---- Statements ----

void Module::dump(Text& out) const { FieldWriter(out, this).body(this); }

void FunctionDef::dump(Text& out) const {
  // The order of the calls is the order in the text, so moving one changes the output for every
  // function.
  FieldWriter(out, this).quoted("name", name).node("args", args).body(this).list("decorator_list", decorator_list)
      .node("returns", returns);
}

void ClassDef::dump(Text& out) const {
  FieldWriter(out, this).quoted("name", name).list("bases", bases).list("keywords", keywords).body(this)
      .list("decorator_list", decorator_list);
}

void Assign::dump(Text& out) const { FieldWriter(out, this).list("targets", targets).node("value", value); }
// The two branches are stored differently: the first is the children list, the second a list field
// of its own.
void If::dump(Text& out) const { FieldWriter(out, this).node("test", test).body(this).list("orelse", orelse); }
void For::dump(Text& out) const { FieldWriter(out, this).node("target", target).node("iter", iter).body(this); }
void While::dump(Text& out) const { FieldWriter(out, this).node("test", test).body(this); }
void Return::dump(Text& out) const { FieldWriter(out, this).node("value", value); }
void Expr::dump(Text& out) const { FieldWriter(out, this).node("value", value); }
// The body here is a single node in a field, so it prints without brackets, unlike the statement
// list of Module.
void Expression::dump(Text& out) const { FieldWriter(out, this).node("body", body); }
void Interactive::dump(Text& out) const { FieldWriter(out, this).node("body", body); }

void FunctionType::dump(Text& out) const {
  FieldWriter(out, this).list("argtypes", argtypes).node("returns", returns);
}

void Delete::dump(Text& out) const { FieldWriter(out, this).list("targets", targets); }

void AugAssign::dump(Text& out) const {
  FieldWriter(out, this).node("target", target).op("op", op).node("value", value);
}

void AnnAssign::dump(Text& out) const {
  // A declaration without a value, such as "x: int", has a null value and prints "value=None".
  FieldWriter(out, this).node("target", target).node("annotation", annotation).node("value", value)
      .integer("simple", simple);
}

void With::dump(Text& out) const { FieldWriter(out, this).list("items", items).body(this); }
void Raise::dump(Text& out) const { FieldWriter(out, this).node("exc", exc).node("cause", cause); }

void Try::dump(Text& out) const {
  FieldWriter(out, this).body(this).list("handlers", handlers).list("orelse", orelse).list("finalbody", finalbody);
}

void Assert::dump(Text& out) const { FieldWriter(out, this).node("test", test).node("msg", msg); }
// The names are a list of nodes, so each prints through its own dump and not as a bare quoted
// string.
void Global::dump(Text& out) const { FieldWriter(out, this).list("names", names); }
void Nonlocal::dump(Text& out) const { FieldWriter(out, this).list("names", names); }
void Pass::dump(Text& out) const { FieldWriter(out, this); }
void Break::dump(Text& out) const { FieldWriter(out, this); }
void Continue::dump(Text& out) const { FieldWriter(out, this); }
void Import::dump(Text& out) const { FieldWriter(out, this).list("names", names); }

void ImportFrom::dump(Text& out) const {
  FieldWriter(out, this).quoted("module", module).list("names", names).integer("level", level);
}

void Match::dump(Text& out) const { FieldWriter(out, this).node("subject", subject).list("cases", cases); }

// ---- Expressions ----

void Name::dump(Text& out) const { FieldWriter(out, this).quoted("id", id).name_ctx("ctx", ctx); }
void Constant::dump(Text& out) const { FieldWriter(out, this).constant_value(this); }

void BinOp::dump(Text& out) const {
  FieldWriter(out, this).node("left", left).op("op", op).node("right", right);
}

void UnaryOp::dump(Text& out) const { FieldWriter(out, this).op("op", op).node("operand", operand); }
void Call::dump(Text& out) const { FieldWriter(out, this).node("func", func).list("args", args); }

void Compare::dump(Text& out) const {
  // The operators and comparators run in parallel after the left operand: "a < b < c" has a on the
  // left, two operators, and the comparators b and c.
  FieldWriter(out, this).node("left", left).ops("ops", ops).list("comparators", comparators);
}

void BoolOp::dump(Text& out) const { FieldWriter(out, this).op("op", op).list("values", values); }
void Lambda::dump(Text& out) const { FieldWriter(out, this).node("args", args).node("body", body); }

void IfExp::dump(Text& out) const {
  // The test comes first, although the source form "x if t else y" puts the body before it.
  FieldWriter(out, this).node("test", test).node("body", body).node("orelse", orelse);
}

// Keys and values pair up by index. A null key leaves an empty slot, so a key followed by a null
// reads "[k, ]" and the pairs still line up.
void Dict::dump(Text& out) const { FieldWriter(out, this).list("keys", keys).list("values", values); }
void Set::dump(Text& out) const { FieldWriter(out, this).list("elts", elts); }
void ListComp::dump(Text& out) const { FieldWriter(out, this).node("elt", elt).list("generators", generators); }
void SetComp::dump(Text& out) const { FieldWriter(out, this).node("elt", elt).list("generators", generators); }

void DictComp::dump(Text& out) const {
  FieldWriter(out, this).node("key", key).node("value", value).list("generators", generators);
}

void GeneratorExp::dump(Text& out) const {
  FieldWriter(out, this).node("elt", elt).list("generators", generators);
}

void Await::dump(Text& out) const { FieldWriter(out, this).node("value", value); }
void Yield::dump(Text& out) const { FieldWriter(out, this).node("value", value); }
void YieldFrom::dump(Text& out) const { FieldWriter(out, this).node("value", value); }

void FormattedValue::dump(Text& out) const {
  FieldWriter(out, this).node("value", value).integer("conversion", conversion).node("format_spec", format_spec);
}

void JoinedStr::dump(Text& out) const { FieldWriter(out, this).list("values", values); }

void Attribute::dump(Text& out) const {
  FieldWriter(out, this).node("value", value).quoted("attr", attr).integer("ctx", ctx);
}

void Subscript::dump(Text& out) const {
  FieldWriter(out, this).node("value", value).node("slice", slice).integer("ctx", ctx);
}

void Starred::dump(Text& out) const { FieldWriter(out, this).node("value", value).integer("ctx", ctx); }
void List::dump(Text& out) const { FieldWriter(out, this).list("elts", elts).integer("ctx", ctx); }
void Tuple::dump(Text& out) const { FieldWriter(out, this).list("elts", elts).integer("ctx", ctx); }

void Slice::dump(Text& out) const {
  // Omitted bounds are null children: "a[1:]" gives a lower node, then "upper=None, step=None".
  FieldWriter(out, this).node("lower", lower).node("upper", upper).node("step", step);
}

void NamedExpr::dump(Text& out) const { FieldWriter(out, this).node("target", target).node("value", value); }
void OpNode::dump(Text& out) const { FieldWriter(out, this).op("op", op); }

// ---- Auxiliary nodes ----

void ExceptHandler::dump(Text& out) const {
  FieldWriter(out, this).node("type", type).quoted("name", name).body(this);
}

void Arguments::dump(Text& out) const {
  FieldWriter(out, this).list("args", args).node("vararg", vararg).node("kwarg", kwarg).list("defaults", defaults)
      .list("kw_defaults", kw_defaults);
}

void Arg::dump(Text& out) const { FieldWriter(out, this).quoted("arg", arg).node("annotation", annotation); }
void Keyword::dump(Text& out) const { FieldWriter(out, this).quoted("arg", arg).node("value", value); }
void Alias::dump(Text& out) const { FieldWriter(out, this).quoted("name", name).quoted("asname", asname); }

void WithItem::dump(Text& out) const {
  FieldWriter(out, this).node("context_expr", context_expr).node("optional_vars", optional_vars);
}

void Comprehension::dump(Text& out) const {
  FieldWriter(out, this).node("target", target).node("iter", iter).list("ifs", ifs).integer("is_async", is_async);
}

// ---- Patterns ----

void MatchCase::dump(Text& out) const {
  // With no guard the text runs "guard=, body=[...]"; the empty value is the normal form here.
  FieldWriter(out, this).node_or_nothing("pattern", pattern).node_or_nothing("guard", guard).body(this);
}

void MatchValue::dump(Text& out) const { FieldWriter(out, this).node_or_nothing("value", value); }
void MatchSingleton::dump(Text& out) const { FieldWriter(out, this).node_or_nothing("value", value); }
void MatchSequence::dump(Text& out) const { FieldWriter(out, this).list("patterns", patterns); }

void MatchMapping::dump(Text& out) const {
  FieldWriter(out, this).list("keys", keys).list("patterns", patterns).quoted("rest", rest);
}

void MatchClass::dump(Text& out) const {
  // Attribute names and their patterns are two parallel lists, matched by position.
  FieldWriter(out, this).node_or_nothing("cls", cls).list("patterns", patterns).list("kwd_attrs", kwd_attrs)
      .list("kwd_patterns", kwd_patterns);
}

void MatchStar::dump(Text& out) const { FieldWriter(out, this).quoted("name", name); }

void MatchAs::dump(Text& out) const {
  // A bare capture has no inner pattern, so capturing x reads "pattern=, name='x'".
  FieldWriter(out, this).node_or_nothing("pattern", pattern).quoted("name", name);
}

void MatchOr::dump(Text& out) const { FieldWriter(out, this).list("patterns", patterns); }

// ---- Whole trees ----

void dump(const AST* node, Text& out) {
  // A null root adds nothing, whereas a null child usually reads "None". Text already in the
  // buffer is kept, since the dump only appends.
  if (node) node->dump(out);
}

// Collects the text in a local buffer and returns a copy; a null node gives an empty string.
std::string dump(const AST* node) {
  Text out;
  dump(node, out);
  return out.str();
}

// Fills a caller's buffer and returns the full length of the text, not the number of bytes copied.
// A result of cap or more tells the caller that the copy was cut.
int64_t dump(const AST* node, char* buf, int64_t cap) {
  // On this path the buffer is left untouched, without even a terminator, so a caller must check
  // for 0 before reading it.
  if (!node || !buf || cap <= 0) return 0;
  std::string text = dump(node);
  // One byte is kept for the terminator. A text of 10 bytes with cap 8 copies 7 and returns 10;
  // cap 11 is the smallest that holds it whole, and cap 1 gets just the terminator.
  size_t n = text.size() < static_cast<size_t>(cap) ? text.size() : static_cast<size_t>(cap - 1);
  std::memcpy(buf, text.data(), n);
  buf[n] = '\0';
  return static_cast<int64_t>(text.size());
}

}  // namespace frontend
