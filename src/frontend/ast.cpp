// Construction of AST nodes: arena allocation, string copies, positions,
// and the tables that turn operator tokens into the operator numbers the
// nodes store.

#include "frontend/ast.hpp"

#include "frontend/token.hpp"

namespace frontend {

void* _ast_alloc(MemManager* alloc, uint64_t bytes) {
  // A zero-byte request is raised to one byte, so a null result can be read as exhaustion whatever
  // size was asked for.
  void* p = support::manager_alloc(alloc, bytes == 0 ? 1 : bytes);
  if (!p) support::arena_exhausted(bytes);
  return p;
}

// The allocator is passed twice: once as the source of the list's own memory, once as the
// constructor argument the list keeps for growing.
ASTList* new_list(MemManager* alloc) { return _ast_make<ASTList>(alloc, alloc); }
OpList* new_op_list(MemManager* alloc) { return _ast_make<OpList>(alloc, alloc); }
StrList* new_str_list(MemManager* alloc) { return _ast_make<StrList>(alloc, alloc); }

void AST::append(MemManager* alloc, AST* child) {
  if (!child) return;
  // The list keeps the allocator of this first append; later calls grow from that one, whichever
  // `alloc` they pass.
  if (!children) children = new_list(alloc);
  children->push_back(child);
}

void release_function_body(FunctionDef* def) {
  if (!def || !def->body_memory) return;
  // The child list is dropped before its memory is given back, so the tree keeps no pointer into
  // the released span. Clearing `body_memory` afterwards makes a second call return early.
  def->children = nullptr;
  def->body_memory->release(def->body_span);
  def->body_memory = nullptr;
}

char* _copy_str(MemManager* alloc, const char* s) {
  if (!s) return nullptr;
  size_t n = std::strlen(s);
  // The extra byte holds the terminating NUL: "abc" takes 4 bytes. An empty string still gets a
  // copy of its own, so it stays distinct from null.
  auto* copy = static_cast<char*>(_ast_alloc(alloc, n + 1));
  std::memcpy(copy, s, n + 1);
  return copy;
}

// The manager goes unused because the list grows from the allocator it was built with.
void _append_child(ASTList* list, AST* node, MemManager*) {
  if (list && node) list->push_back(node);
}

void _set_pos(AST* node, int32_t line, int32_t col) {
  if (!node) return;
  node->lineno = line;
  node->col_offset = col;
}

void _inherit_pos(AST* dst, const AST* src) {
  if (!dst || !src) return;
  _set_pos(dst, src->lineno, src->col_offset);
}

// ---- Operator tables ----

namespace {

struct OpMapping {
  int32_t token;  // operator id of the token
  int32_t op;     // operator number
};

constexpr OpMapping kBinops[] = {
    {OP_PLUS, AstOp::Add},       {OP_MINUS, AstOp::Sub},       {OP_STAR, AstOp::Mult},
    {OP_AT, AstOp::MatMult},     {OP_SLASH, AstOp::Div},       {OP_PERCENT, AstOp::Mod},
    {OP_DSTAR, AstOp::Pow},      {OP_LSHIFT, AstOp::LShift},   {OP_RSHIFT, AstOp::RShift},
    {OP_VBAR, AstOp::BitOr},     {OP_CIRCUMFLEX, AstOp::BitXor}, {OP_AMPER, AstOp::BitAnd},
    {OP_DSLASH, AstOp::FloorDiv},
};

// These map to the same numbers as kBinops, so "+" and "+=" both give Add.
constexpr OpMapping kAugops[] = {
    {OP_PLUSEQUAL, AstOp::Add},      {OP_MINEQUAL, AstOp::Sub},       {OP_STAREQUAL, AstOp::Mult},
    {OP_ATEQUAL, AstOp::MatMult},    {OP_SLASHEQUAL, AstOp::Div},     {OP_PERCENTEQUAL, AstOp::Mod},
    {OP_DSTAREQUAL, AstOp::Pow},     {OP_LSHIFTEQUAL, AstOp::LShift}, {OP_RSHIFTEQUAL, AstOp::RShift},
    {OP_VBAREQUAL, AstOp::BitOr},    {OP_CIRCUMFLEXEQUAL, AstOp::BitXor}, {OP_AMPEREQUAL, AstOp::BitAnd},
    {OP_DSLASHEQUAL, AstOp::FloorDiv},
};

// Is, IsNot, In and NotIn have no row here, so _cmpop_from_op never returns them.
constexpr OpMapping kCmpops[] = {
    {OP_EQEQUAL, AstOp::Eq}, {OP_NOTEQUAL, AstOp::Ne},   {OP_LESS, AstOp::Lt},
    {OP_LESSEQUAL, AstOp::Le}, {OP_GREATER, AstOp::Gt}, {OP_GREATEREQUAL, AstOp::Ge},
};

// One lookup array per mapping, indexed by token operator id.
struct OpTable {
  int32_t by_token[kOperatorCount];
  template <size_t N>
  constexpr explicit OpTable(const OpMapping (&pairs)[N]) : by_token{} {
    // Zero is the number of Add, so without this fill every token absent from `pairs` would read
    // as an addition.
    for (int32_t& op : by_token) op = AstOp::NoneOp;
    for (const OpMapping& m : pairs) by_token[m.token] = m.op;
  }
  int32_t operator()(int32_t id) const { return id >= 0 && id < kOperatorCount ? by_token[id] : AstOp::NoneOp; }
};

constexpr OpTable kBinopTable(kBinops);
constexpr OpTable kAugopTable(kAugops);
constexpr OpTable kCmpopTable(kCmpops);

// Indexed by operator number, so the order must follow the AstOp enum: entry 13 is "And". The
// assertion below checks the count, not the order.
constexpr const char* kOpNames[] = {
    "Add", "Sub",  "Mult", "MatMult", "Div", "Mod", "Pow", "LShift", "RShift", "BitOr",
    "BitXor", "BitAnd", "FloorDiv", "And", "Or", "Eq", "Ne", "Lt", "Le", "Gt",
    "Ge",  "Is",   "IsNot", "In",     "NotIn", "Not", "UAdd", "USub", "Invert", "NoneOp",
};
static_assert(sizeof(kOpNames) / sizeof(kOpNames[0]) == AstOp::NoneOp + 1, "one name per operator number");

}  // namespace

int32_t _binop_from_op(int32_t id) { return kBinopTable(id); }
int32_t _augop_from_op(int32_t id) { return kAugopTable(id); }
int32_t _cmpop_from_op(int32_t id) { return kCmpopTable(id); }

// The upper bound is inclusive because NoneOp, number 29, has its own entry.
const char* _op_name(int32_t op) { return op >= 0 && op <= AstOp::NoneOp ? kOpNames[op] : "NoneOp"; }

}  // namespace frontend
