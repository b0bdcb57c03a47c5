// The AST model on its own: the kind table, construction rules (string
// copies, flags, append), the operator tables
// and the dump text of hand-built nodes, including the null cases the
// parser rarely produces.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/ast.hpp"
#include "frontend/token.hpp"
#include "support/mem.hpp"

namespace frontend {
namespace {

// Builds small syntax trees by hand, without lexer or parser, and checks what the nodes store and
// how they print. SetUp fetches the shared memory manager into mm, and the helpers and tests
// allocate nodes, lists and copied strings from it. The tests then read fields back directly or
// compare the text of dump, which has one form that returns a string and one that fills a caller's
// buffer. Null arguments are passed on purpose in many places, because the results for them are
// part of the expected behaviour.
class AstTest : public ::testing::Test {
protected:
  // InitLib runs before _mbuddy is read; mm stays null until then, so the helpers below are usable
  // only from a test body.
  void SetUp() override {
    support::InitLib();
    mm = support::_mbuddy;
  }
  // A null id is allowed, and ctx is stored unchecked: the dump test passes null with the context
  // 7.
  Name* name(const char* id, int32_t ctx = ExprCtx::Load) { return new_node<Name>(mm, id, ctx); }
  // The value goes in the integer slot; the float, the string and the line and column are left at
  // zero or null.
  Constant* integer(int64_t v) { return new_node<Constant>(mm, ConstKind::Int, v, 0.0, nullptr, 0, 0); }
  // Null entries are pushed as they are, whereas append and _append_child drop them. The List case
  // of the dump test needs such a hole in the list.
  ASTList* list_of(std::initializer_list<AST*> nodes) {
    ASTList* list = new_list(mm);
    for (AST* n : nodes) list->push_back(n);
    return list;
  }
  support::MemManager* mm = nullptr;
};

TEST_F(AstTest, KindTableIsDenseAndNamesMatchTheClasses) {
  ASSERT_EQ(kNodeKindCount, 71);
  EXPECT_STREQ(node_kind_name(0), "Module");
  EXPECT_STREQ(node_kind_name(9), "Name");
  EXPECT_STREQ(node_kind_name(32), "Match");
  EXPECT_STREQ(node_kind_name(61), "OpNode");
  EXPECT_STREQ(node_kind_name(70), "MatchOr");
  // Valid numbers run from 0 to 70, so 71 is the first one past the end; it and negative numbers
  // give null.
  EXPECT_EQ(node_kind_name(71), nullptr);
  EXPECT_EQ(node_kind_name(-1), nullptr);

  // The numbers are written out by hand, so renumbering the kinds fails here even if the nodes and
  // the name table still agree with each other.
  struct {
    AST* node;
    int32_t kind;
  } cases[] = {
      {new_node<Module>(mm), 0},
      {name("x"), 9},
      {integer(1), 10},
      {new_node<Expression>(mm, nullptr), 15},
      {new_node<BoolOp>(mm, AstOp::And, nullptr), 33},
      {new_node<Comprehension>(mm, nullptr, nullptr, nullptr, 0), 60},
      {new_node<OpNode>(mm, AstOp::Add), 61},
      {new_node<MatchOr>(mm, nullptr), 70},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.node->kind_number(), c.kind);
    EXPECT_STREQ(c.node->type_name(), node_kind_name(c.kind));
    EXPECT_EQ(c.node->accept(), nullptr);
  }
}

// Kind number 0 does not tell a plain AST from a Module; only type_name does, since
// node_kind_name(0) is "Module" for both.
TEST_F(AstTest, BareAstAndModuleBothReportKindZero) {
  auto* bare = support::make<AST>(mm);
  auto* module = new_node<Module>(mm);
  EXPECT_EQ(bare->kind_number(), 0);
  EXPECT_EQ(module->kind_number(), 0);
  EXPECT_STREQ(bare->type_name(), "AST");
  EXPECT_EQ(dump(bare), "AST()");
}

TEST_F(AstTest, ConstructorsCopyStringsAndNormaliseFlags) {
  char id[] = "abc";
  Name* n = name(id);
  // Had the node kept the caller's pointer, its id would now read "Xbc".
  id[0] = 'X';
  EXPECT_STREQ(n->id, "abc");
  // A missing alias stays null and is not turned into an empty string.
  EXPECT_EQ(new_node<Alias>(mm, "os", nullptr)->asname, nullptr);
  // Any nonzero flag is stored as 1: both 7 here and -3 below, while 0 stays 0.
  EXPECT_EQ(new_node<FunctionDef>(mm, "f", nullptr, nullptr, nullptr, 7)->is_async, 1);
  EXPECT_EQ(new_node<For>(mm, nullptr, nullptr, nullptr, -3)->is_async, 1);
  EXPECT_EQ(new_node<With>(mm, nullptr, 0)->is_async, 0);
  // Only Constant takes a position.
  auto* c = new_node<Constant>(mm, ConstKind::Int, 5, 0.0, nullptr, 3, 7);
  EXPECT_EQ(c->lineno, 3);
  EXPECT_EQ(c->col_offset, 7);
  EXPECT_EQ(n->lineno, 0);
  EXPECT_EQ(n->children, nullptr);
}

TEST_F(AstTest, AppendCreatesChildrenOnFirstUse) {
  auto* module = new_node<Module>(mm);
  // Appending null is ignored so completely that the child list is not even created.
  module->append(mm, nullptr);
  EXPECT_EQ(module->children, nullptr);
  auto* pass = new_node<Pass>(mm);
  module->append(mm, pass);
  ASSERT_NE(module->children, nullptr);
  ASSERT_EQ(module->children->size(), 1u);
  EXPECT_EQ((*module->children)[0], pass);
}

TEST_F(AstTest, ArenaListGrowsWithoutLosingElements) {
  ASTList* list = new_list(mm);
  for (int i = 0; i < 1000; ++i) list->push_back(integer(i));
  ASSERT_EQ(list->size(), 1000u);
  int64_t sum = 0;
  for (AST* n : *list) sum += static_cast<Constant*>(n)->int_val;
  // The values 0 to 999 add up to 499500, so an element lost or overwritten while the list grew
  // would show in the sum.
  EXPECT_EQ(sum, 999 * 1000 / 2);
  OpList* ops = new_op_list(mm);
  for (int i = 0; i < 100; ++i) ops->push_back(i % 30);
  EXPECT_EQ((*ops)[99], 99 % 30);
}

// Each token here has an entry in at most one of the three tables. Plain "=" and "~" are in none,
// and ids outside the token range, -1 and 1000, give NoneOp as well.
TEST_F(AstTest, OperatorTablesFollowTheTokenIds) {
  struct {
    int32_t token;
    int32_t binop, augop, cmpop;
  } cases[] = {
      {OP_PLUS, AstOp::Add, AstOp::NoneOp, AstOp::NoneOp},
      {OP_PLUSEQUAL, AstOp::NoneOp, AstOp::Add, AstOp::NoneOp},
      {OP_AT, AstOp::MatMult, AstOp::NoneOp, AstOp::NoneOp},
      {OP_ATEQUAL, AstOp::NoneOp, AstOp::MatMult, AstOp::NoneOp},
      {OP_DSTAR, AstOp::Pow, AstOp::NoneOp, AstOp::NoneOp},
      {OP_DSTAREQUAL, AstOp::NoneOp, AstOp::Pow, AstOp::NoneOp},
      {OP_VBAR, AstOp::BitOr, AstOp::NoneOp, AstOp::NoneOp},
      {OP_VBAREQUAL, AstOp::NoneOp, AstOp::BitOr, AstOp::NoneOp},
      {OP_DSLASH, AstOp::FloorDiv, AstOp::NoneOp, AstOp::NoneOp},
      {OP_DSLASHEQUAL, AstOp::NoneOp, AstOp::FloorDiv, AstOp::NoneOp},
      {OP_RSHIFTEQUAL, AstOp::NoneOp, AstOp::RShift, AstOp::NoneOp},
      {OP_LESSEQUAL, AstOp::NoneOp, AstOp::NoneOp, AstOp::Le},
      {OP_NOTEQUAL, AstOp::NoneOp, AstOp::NoneOp, AstOp::Ne},
      {OP_GREATER, AstOp::NoneOp, AstOp::NoneOp, AstOp::Gt},
      {OP_EQUAL, AstOp::NoneOp, AstOp::NoneOp, AstOp::NoneOp},
      {OP_TILDE, AstOp::NoneOp, AstOp::NoneOp, AstOp::NoneOp},
      {-1, AstOp::NoneOp, AstOp::NoneOp, AstOp::NoneOp},
      {1000, AstOp::NoneOp, AstOp::NoneOp, AstOp::NoneOp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(_binop_from_op(c.token), c.binop);
    EXPECT_EQ(_augop_from_op(c.token), c.augop);
    EXPECT_EQ(_cmpop_from_op(c.token), c.cmpop);
  }
  // NoneOp comes right after Invert (28), so real operators are 0 to 28; numbers outside the table
  // get the name "NoneOp" too.
  EXPECT_EQ(AstOp::NoneOp, 29);
  EXPECT_STREQ(_op_name(0), "Add");
  EXPECT_STREQ(_op_name(16), "Ne");
  EXPECT_STREQ(_op_name(28), "Invert");
  EXPECT_STREQ(_op_name(29), "NoneOp");
  EXPECT_STREQ(_op_name(-5), "NoneOp");
  EXPECT_STREQ(_op_name(400), "NoneOp");
}

// The text for a null depends on the field: a string constant prints (null), a name (None), an
// expression None, a list [], and a pattern or a guard nothing at all.
TEST_F(AstTest, DumpPrintsNullsAsTheFormatRequires) {
  // Numbers out of range have fixed results too: constant kind 99 prints None, operator 99 NoneOp
  // and Name context 7 Del. Attribute and List print their context as a bare number. The smallest
  // int64 is written as a subtraction because 9223372036854775808 does not fit a signed literal.
  struct {
    AST* node;
    const char* text;
  } cases[] = {
      {new_node<Constant>(mm, ConstKind::Str, 0, 0.0, nullptr, 0, 0), "Constant(value='(null)')"},
      {new_node<Constant>(mm, ConstKind::Bool, 1, 0.0, nullptr, 0, 0), "Constant(value=True)"},
      {new_node<Constant>(mm, ConstKind::Bool, 0, 0.0, nullptr, 0, 0), "Constant(value=False)"},
      {new_node<Constant>(mm, 99, 0, 0.0, nullptr, 0, 0), "Constant(value=None)"},
      {integer(-9223372036854775807LL - 1), "Constant(value=-9223372036854775808)"},
      {name(nullptr, 7), "Name(id='(None)', ctx=Del)"},
      {name("x", ExprCtx::Del), "Name(id='x', ctx=Del)"},
      {new_node<Attribute>(mm, nullptr, "a", 2), "Attribute(value=None, attr='a', ctx=2)"},
      {new_node<Assign>(mm, nullptr, nullptr), "Assign(targets=[], value=None)"},
      {new_node<List>(mm, list_of({nullptr, name("a")}), 0), "List(elts=[, Name(id='a', ctx=Load)], ctx=0)"},
      {new_node<Compare>(mm, name("a"), nullptr, nullptr), "Compare(left=Name(id='a', ctx=Load), ops=[], comparators=[])"},
      {new_node<UnaryOp>(mm, 99, nullptr), "UnaryOp(op=NoneOp, operand=None)"},
      {new_node<MatchValue>(mm, nullptr), "MatchValue(value=)"},
      {new_node<MatchSingleton>(mm, nullptr), "MatchSingleton(value=)"},
      {new_node<MatchClass>(mm, nullptr, nullptr, nullptr, nullptr),
       "MatchClass(cls=, patterns=[], kwd_attrs=[], kwd_patterns=[])"},
      {new_node<MatchCase>(mm, nullptr, nullptr), "MatchCase(pattern=, guard=, body=[])"},
      {new_node<MatchStar>(mm, nullptr), "MatchStar(name='(None)')"},
      {new_node<MatchMapping>(mm, nullptr, nullptr, nullptr), "MatchMapping(keys=[], patterns=[], rest='(None)')"},
      {new_node<Slice>(mm, nullptr, nullptr, nullptr), "Slice(lower=None, upper=None, step=None)"},
      {new_node<Interactive>(mm, nullptr), "Interactive(body=None)"},
      {new_node<FunctionType>(mm, nullptr, nullptr), "FunctionType(argtypes=[], returns=None)"},
      {new_node<OpNode>(mm, AstOp::BitXor), "OpNode(op=BitXor)"},
      {new_node<Keyword>(mm, nullptr, integer(2)), "Keyword(arg='(None)', value=Constant(value=2))"},
      {new_node<Pass>(mm), "Pass()"},
      {new_node<Break>(mm), "Break()"},
      {new_node<Continue>(mm), "Continue()"},
  };
  for (const auto& c : cases) EXPECT_EQ(dump(c.node), c.text);
}

// Equal dumps do not mean equal trees: the keywords of a call, the body and async flag of a loop
// and the type parameters of a class are not shown.
TEST_F(AstTest, DumpLeavesOutTheUnprintedFields) {
  auto* call = new_node<Call>(mm, name("f"), list_of({integer(1)}),
                              list_of({new_node<Keyword>(mm, "k", integer(2))}));
  EXPECT_EQ(dump(call), "Call(func=Name(id='f', ctx=Load), args=[Constant(value=1)])");
  // The body holds a Pass, yet the expected text has body=[].
  auto* loop = new_node<For>(mm, name("i", ExprCtx::Store), name("xs"), list_of({new_node<Pass>(mm)}), 1);
  EXPECT_EQ(dump(loop), "For(target=Name(id='i', ctx=Store), iter=Name(id='xs', ctx=Load), body=[])");
  StrList* params = new_str_list(mm);
  params->push_back(_copy_str(mm, "T"));
  auto* cls = new_node<ClassDef>(mm, "C", nullptr, nullptr, nullptr, params);
  EXPECT_EQ(dump(cls), "ClassDef(name='C', bases=[], keywords=[], body=[], decorator_list=[])");
}

TEST_F(AstTest, BufferDumpKeepsWhatFitsAndReportsTheWholeLength) {
  auto* module = new_node<Module>(mm);
  module->append(mm, new_node<Pass>(mm));
  std::string whole = dump(module);
  ASSERT_EQ(whole, "Module(body=[Pass()])");
  char buf[10];
  // The filler has no zero byte, so the terminator found below must have been written by dump.
  std::memset(buf, 'z', sizeof buf);
  // The result is the full 21 characters although only 9 and the terminator fit, so a caller
  // detects a cut by comparing it with the buffer size. What remains is "Module(bo".
  EXPECT_EQ(dump(module, buf, sizeof buf), static_cast<int64_t>(whole.size()));
  EXPECT_STREQ(buf, whole.substr(0, 9).c_str());
  char big[64];
  dump(module, big, sizeof big);
  EXPECT_EQ(whole, big);
  // With no room the result is 0, not 21, so an empty buffer cannot be used to measure the text.
  EXPECT_EQ(dump(module, buf, 0), 0);
  EXPECT_EQ(dump(nullptr, buf, sizeof buf), 0);
  EXPECT_EQ(dump(nullptr), "");
}

TEST_F(AstTest, DumpGrowsPastAnyFixedSize) {
  auto* module = new_node<Module>(mm);
  for (int i = 0; i < 20000; ++i) module->append(mm, new_node<Expr>(mm, name("a_rather_long_identifier")));
  std::string text = dump(module);
  // Passing 1048576 bytes takes about 53 bytes from each of the 20000 statements.
  EXPECT_GT(text.size(), 1u << 20);
  // The last statement's own ")" before the closing "])" shows that the end was not cut off.
  EXPECT_EQ(text.substr(text.size() - 3), ")])");
}

TEST_F(AstTest, PositionHelpersIgnoreNulls) {
  Name* a = name("a");
  _set_pos(a, 1, 2);
  _set_pos(nullptr, 1, 2);
  Name* b = name("b");
  _inherit_pos(b, a);
  _inherit_pos(nullptr, a);
  // This comes after the real copy on purpose: a null source must leave b at 1, 2 and not reset
  // it.
  _inherit_pos(b, nullptr);
  EXPECT_EQ(b->lineno, 1);
  EXPECT_EQ(b->col_offset, 2);
  EXPECT_EQ(_copy_str(mm, nullptr), nullptr);
  ASTList* list = new_list(mm);
  // Of the three calls only the last adds something; a null child and a null list are both
  // ignored.
  _append_child(list, nullptr, mm);
  _append_child(nullptr, a, mm);
  _append_child(list, a, mm);
  EXPECT_EQ(list->size(), 1u);
}

}  // namespace
}  // namespace frontend
