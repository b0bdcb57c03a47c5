// The parser, checked on what the dump text does not show: error counts,
// shared nodes, positions, contexts before the statement-level
// fix-up, null results, and nesting far deeper than any real program.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/ast.hpp"
#include "frontend/lexer.hpp"
#include "frontend/parser.hpp"
#include "support/mem.hpp"

namespace frontend {
namespace {

// Source text reaches the parser by two routes: parse_text keeps hold of the Parser, so a test
// gets the error count along with the tree, while parse, parse_expression and parse_for_build give
// the tree alone. The tests then walk down the tree with as<T>, which gives null when a node is of
// another kind. Trees live in the arena that SetUp picks up, except in the two tests of
// parse_for_build, which bring an arena of their own so that they can use it up and overwrite what
// was free.
struct Parsed {
  Module* module;
  int32_t errors;
};

class ParserTest : public ::testing::Test {
protected:
  // InitLib runs before _mbuddy is read, because mm copies the pointer as it stands at that
  // moment.
  void SetUp() override {
    support::InitLib();
    mm = support::_mbuddy;
  }
  Parsed parse_text(const std::string& text) {
    Parser* parser = _parser_for_text(text.c_str(), mm);
    // The count is read only after the whole module is parsed, since errors add up on the parser
    // on the way. Errors do not stop a tree from coming back.
    Module* module = _parse_module(parser);
    return {module, parser->errors};
  }
  // The value of the first statement, an expression statement.
  AST* first_value(const std::string& text) {
    Module* m = parse(text.c_str(), mm);
    // Null children is the form an empty module takes, so it is checked before indexing. A first
    // statement of another kind gives null too, and the caller's assertion reports it.
    auto* stmt = as<Expr>(m && m->children ? (*m->children)[0] : nullptr);
    return stmt ? stmt->value : nullptr;
  }
  // Checks nothing: the module and its children must be non-null and i below their count.
  AST* stmt(Module* m, size_t i) { return (*m->children)[i]; }
  support::MemManager* mm = nullptr;
};

TEST_F(ParserTest, NullInputsGiveNullAndAnEmptyListGivesAnEmptyModule) {
  EXPECT_EQ(parse_tokens(nullptr, nullptr), nullptr);
  // A null token list is not an empty source: it gives null, while the empty text below gives a
  // Module whose children are null, not an empty list.
  EXPECT_EQ(parse_tokens(mm, nullptr), nullptr);
  EXPECT_EQ(parse(nullptr, mm), nullptr);
  EXPECT_EQ(parse("x", nullptr), nullptr);
  EXPECT_EQ(parse_expression(nullptr, mm), nullptr);
  Parsed empty = parse_text("");
  ASSERT_NE(empty.module, nullptr);
  EXPECT_EQ(empty.module->children, nullptr);
  EXPECT_EQ(empty.errors, 0);
  EXPECT_EQ(empty.module->lineno, 0);
}

// A build's parse gives its tokens back at once: the tree must hold copies
// of every text it keeps. Everything the arena has free afterwards is
// overwritten, and the tree still prints as a fresh parse does.
TEST_F(ParserTest, TheBuildTreeOutlivesItsTokens) {
  // The source has names, dotted names, aliases, keywords, patterns, strings and a format spec, so
  // that many kinds of kept text are put to the test at once.
  const std::string text =
      "import a.b as c\nfrom d import e as f\n@deco(1)\ndef g(x: t.CInt, *r, k=2, **kw) -> t.CInt:\n"
      "    global gl\n    s = f\"v{x!r:>4}\" + 'lit' + b'by'\n    y = q.attr.more[1:2]\n"
      "    match y:\n        case P(k=v):\n            pass\n        case {\"key\": w, **others}:\n            pass\n"
      "        case [1, *tail] | name:\n            pass\n"
      "    try:\n        pass\n    except E as err:\n        pass\n    return lambda z: z\n"
      "class C(B, metaclass=M):\n    n: t.CInt = 3\n";
  // The size is counted in 8-byte words, with one more to cover any remainder: 4194568 / 8 =
  // 524321, so 524322 words are reserved.
  std::vector<uint64_t> storage(((4u << 20) + 264) / 8 + 1);
  support::MemBuddy arena(storage.data(), (4u << 20) + 264);
  Module* built = parse_for_build("tree.py", text, &arena);
  ASSERT_NE(built, nullptr);
  // Each size is taken until alloc gives null, largest first, so the smaller sizes pick up what
  // the larger ones could not use. Nothing is given back, so no block is handed out twice.
  for (uint64_t size : {65536 - 8, 4096 - 8, 1024 - 8, 256 - 8, 24})
    while (void* p = arena.alloc(size)) std::memset(p, 0xA5, size);
  // The fresh parse lives in mm, which the overwriting above cannot reach.
  EXPECT_EQ(dump(built), dump(parse(text.c_str(), mm)));
}

// A build's parse puts the body of each module-level function apart: once
// given back, the function keeps its signature, everything else of the tree
// is as parsed, and the body's memory is free again.
TEST_F(ParserTest, AReleasedFunctionBodyLeavesTheRestOfTheTree) {
  std::string text = "import t\n";
  for (int f = 0; f < 3; ++f) {
    text += "def f" + std::to_string(f) + "(x: t.CInt) -> t.CInt:\n";
    // 400 assignments, a nested function and a return make each body large enough for its release
    // to show in the free count.
    for (int i = 0; i < 400; ++i) text += "    y = x + " + std::to_string(i) + "\n";
    text += "    def inner() -> t.CInt:\n        return 1\n    return y\n";
  }
  text += "class C:\n    def m(self) -> t.CInt:\n        return 2\n";
  std::vector<uint64_t> storage(((4u << 20) + 264) / 8 + 1);
  support::MemBuddy arena(storage.data(), (4u << 20) + 264);
  Module* built = parse_for_build("bodies.py", text, &arena);
  ASSERT_NE(built, nullptr);
  Module* fresh = parse(text.c_str(), mm);
  // The import is at 0, the functions f0 to f2 at 1 to 3 and the class at 4; the indexes below
  // rely on this order.
  ASSERT_EQ(built->children->size(), 5u);
  uint64_t free_before = arena.free_count();
  for (size_t i = 1; i < 4; ++i) {
    auto* def = as<FunctionDef>((*built->children)[i]);
    ASSERT_NE(def, nullptr);
    ASSERT_NE(def->children, nullptr);
    release_function_body(def);
    EXPECT_EQ(def->children, nullptr);
    release_function_body(def);  // a second release does nothing
  }
  EXPECT_GT(arena.free_count(), free_before);
  for (uint64_t size : {65536 - 8, 4096 - 8, 1024 - 8, 256 - 8, 24})
    while (void* p = arena.alloc(size)) std::memset(p, 0xA5, size);
  // Read after the overwriting, so a name or parameter list stored with the body would come out
  // damaged.
  auto* f2 = as<FunctionDef>((*built->children)[3]);
  EXPECT_STREQ(f2->name, "f2");
  EXPECT_EQ(dump(f2->args), dump(as<FunctionDef>((*fresh->children)[3])->args));
  EXPECT_EQ(dump((*built->children)[4]), dump((*fresh->children)[4]));  // a class keeps its methods' bodies
}

TEST_F(ParserTest, ErrorCountsOfTolerantForms) {
  // The counts are exact: what is left over after a malformed form must not be counted again. In
  // "for x of y: pass" the wrong word costs one error and the rest adds none.
  struct {
    const char* text;
    int32_t errors;
  } cases[] = {
      {"x = 1\n", 0},
      {"a if c\n", 1},
      {"x = f'{x'\n", 1},
      {"x = f'a}b'\n", 1},
      {"x = f'{}'\n", 1},
      {"if x:\ny = 1\n", 1},  // missing INDENT: empty body
      {"def (x): pass\n", 1},  // no FunctionDef; "(x): pass" is then an annotation
      {"for x of y: pass\n", 1},
      {"from m x\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_text(c.text).errors, c.errors);
  }
}

TEST_F(ParserTest, StrayTokensAreSkippedAndParsingGoesOn) {
  Parsed p = parse_text(")\nx = 1\n");
  EXPECT_GE(p.errors, 1);
  ASSERT_NE(p.module->children, nullptr);
  // The stray ")" leaves no node behind, so the assignment is the only statement.
  ASSERT_EQ(p.module->children->size(), 1u);
  EXPECT_NE(as<Assign>(stmt(p.module, 0)), nullptr);

  // "match" at the start of a statement is taken as the keyword even before "=", so the result is
  // a Match with errors and not an Assign.
  Parsed m = parse_text("match = 1\n");
  EXPECT_GE(m.errors, 1);
  EXPECT_NE(as<Match>(stmt(m.module, 0)), nullptr);
}

TEST_F(ParserTest, ComparisonChainSharesTheMiddleOperand) {
  // "1 < x <= 9" becomes two comparisons, 1 < x and x <= 9, joined in one BoolOp.
  auto* chain = as<BoolOp>(first_value("1 < x <= 9\n"));
  ASSERT_NE(chain, nullptr);
  ASSERT_EQ(chain->values->size(), 2u);
  auto* left = as<Compare>((*chain->values)[0]);
  auto* right = as<Compare>((*chain->values)[1]);
  ASSERT_TRUE(left && right);
  // The pointers are equal, not just the texts: a pass that changes x through one comparison
  // changes it in the other, and a plain walk meets it twice.
  EXPECT_EQ((*left->comparators)[0], right->left);
  EXPECT_NE(as<Name>(right->left), nullptr);
}

TEST_F(ParserTest, AttributeContextComesFromTheNextToken) {
  struct {
    const char* text;
    int32_t ctx;
  } cases[] = {
      {"obj.attr = 1", ExprCtx::Store},
      {"obj.attr += 1", ExprCtx::Store},
      {"obj.attr -= 1", ExprCtx::Store},
      {"obj.attr *= 2", ExprCtx::Load},  // the statement's fix-up makes it Store
      {"obj.attr", ExprCtx::Load},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Only the expression is read and the rest of the text is left alone, so no statement is there
    // to correct the context.
    Expression* e = parse_expression(c.text, mm);
    ASSERT_NE(e, nullptr);
    auto* attr = as<Attribute>(e->body);
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->ctx, c.ctx);
  }
  Module* m = parse("obj.attr *= 2\n", mm);
  EXPECT_EQ(as<Attribute>(as<AugAssign>(stmt(m, 0))->target)->ctx, ExprCtx::Store);
  auto* sub = as<Subscript>(parse_expression("x[i] = v", mm)->body);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->ctx, ExprCtx::Store);
}

TEST_F(ParserTest, PositionsOfCallsAttributesSlicesAndStatements) {
  Module* m = parse("x = 1\n  \nfoo.bar(1)[2:3]\n", mm);
  AST* assign = stmt(m, 0);
  EXPECT_EQ(assign->lineno, 1);
  EXPECT_EQ(assign->col_offset, 0);
  // The last suffix is the outermost node, so going inwards from the subscript to the call to the
  // attribute, the columns fall from 10 to 7 to 4.
  auto* sub = as<Subscript>(as<Expr>(stmt(m, 1))->value);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->col_offset, 10);  // the "["
  auto* slice = as<Slice>(sub->slice);
  ASSERT_NE(slice, nullptr);
  EXPECT_EQ(slice->lineno, 3);
  // A slice has its own line but column 0, although its text starts at column 11.
  EXPECT_EQ(slice->col_offset, 0);
  auto* call = as<Call>(sub->value);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->col_offset, 7);  // the "("
  auto* attr = as<Attribute>(call->func);
  ASSERT_NE(attr, nullptr);
  EXPECT_EQ(attr->col_offset, 4);  // the attribute name
  auto* one = as<Constant>((*call->args)[0]);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->lineno, 3);
  EXPECT_EQ(one->col_offset, 8);
}

TEST_F(ParserTest, CallArgumentsAndKeywords) {
  auto* call = as<Call>(first_value("f(a, *b, k=1, **d)\n"));
  ASSERT_NE(call, nullptr);
  ASSERT_EQ(call->args->size(), 2u);
  // A starred argument keeps its place among the positional ones.
  EXPECT_NE(as<Starred>((*call->args)[1]), nullptr);
  ASSERT_EQ(call->keywords->size(), 2u);
  EXPECT_STREQ(as<Keyword>((*call->keywords)[0])->arg, "k");
  // A null arg is what marks "**d" apart from a named keyword.
  EXPECT_EQ(as<Keyword>((*call->keywords)[1])->arg, nullptr);
  // Line breaks and a trailing comma inside the parentheses.
  Parsed multi = parse_text("f(\n    a,\n    b=2,\n)\n");
  EXPECT_EQ(multi.errors, 0);
  auto* c2 = as<Call>(as<Expr>(stmt(multi.module, 0))->value);
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(c2->args->size(), 1u);
  EXPECT_EQ(c2->keywords->size(), 1u);
}

TEST_F(ParserTest, LambdaParametersAndDefaults) {
  auto* bare = as<Lambda>(first_value("lambda: 0\n"));
  ASSERT_NE(bare, nullptr);
  // Without parameters there is no Arguments node at all, so code that reads args must check for
  // null.
  EXPECT_EQ(bare->args, nullptr);
  auto* two = as<Lambda>(first_value("lambda x, y=1: x\n"));
  ASSERT_NE(two, nullptr);
  auto* args = as<Arguments>(two->args);
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->args->size(), 2u);
  // Defaults are not padded: x has none, so two parameters give one entry.
  EXPECT_EQ(args->defaults->size(), 1u);
  EXPECT_TRUE(args->kw_defaults->empty());
}

TEST_F(ParserTest, FunctionFlagsAndDecorators) {
  Module* m = parse("@a\n@b\nasync def f(): pass\nclass C: pass\n", mm);
  auto* f = as<FunctionDef>(stmt(m, 0));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->is_async, 1);
  EXPECT_EQ(f->decorator_list->size(), 2u);
  auto* c = as<ClassDef>(stmt(m, 1));
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->decorator_list->empty());
  // Missing type parameters are null, while missing decorators are an empty list.
  EXPECT_EQ(c->type_params, nullptr);
  auto* typed = as<ClassDef>(stmt(parse("class D[T, U: B]: pass\n", mm), 0));
  ASSERT_NE(typed, nullptr);
  ASSERT_NE(typed->type_params, nullptr);
  ASSERT_EQ(typed->type_params->size(), 2u);
  // Type parameters are kept as plain names; the bound B is not part of the entry.
  EXPECT_STREQ((*typed->type_params)[1], "U");
}

TEST_F(ParserTest, ImportLevelsAndAsyncForWith) {
  auto* rel = as<ImportFrom>(stmt(parse("from ...pkg import a\n", mm), 0));
  ASSERT_NE(rel, nullptr);
  EXPECT_EQ(rel->level, 3);
  EXPECT_STREQ(rel->module, "pkg");
  Module* m = parse("async for x in y:\n    pass\nasync with a as b:\n    pass\n", mm);
  EXPECT_EQ(as<For>(stmt(m, 0))->is_async, 1);
  EXPECT_EQ(as<With>(stmt(m, 1))->is_async, 1);
}

TEST_F(ParserTest, FormattedValueFieldsAndConversions) {
  auto* fv = as<FormattedValue>(first_value("f'{a + b!s}'\n"));
  ASSERT_NE(fv, nullptr);
  // A string that is a single field comes back as the FormattedValue itself, with the conversion
  // stored as its character.
  EXPECT_EQ(fv->conversion, 's');
  EXPECT_NE(as<BinOp>(fv->value), nullptr);
  auto* spaced = as<FormattedValue>(first_value("f'{ x }'\n"));
  ASSERT_NE(spaced, nullptr);
  EXPECT_NE(as<Name>(spaced->value), nullptr);
  auto* nested = as<FormattedValue>(first_value("f'{x:{w}}'\n"));
  ASSERT_NE(nested, nullptr);
  auto* spec = as<Constant>(nested->format_spec);
  ASSERT_NE(spec, nullptr);
  // A field nested in a format spec is not parsed but kept as its raw text.
  EXPECT_STREQ(spec->str_val, "{w}");
  auto* ne = as<FormattedValue>(first_value("f'{a != b}'\n"));
  ASSERT_NE(ne, nullptr);
  // The "!" of "!=" must not be taken for the start of a conversion.
  EXPECT_EQ(ne->conversion, Conversion::None);
  EXPECT_NE(as<Compare>(ne->value), nullptr);
}

// `piece` written `times` times over.
std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Nesting far past the bound: no crash, no hang, errors counted, a Module back.
TEST_F(ParserTest, DeepNestingNeitherCrashesNorHangs) {
  std::string deep_block;
  // Line i is indented by i blanks, so each "if" opens a block inside the one before, 300 deep.
  for (int i = 0; i < 300; ++i) deep_block += std::string(i, ' ') + "if x:\n";
  deep_block += std::string(300, ' ') + "pass\n";
  // Brackets, prefix operators and blocks nest in the source itself, while chains such as "+1" or
  // ".b" look flat but can deepen the tree with each link.
  const std::string cases[] = {
      std::string(10000, '('),
      std::string(10000, '['),
      std::string(10000, '{'),
      std::string(10000, '[') + std::string(10000, ']'),
      "x = " + std::string(10000, '-') + "1\n",
      deep_block,
      "if a:\n  pass\n" + repeated("elif b:\n  pass\n", 5000),
      "x = 1" + repeated("+1", 20000) + "\n",
      "x = " + repeated("not ", 10000) + "a\n",
      "x = " + repeated("lambda: ", 10000) + "a\n",
      "x = a" + repeated(".b", 20000) + "\n",
      "x = " + repeated("2**", 10000) + "2\n",
      "match x:\n case " + std::string(10000, '[') + ":\n  pass\n",
      "for " + std::string(10000, '(') + "x in y: pass\n",
  };
  auto start = std::chrono::steady_clock::now();
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 20));
    Parsed p = parse_text(text);
    ASSERT_NE(p.module, nullptr);
    // Printing walks the tree as well, so it too must cope with whatever depth the parser let
    // through.
    EXPECT_FALSE(dump(p.module).empty());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  // Just under the bound everything is kept.
  std::string fits = std::string(500, '(') + "x" + std::string(500, ')') + "\n";
  // 500 is a fixed number that has to stay below kMaxNestingDepth, while the case after this one
  // moves with the constant. Parentheses leave no node, so only the bare name is printed.
  Parsed ok = parse_text(fits);
  EXPECT_EQ(ok.errors, 0);
  EXPECT_EQ(dump(ok.module), "Module(body=[Expr(value=Name(id='x', ctx=Load))])");
  // Past it, one error marks where the parser stopped descending.
  std::string past = std::string(kMaxNestingDepth + 10, '(') + "x" + std::string(kMaxNestingDepth + 10, ')') + "\n";
  EXPECT_GT(parse_text(past).errors, 0);
}

}  // namespace
}  // namespace frontend
