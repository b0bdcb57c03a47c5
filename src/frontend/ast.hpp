#pragma once
// The abstract syntax tree: the 71 node classes the parser builds and every
// later phase walks, mirroring the node set of Python's own `ast` module.
//
// The kinds are listed once, in KESTAVO_AST_NODES below; the enum of kind
// numbers, the class names and the kind count are derived from that table.
// Each class is a plain record of its fields, in the order of the table of
// fields, with a constructor taking the allocator first and the field values
// after it. Nodes live in the arena and are never destroyed: build them with
// `new_node<T>(alloc, fields...)`.
//
// Child lists are `ASTList` (an arena list of node pointers); a null list
// means "none" and prints as "[]". Statement bodies are the base field
// `children`, filled by `append`. The parser leaves a list null only in
// these places: `children` of a node with an empty body, the `orelse` or
// `finalbody` of an `else`/`finally` suite that produced no statement, and
// `ClassDef.type_params` without "[...]". Elements may be null where a part
// of a construct could not be parsed (the front end is tolerant).
//
// `dump` gives the one-line text form used to inspect a tree, for example
// Module(body=[Assign(targets=[Name(id='x', ctx=Store)], value=Constant(value=1))]).

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "support/mem.hpp"
#include "support/text.hpp"

namespace frontend {

// ---- The node table: kind number and class name, dense from 0 to 70 ----

#define KESTAVO_AST_NODES(X)                                                        \
  /* statements */                                                                  \
  X(0, Module) X(1, FunctionDef) X(2, ClassDef) X(3, Assign) X(4, If) X(5, For)     \
  X(6, While) X(7, Return) X(8, Expr)                                               \
  /* expressions */                                                                 \
  X(9, Name) X(10, Constant) X(11, BinOp) X(12, UnaryOp) X(13, Call) X(14, Compare) \
  /* statements */                                                                  \
  X(15, Expression) X(16, Interactive) X(17, FunctionType) X(18, Delete)            \
  X(19, AugAssign) X(20, AnnAssign) X(21, With) X(22, Raise) X(23, Try)             \
  X(24, Assert) X(25, Global) X(26, Nonlocal) X(27, Pass) X(28, Break)              \
  X(29, Continue) X(30, Import) X(31, ImportFrom) X(32, Match)                      \
  /* expressions */                                                                 \
  X(33, BoolOp) X(34, Lambda) X(35, IfExp) X(36, Dict) X(37, Set) X(38, ListComp)   \
  X(39, SetComp) X(40, DictComp) X(41, GeneratorExp) X(42, Await) X(43, Yield)      \
  X(44, YieldFrom) X(45, FormattedValue) X(46, JoinedStr) X(47, Attribute)          \
  X(48, Subscript) X(49, Starred) X(50, List) X(51, Tuple) X(52, Slice)             \
  X(53, NamedExpr)                                                                  \
  /* auxiliary */                                                                   \
  X(54, ExceptHandler) X(55, Arguments) X(56, Arg) X(57, Keyword) X(58, Alias)      \
  X(59, WithItem) X(60, Comprehension)                                              \
  /* expressions */                                                                 \
  X(61, OpNode)                                                                     \
  /* patterns */                                                                    \
  X(62, MatchCase) X(63, MatchValue) X(64, MatchSingleton) X(65, MatchSequence)     \
  X(66, MatchMapping) X(67, MatchClass) X(68, MatchStar) X(69, MatchAs)             \
  X(70, MatchOr)

enum class NodeKind : int32_t {
#define KESTAVO_AST_KIND_ENUM(number, name) name = number,
  KESTAVO_AST_NODES(KESTAVO_AST_KIND_ENUM)
#undef KESTAVO_AST_KIND_ENUM
};

inline constexpr int32_t kNodeKindCount = 0
#define KESTAVO_AST_KIND_COUNT(number, name) +1
    KESTAVO_AST_NODES(KESTAVO_AST_KIND_COUNT)
#undef KESTAVO_AST_KIND_COUNT
    ;
static_assert(kNodeKindCount == 71, "the node table lists 71 classes");

// Class names indexed by kind number.
inline constexpr const char* kNodeNames[kNodeKindCount] = {
#define KESTAVO_AST_KIND_NAME(number, name) #name,
    KESTAVO_AST_NODES(KESTAVO_AST_KIND_NAME)
#undef KESTAVO_AST_KIND_NAME
};

// The class name of a kind number ("Name", "BinOp", ...), null outside 0..70.
inline const char* node_kind_name(int32_t kind) {
  return kind >= 0 && kind < kNodeKindCount ? kNodeNames[kind] : nullptr;
}

// ---- Enumerations stored in i32 fields ----

// Operator numbers: the `op` fields of BinOp, UnaryOp, BoolOp, AugAssign and
// OpNode, and the elements of Compare.ops. NoneOp is the "no operator" answer.
struct AstOp {
  enum : int32_t {
    Add, Sub, Mult, MatMult, Div, Mod, Pow, LShift, RShift, BitOr, BitXor, BitAnd, FloorDiv,
    And, Or,
    Eq, Ne, Lt, Le, Gt, Ge, Is, IsNot, In, NotIn,
    Not, UAdd, USub, Invert,
    NoneOp,
  };
};

// Expression context of Name, Attribute, Subscript, Starred, List and Tuple.
struct ExprCtx {
  enum : int32_t { Load = 0, Store = 1, Del = 2 };
};

// Constant.const_kind: which value field is meaningful.
struct ConstKind {
  enum : int32_t { Int = 1, Float = 2, Str = 3, Bool = 4, None = 5 };
};

// FormattedValue.conversion: the character code of the conversion letter.
struct Conversion {
  enum : int32_t { None = -1, Ascii = 'a', Repr = 'r', Str = 's' };
};

// ---- Arena lists ----

// Takes `bytes` from `alloc`. Running out of memory ends the run with one
// tagged message (whichever manager it is), so no caller sees a null node.
void* _ast_alloc(support::MemManager* alloc, uint64_t bytes);

// A growable array in the arena. Growing takes a fresh block and copies, and
// the old block is not given back (nothing in a tree is ever freed). Only for
// trivially copyable elements: node pointers, operator numbers, strings.
template <class T>
class ArenaList {
  static_assert(std::is_trivially_copyable_v<T>, "arena lists copy their elements bytewise");

public:
  explicit ArenaList(support::MemManager* alloc) : alloc_(alloc) {}

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  T* begin() { return data_; }
  T* end() { return data_ + count_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + count_; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T& back() { return data_[count_ - 1]; }
  const T& back() const { return data_[count_ - 1]; }
  support::MemManager* allocator() const { return alloc_; }

  void push_back(T value) {
    if (count_ == capacity_) grow();
    data_[count_++] = value;
  }
  void pop_back() {
    if (count_ > 0) --count_;
  }
  void clear() { count_ = 0; }

private:
  // Capacities follow the arena's block sizes (powers of two, 8 bytes of
  // each taken by the block header), so no block is half empty.
  void grow() {
    uint64_t old_bytes = uint64_t(capacity_) * sizeof(T);
    uint64_t new_bytes = capacity_ == 0 ? 24 : (old_bytes + 8) * 2 - 8;
    auto* fresh = static_cast<T*>(_ast_alloc(alloc_, new_bytes));
    if (count_) std::memcpy(static_cast<void*>(fresh), data_, count_ * sizeof(T));
    data_ = fresh;
    capacity_ = static_cast<uint32_t>(new_bytes / sizeof(T));
  }

  support::MemManager* alloc_;
  T* data_ = nullptr;
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
};

struct AST;
using ASTList = ArenaList<AST*>;     // "list" fields: child nodes
using OpList = ArenaList<int32_t>;   // "ops" fields: operator numbers
using StrList = ArenaList<char*>;    // "strs" fields: owned strings

// An empty list in the arena.
ASTList* new_list(support::MemManager* alloc);
OpList* new_op_list(support::MemManager* alloc);
StrList* new_str_list(support::MemManager* alloc);

// ---- The base node ----

// A module holds a node per few bytes of source, so the base is kept to
// what every phase reads: the start position (no end: a diagnostic marks
// where a construct starts) and the statement body.
struct AST {
  int32_t lineno = 0;                 // first token, 1-based
  int32_t col_offset = 0;             // byte column, 0-based
  ASTList* children = nullptr;        // statement body; null until the first append

  virtual NodeKind kind() const { return NodeKind::Module; }
  virtual const char* type_name() const { return "AST"; }
  // Appends the node's text form to `out`.
  virtual void dump(support::Text& out) const;
  virtual AST* accept() { return nullptr; }

  // Statement-list append: ignores null, creates `children` from `alloc` on
  // first use.
  void append(support::MemManager* alloc, AST* child);

  int32_t kind_number() const { return static_cast<int32_t>(kind()); }
};

// Every concrete class: its kind from the node table, and its class name.
template <NodeKind K>
struct NodeOf : AST {
  static constexpr NodeKind kKind = K;
  using AST::AST;
  NodeKind kind() const override { return K; }
  const char* type_name() const override { return kNodeNames[static_cast<int32_t>(K)]; }
};

// ---- Construction helpers ----

// Copy of `s` in the allocator, null for null `s`.
char* _copy_str(support::MemManager* alloc, const char* s);
// Appends when both are non-null.
void _append_child(ASTList* list, AST* node, support::MemManager* alloc);
// Overwrites the position; ignores a null node.
void _set_pos(AST* node, int32_t line, int32_t col);
// Copies the position; ignores nulls.
void _inherit_pos(AST* dst, const AST* src);

inline int32_t _flag(int32_t v) { return v != 0 ? 1 : 0; }

// A zeroed, constructed T from the allocator (the allocator itself is the
// constructor's first argument for nodes). Never null.
template <class T, class... Args>
T* _ast_make(support::MemManager* alloc, Args... args) {
  static_assert(alignof(T) <= 8, "arena payloads are 8-byte aligned");
  void* p = _ast_alloc(alloc, sizeof(T));
  std::memset(p, 0, sizeof(T));
  return new (p) T(args...);
}

// Builds a T in the arena: new_node<Name>(alloc, "x", ExprCtx::Load).
template <class T, class... Args>
T* new_node(support::MemManager* alloc, Args... args) {
  return _ast_make<T>(alloc, alloc, args...);
}

// The node as a T when its kind is T's, else null. (A bare AST reports kind 0
// like Module; the parser never builds one.)
template <class T>
T* as(AST* node) {
  return node && node->kind() == T::kKind ? static_cast<T*>(node) : nullptr;
}
template <class T>
const T* as(const AST* node) {
  return node && node->kind() == T::kKind ? static_cast<const T*>(node) : nullptr;
}

using support::MemManager;

// ---- Statements ----

struct Module final : NodeOf<NodeKind::Module> {  // body
  explicit Module(MemManager*)  {}
  void dump(support::Text& out) const override;
};

struct FunctionDef final : NodeOf<NodeKind::FunctionDef> {  // body
  char* name;
  AST* args;  // an Arguments, null without parentheses
  ASTList* decorator_list;
  AST* returns;
  int32_t is_async;
  // Where the body's nodes are when the parser put them apart from the tree
  // (release_function_body); null: the body is in the tree.
  support::MemSpans* body_memory = nullptr;
  support::MemSpans::Span body_span{};
  FunctionDef(MemManager* a, const char* name_, AST* args_, ASTList* decorator_list_, AST* returns_,
              int32_t is_async_)
      : name(_copy_str(a, name_)), args(args_), decorator_list(decorator_list_),
        returns(returns_), is_async(_flag(is_async_)) {}
  void dump(support::Text& out) const override;
};

// Gives back the body of `def` when the parser put it apart from the tree
// (parse_for_build does for functions at module level); the function then
// has no statements. Nothing for any other function.
void release_function_body(FunctionDef* def);

struct ClassDef final : NodeOf<NodeKind::ClassDef> {  // body
  char* name;
  ASTList* bases;
  ASTList* keywords;  // of Keyword
  ASTList* decorator_list;
  StrList* type_params;  // null without type parameters
  ClassDef(MemManager* a, const char* name_, ASTList* bases_, ASTList* keywords_, ASTList* decorator_list_,
           StrList* type_params_)
      : name(_copy_str(a, name_)), bases(bases_), keywords(keywords_),
        decorator_list(decorator_list_), type_params(type_params_) {}
  void dump(support::Text& out) const override;
};

struct Assign final : NodeOf<NodeKind::Assign> {
  ASTList* targets;
  AST* value;
  Assign(MemManager*, ASTList* targets_, AST* value_)
      : targets(targets_), value(value_) {}
  void dump(support::Text& out) const override;
};

struct If final : NodeOf<NodeKind::If> {  // body
  AST* test;
  ASTList* orelse;
  If(MemManager*, AST* test_, ASTList* orelse_) : test(test_), orelse(orelse_) {}
  void dump(support::Text& out) const override;
};

struct For final : NodeOf<NodeKind::For> {  // body
  AST* target;
  AST* iter;
  ASTList* orelse;
  int32_t is_async;
  For(MemManager*, AST* target_, AST* iter_, ASTList* orelse_, int32_t is_async_)
      : target(target_), iter(iter_), orelse(orelse_), is_async(_flag(is_async_)) {}
  void dump(support::Text& out) const override;
};

struct While final : NodeOf<NodeKind::While> {  // body
  AST* test;
  ASTList* orelse;
  While(MemManager*, AST* test_, ASTList* orelse_) : test(test_), orelse(orelse_) {}
  void dump(support::Text& out) const override;
};

struct Return final : NodeOf<NodeKind::Return> {
  AST* value;
  Return(MemManager*, AST* value_) : value(value_) {}
  void dump(support::Text& out) const override;
};

struct Expr final : NodeOf<NodeKind::Expr> {
  AST* value;
  Expr(MemManager*, AST* value_) : value(value_) {}
  void dump(support::Text& out) const override;
};

struct Expression final : NodeOf<NodeKind::Expression> {  // built by parse_expression only
  AST* body;
  Expression(MemManager*, AST* body_) : body(body_) {}
  void dump(support::Text& out) const override;
};

struct Interactive final : NodeOf<NodeKind::Interactive> {  // never built by the parser
  AST* body;
  Interactive(MemManager*, AST* body_) : body(body_) {}
  void dump(support::Text& out) const override;
};

struct FunctionType final : NodeOf<NodeKind::FunctionType> {  // never built by the parser
  ASTList* argtypes;
  AST* returns;
  FunctionType(MemManager*, ASTList* argtypes_, AST* returns_)
      : argtypes(argtypes_), returns(returns_) {}
  void dump(support::Text& out) const override;
};

struct Delete final : NodeOf<NodeKind::Delete> {
  ASTList* targets;
  Delete(MemManager*, ASTList* targets_) : targets(targets_) {}
  void dump(support::Text& out) const override;
};

struct AugAssign final : NodeOf<NodeKind::AugAssign> {
  AST* target;
  int32_t op;
  AST* value;
  AugAssign(MemManager*, AST* target_, int32_t op_, AST* value_)
      : target(target_), op(op_), value(value_) {}
  void dump(support::Text& out) const override;
};

struct AnnAssign final : NodeOf<NodeKind::AnnAssign> {
  AST* target;
  AST* annotation;
  AST* value;
  int32_t simple;
  AnnAssign(MemManager*, AST* target_, AST* annotation_, AST* value_, int32_t simple_)
      : target(target_), annotation(annotation_), value(value_), simple(simple_) {}
  void dump(support::Text& out) const override;
};

struct With final : NodeOf<NodeKind::With> {  // body
  ASTList* items;  // of WithItem
  int32_t is_async;
  With(MemManager*, ASTList* items_, int32_t is_async_)
      : items(items_), is_async(_flag(is_async_)) {}
  void dump(support::Text& out) const override;
};

struct Raise final : NodeOf<NodeKind::Raise> {
  AST* exc;
  AST* cause;
  Raise(MemManager*, AST* exc_, AST* cause_) : exc(exc_), cause(cause_) {}
  void dump(support::Text& out) const override;
};

struct Try final : NodeOf<NodeKind::Try> {  // body
  ASTList* handlers;  // of ExceptHandler
  ASTList* orelse;
  ASTList* finalbody;
  Try(MemManager*, ASTList* handlers_, ASTList* orelse_, ASTList* finalbody_)
      : handlers(handlers_), orelse(orelse_),
        finalbody(finalbody_) {}
  void dump(support::Text& out) const override;
};

struct Assert final : NodeOf<NodeKind::Assert> {
  AST* test;
  AST* msg;
  Assert(MemManager*, AST* test_, AST* msg_) : test(test_), msg(msg_) {}
  void dump(support::Text& out) const override;
};

struct Global final : NodeOf<NodeKind::Global> {
  ASTList* names;  // of Name
  Global(MemManager*, ASTList* names_) : names(names_) {}
  void dump(support::Text& out) const override;
};

struct Nonlocal final : NodeOf<NodeKind::Nonlocal> {
  ASTList* names;  // of Name
  Nonlocal(MemManager*, ASTList* names_) : names(names_) {}
  void dump(support::Text& out) const override;
};

struct Pass final : NodeOf<NodeKind::Pass> {
  explicit Pass(MemManager*)  {}
  void dump(support::Text& out) const override;
};

struct Break final : NodeOf<NodeKind::Break> {
  explicit Break(MemManager*)  {}
  void dump(support::Text& out) const override;
};

struct Continue final : NodeOf<NodeKind::Continue> {
  explicit Continue(MemManager*)  {}
  void dump(support::Text& out) const override;
};

struct Import final : NodeOf<NodeKind::Import> {
  ASTList* names;  // of Alias
  Import(MemManager*, ASTList* names_) : names(names_) {}
  void dump(support::Text& out) const override;
};

struct ImportFrom final : NodeOf<NodeKind::ImportFrom> {
  char* module;  // null for a purely relative import
  ASTList* names;  // of Alias
  int32_t level;
  ImportFrom(MemManager* a, const char* module_, ASTList* names_, int32_t level_)
      : module(_copy_str(a, module_)), names(names_), level(level_) {}
  void dump(support::Text& out) const override;
};

struct Match final : NodeOf<NodeKind::Match> {
  AST* subject;
  ASTList* cases;  // of MatchCase
  Match(MemManager*, AST* subject_, ASTList* cases_) : subject(subject_), cases(cases_) {}
  void dump(support::Text& out) const override;
};

// ---- Expressions ----

struct Name final : NodeOf<NodeKind::Name> {
  char* id;
  int32_t ctx;
  Name(MemManager* a, const char* id_, int32_t ctx_) : id(_copy_str(a, id_)), ctx(ctx_) {}
  void dump(support::Text& out) const override;
};

struct Constant final : NodeOf<NodeKind::Constant> {
  int64_t int_val;
  double float_val;
  char* str_val;  // already escape-processed
  int32_t const_kind;  // ConstKind
  // The one constructor that takes a position.
  Constant(MemManager* a, int32_t const_kind_, int64_t int_val_, double float_val_, const char* str_val_,
           int32_t line, int32_t col)
      : int_val(int_val_), float_val(float_val_), str_val(_copy_str(a, str_val_)),
        const_kind(const_kind_) {
    lineno = line;
    col_offset = col;
  }
  void dump(support::Text& out) const override;
};

struct BinOp final : NodeOf<NodeKind::BinOp> {
  AST* left;
  int32_t op;
  AST* right;
  BinOp(MemManager*, AST* left_, int32_t op_, AST* right_) : left(left_), op(op_), right(right_) {}
  void dump(support::Text& out) const override;
};

struct UnaryOp final : NodeOf<NodeKind::UnaryOp> {
  int32_t op;
  AST* operand;
  UnaryOp(MemManager*, int32_t op_, AST* operand_) : op(op_), operand(operand_) {}
  void dump(support::Text& out) const override;
};

struct Call final : NodeOf<NodeKind::Call> {
  AST* func;
  ASTList* args;
  ASTList* keywords;  // of Keyword
  Call(MemManager*, AST* func_, ASTList* args_, ASTList* keywords_)
      : func(func_), args(args_), keywords(keywords_) {}
  void dump(support::Text& out) const override;
};

struct Compare final : NodeOf<NodeKind::Compare> {
  AST* left;
  OpList* ops;
  ASTList* comparators;
  Compare(MemManager*, AST* left_, OpList* ops_, ASTList* comparators_)
      : left(left_), ops(ops_), comparators(comparators_) {}
  void dump(support::Text& out) const override;
};

struct BoolOp final : NodeOf<NodeKind::BoolOp> {
  int32_t op;  // And or Or
  ASTList* values;
  BoolOp(MemManager*, int32_t op_, ASTList* values_) : op(op_), values(values_) {}
  void dump(support::Text& out) const override;
};

struct Lambda final : NodeOf<NodeKind::Lambda> {
  AST* args;  // an Arguments, null without parameters
  AST* body;
  Lambda(MemManager*, AST* args_, AST* body_) : args(args_), body(body_) {}
  void dump(support::Text& out) const override;
};

struct IfExp final : NodeOf<NodeKind::IfExp> {
  AST* test;
  AST* body;
  AST* orelse;
  IfExp(MemManager*, AST* test_, AST* body_, AST* orelse_) : test(test_), body(body_), orelse(orelse_) {}
  void dump(support::Text& out) const override;
};

struct Dict final : NodeOf<NodeKind::Dict> {
  ASTList* keys;
  ASTList* values;
  Dict(MemManager*, ASTList* keys_, ASTList* values_)
      : keys(keys_), values(values_) {}
  void dump(support::Text& out) const override;
};

struct Set final : NodeOf<NodeKind::Set> {
  ASTList* elts;
  Set(MemManager*, ASTList* elts_) : elts(elts_) {}
  void dump(support::Text& out) const override;
};

struct ListComp final : NodeOf<NodeKind::ListComp> {
  AST* elt;
  ASTList* generators;  // of Comprehension
  ListComp(MemManager*, AST* elt_, ASTList* generators_)
      : elt(elt_), generators(generators_) {}
  void dump(support::Text& out) const override;
};

struct SetComp final : NodeOf<NodeKind::SetComp> {
  AST* elt;
  ASTList* generators;
  SetComp(MemManager*, AST* elt_, ASTList* generators_)
      : elt(elt_), generators(generators_) {}
  void dump(support::Text& out) const override;
};

struct DictComp final : NodeOf<NodeKind::DictComp> {
  AST* key;
  AST* value;
  ASTList* generators;
  DictComp(MemManager*, AST* key_, AST* value_, ASTList* generators_)
      : key(key_), value(value_), generators(generators_) {}
  void dump(support::Text& out) const override;
};

struct GeneratorExp final : NodeOf<NodeKind::GeneratorExp> {
  AST* elt;
  ASTList* generators;
  GeneratorExp(MemManager*, AST* elt_, ASTList* generators_)
      : elt(elt_), generators(generators_) {}
  void dump(support::Text& out) const override;
};

struct Await final : NodeOf<NodeKind::Await> {
  AST* value;
  Await(MemManager*, AST* value_) : value(value_) {}
  void dump(support::Text& out) const override;
};

struct Yield final : NodeOf<NodeKind::Yield> {
  AST* value;
  Yield(MemManager*, AST* value_) : value(value_) {}
  void dump(support::Text& out) const override;
};

struct YieldFrom final : NodeOf<NodeKind::YieldFrom> {
  AST* value;
  YieldFrom(MemManager*, AST* value_) : value(value_) {}
  void dump(support::Text& out) const override;
};

struct FormattedValue final : NodeOf<NodeKind::FormattedValue> {
  AST* value;
  int32_t conversion;  // Conversion
  AST* format_spec;
  FormattedValue(MemManager*, AST* value_, int32_t conversion_, AST* format_spec_)
      : value(value_), conversion(conversion_), format_spec(format_spec_) {}
  void dump(support::Text& out) const override;
};

struct JoinedStr final : NodeOf<NodeKind::JoinedStr> {
  ASTList* values;
  JoinedStr(MemManager*, ASTList* values_) : values(values_) {}
  void dump(support::Text& out) const override;
};

struct Attribute final : NodeOf<NodeKind::Attribute> {
  AST* value;
  char* attr;
  int32_t ctx;
  Attribute(MemManager* a, AST* value_, const char* attr_, int32_t ctx_)
      : value(value_), attr(_copy_str(a, attr_)), ctx(ctx_) {}
  void dump(support::Text& out) const override;
};

struct Subscript final : NodeOf<NodeKind::Subscript> {
  AST* value;
  AST* slice;
  int32_t ctx;
  Subscript(MemManager*, AST* value_, AST* slice_, int32_t ctx_) : value(value_), slice(slice_), ctx(ctx_) {}
  void dump(support::Text& out) const override;
};

struct Starred final : NodeOf<NodeKind::Starred> {
  AST* value;
  int32_t ctx;
  Starred(MemManager*, AST* value_, int32_t ctx_) : value(value_), ctx(ctx_) {}
  void dump(support::Text& out) const override;
};

struct List final : NodeOf<NodeKind::List> {
  ASTList* elts;
  int32_t ctx;
  List(MemManager*, ASTList* elts_, int32_t ctx_) : elts(elts_), ctx(ctx_) {}
  void dump(support::Text& out) const override;
};

struct Tuple final : NodeOf<NodeKind::Tuple> {
  ASTList* elts;
  int32_t ctx;
  Tuple(MemManager*, ASTList* elts_, int32_t ctx_) : elts(elts_), ctx(ctx_) {}
  void dump(support::Text& out) const override;
};

struct Slice final : NodeOf<NodeKind::Slice> {
  AST* lower;
  AST* upper;
  AST* step;
  Slice(MemManager*, AST* lower_, AST* upper_, AST* step_) : lower(lower_), upper(upper_), step(step_) {}
  void dump(support::Text& out) const override;
};

struct NamedExpr final : NodeOf<NodeKind::NamedExpr> {
  AST* target;
  AST* value;
  NamedExpr(MemManager*, AST* target_, AST* value_) : target(target_), value(value_) {}
  void dump(support::Text& out) const override;
};

struct OpNode final : NodeOf<NodeKind::OpNode> {  // never built by the parser
  int32_t op;
  OpNode(MemManager*, int32_t op_) : op(op_) {}
  void dump(support::Text& out) const override;
};

// ---- Auxiliary nodes ----

struct ExceptHandler final : NodeOf<NodeKind::ExceptHandler> {  // body
  AST* type;
  char* name;
  ExceptHandler(MemManager* a, AST* type_, const char* name_) : type(type_), name(_copy_str(a, name_)) {}
  void dump(support::Text& out) const override;
};

struct Arguments final : NodeOf<NodeKind::Arguments> {
  ASTList* args;  // of Arg, keyword-only parameters included
  AST* vararg;    // an Arg
  AST* kwarg;     // an Arg
  ASTList* defaults;  // one per parameter that has a default, in order
  ASTList* kw_defaults;
  Arguments(MemManager*, ASTList* args_, AST* vararg_, AST* kwarg_, ASTList* defaults_, ASTList* kw_defaults_)
      : args(args_), vararg(vararg_), kwarg(kwarg_), defaults(defaults_),
        kw_defaults(kw_defaults_) {}
  void dump(support::Text& out) const override;
};

struct Arg final : NodeOf<NodeKind::Arg> {
  char* arg;
  AST* annotation;
  Arg(MemManager* a, const char* arg_, AST* annotation_) : arg(_copy_str(a, arg_)), annotation(annotation_) {}
  void dump(support::Text& out) const override;
};

struct Keyword final : NodeOf<NodeKind::Keyword> {
  char* arg;  // null for **
  AST* value;
  Keyword(MemManager* a, const char* arg_, AST* value_) : arg(_copy_str(a, arg_)), value(value_) {}
  void dump(support::Text& out) const override;
};

struct Alias final : NodeOf<NodeKind::Alias> {
  char* name;
  char* asname;
  Alias(MemManager* a, const char* name_, const char* asname_)
      : name(_copy_str(a, name_)), asname(_copy_str(a, asname_)) {}
  void dump(support::Text& out) const override;
};

struct WithItem final : NodeOf<NodeKind::WithItem> {
  AST* context_expr;
  AST* optional_vars;
  WithItem(MemManager*, AST* context_expr_, AST* optional_vars_)
      : context_expr(context_expr_), optional_vars(optional_vars_) {}
  void dump(support::Text& out) const override;
};

struct Comprehension final : NodeOf<NodeKind::Comprehension> {
  AST* target;
  AST* iter;
  ASTList* ifs;
  int32_t is_async;
  Comprehension(MemManager*, AST* target_, AST* iter_, ASTList* ifs_, int32_t is_async_)
      : target(target_), iter(iter_), ifs(ifs_), is_async(is_async_) {}
  void dump(support::Text& out) const override;
};

// ---- Patterns ----

struct MatchCase final : NodeOf<NodeKind::MatchCase> {  // body
  AST* pattern;
  AST* guard;
  MatchCase(MemManager*, AST* pattern_, AST* guard_) : pattern(pattern_), guard(guard_) {}
  void dump(support::Text& out) const override;
};

struct MatchValue final : NodeOf<NodeKind::MatchValue> {
  AST* value;  // a Constant or a Name/Attribute chain
  MatchValue(MemManager*, AST* value_) : value(value_) {}
  void dump(support::Text& out) const override;
};

struct MatchSingleton final : NodeOf<NodeKind::MatchSingleton> {
  AST* value;  // a Constant of kind Bool or None
  MatchSingleton(MemManager*, AST* value_) : value(value_) {}
  void dump(support::Text& out) const override;
};

struct MatchSequence final : NodeOf<NodeKind::MatchSequence> {
  ASTList* patterns;
  MatchSequence(MemManager*, ASTList* patterns_) : patterns(patterns_) {}
  void dump(support::Text& out) const override;
};

struct MatchMapping final : NodeOf<NodeKind::MatchMapping> {
  ASTList* keys;
  ASTList* patterns;
  char* rest;
  MatchMapping(MemManager* a, ASTList* keys_, ASTList* patterns_, const char* rest_)
      : keys(keys_), patterns(patterns_), rest(_copy_str(a, rest_)) {}
  void dump(support::Text& out) const override;
};

struct MatchClass final : NodeOf<NodeKind::MatchClass> {
  AST* cls;
  ASTList* patterns;
  ASTList* kwd_attrs;  // of Name
  ASTList* kwd_patterns;
  MatchClass(MemManager*, AST* cls_, ASTList* patterns_, ASTList* kwd_attrs_, ASTList* kwd_patterns_)
      : cls(cls_), patterns(patterns_), kwd_attrs(kwd_attrs_),
        kwd_patterns(kwd_patterns_) {}
  void dump(support::Text& out) const override;
};

struct MatchStar final : NodeOf<NodeKind::MatchStar> {
  char* name;  // null for *_
  MatchStar(MemManager* a, const char* name_) : name(_copy_str(a, name_)) {}
  void dump(support::Text& out) const override;
};

struct MatchAs final : NodeOf<NodeKind::MatchAs> {
  AST* pattern;
  char* name;  // null for the wildcard _
  MatchAs(MemManager* a, AST* pattern_, const char* name_) : pattern(pattern_), name(_copy_str(a, name_)) {}
  void dump(support::Text& out) const override;
};

struct MatchOr final : NodeOf<NodeKind::MatchOr> {
  ASTList* patterns;
  MatchOr(MemManager*, ASTList* patterns_) : patterns(patterns_) {}
  void dump(support::Text& out) const override;
};

// ---- Operators ----

// Operator number of a plain binary operator token id ("+" -> Add), NoneOp otherwise.
int32_t _binop_from_op(int32_t id);
// Operator number of an augmented-assignment token id ("+=" -> Add), NoneOp otherwise.
int32_t _augop_from_op(int32_t id);
// Operator number of a comparison token id ("<" -> Lt), NoneOp otherwise.
int32_t _cmpop_from_op(int32_t id);
// "Add", "Sub", ...; "NoneOp" for NoneOp and any other number.
const char* _op_name(int32_t op);

// ---- Text form ----

// The whole tree's text; empty for a null node.
std::string dump(const AST* node);
// Appends the tree's text to `out` (nothing for a null node).
void dump(const AST* node, support::Text& out);
// Writes the text into a caller's buffer of `cap` bytes, cut at cap - 1 and
// NUL-terminated; does nothing for a null node or buffer or a cap of 0.
// Returns the length of the whole text, so a caller can see that it was cut.
int64_t dump(const AST* node, char* buf, int64_t cap);

}  // namespace frontend
