// The module printer: symbol quoting, global and function texts, named types
// and opaque declarations, and the three print modes (full, stub, text).

#include <cstring>

#include "ir_fixture.hpp"

namespace {

using ir_test::IrTest;
using ModulePrintTest = IrTest;

// Returns the first line after the module header, so a test can compare the text of one global.
// Full and stub output open with a ModuleID line and a blank line, so the wanted text begins two
// characters past the first "\n\n"; text mode has no header and begins at 0. Named types print
// right after the header, so a module passed here must have none.
std::string global_line(ir::LLVMModule* module, int32_t mode) {
  std::string text = IrTest::module_text(module, mode);
  size_t header_end = mode == ir::kPrintText ? 0 : text.find("\n\n") + 2;
  return text.substr(header_end, text.find('\n', header_end) - header_end);
}

TEST_F(ModulePrintTest, SymbolQuoting) {
  struct Case {
    const char* name;
    int32_t quoted;
  };
  // A digit forces quotes only at the start of a name: "9" and "0a1b.f" need them, "$x-y_z.9" does
  // not. Brackets, spaces and non-ASCII bytes force them anywhere. Empty and null names give 0.
  const Case cases[] = {
      {"main", 0}, {"0a1b.f", 1}, {"a[2]", 1}, {"a b", 1}, {"S.f", 0}, {"$x-y_z.9", 0},
      {"abc.f", 0}, {"é", 1},     {"", 0},     {nullptr, 0}, {"9", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ir::_ll_name_needs_quote(c.name), c.quoted) << (c.name ? c.name : "null");
}

TEST_F(ModulePrintTest, FunctionHeaders) {
  ir::LLVMModule* module = ir::new_module(mm, "m");
  struct Case {
    const char* expected;
    ir::Function* function;
  };
  ir::Function* main_fn = ir::create_declare(mm, module, "main", i32());
  ir::Function* hashed = ir::create_declare(mm, module, "0a1b.f", ir::Void(mm));
  ir::Function* bracket = ir::create_declare(mm, module, "list[int].get", ir::Void(mm));
  ir::Function* spaced = ir::create_declare(mm, module, "a b", ir::Void(mm));
  ir::Function* printf_fn = ir::create_declare(mm, module, "printf", i32());
  // This name brings its own percent sign and prints as %fmt, while "x" below gets one added. A
  // null name leaves the type alone, as in "(i32 %x, i8)".
  ir::add_param(mm, printf_fn, ptr(i8()), "%fmt");
  printf_fn->is_vararg = 1;
  ir::Function* f = ir::create_declare(mm, module, "f", ir::Void(mm));
  // Without parameters the ellipsis stands alone as "(...)"; after a parameter, as in printf, a
  // comma comes first.
  f->is_vararg = 1;
  ir::Function* bare = ir::create_declare(mm, module, "g", ir::Void(mm));
  ir::add_param(mm, bare, i32(), "x");
  ir::add_param(mm, bare, i8(), nullptr);
  ir::Function* attributed = ir::create_declare(mm, module, "h", ir::Void(mm));
  ir::function_set_attrs(attributed, "nounwind");
  const Case cases[] = {
      {"declare i32 @main()\n", main_fn},
      {"declare void @\"0a1b.f\"()\n", hashed},
      {"declare void @\"list[int].get\"()\n", bracket},
      {"declare void @\"a b\"()\n", spaced},
      {"declare i32 @printf(i8* %fmt, ...)\n", printf_fn},
      {"declare void @f(...)\n", f},
      {"declare void @g(i32 %x, i8)\n", bare},
      {"declare void @h() nounwind\n", attributed},
  };
  for (const Case& c : cases) EXPECT_EQ(function_text(c.function), c.expected);
}

TEST_F(ModulePrintTest, DefinitionBodies) {
  // The function belongs to no module and has no blocks, yet prints as a definition, so an empty
  // body alone does not turn it into a declaration.
  ir::Function* empty = ir::new_function(mm, "e", ir::Void(mm));
  EXPECT_EQ(function_text(empty), "define void @e() {\n}\n");

  ir::Function* f = ir::new_function(mm, "f", ir::Void(mm));
  // A block with a null label prints no label line, so its instructions follow the opening brace
  // directly. Unlike create_block, new_basic_block is not given the function, so the block has to
  // be added by hand.
  ir::BasicBlock* unlabeled = ir::new_basic_block(mm, nullptr);
  ir::function_add_block(f, unlabeled);
  ir::block_append_text(mm, unlabeled, "ret void");
  ir::block_append_text(mm, unlabeled, nullptr);  // an empty line prints nothing
  EXPECT_EQ(function_text(f), "define void @f() {\n  ret void\n}\n");

  // create_block appends, so this block prints after the unlabeled one. Labels start in the first
  // column and end with a colon; instructions are indented by two spaces.
  ir::BasicBlock* entry = ir::create_block(mm, f, "entry");
  ir::block_append_text(mm, entry, "unreachable");
  EXPECT_EQ(function_text(f), "define void @f() {\n  ret void\nentry:\n  unreachable\n}\n");
}

// A sealed body prints as it did, from one text whose lines came from a
// pool that is then gone; the blocks went back to their manager.
TEST_F(ModulePrintTest, ASealedBodyPrintsAsBefore) {
  ir::Function* f = ir::new_function(mm, "f", ir::Int32(mm));
  std::string before;
  {
    // The lines get a pool of their own so that they can be dropped below while the function,
    // which lives in mm, is still in use.
    support::MemPool lines(mm);
    ir::BasicBlock* entry = ir::create_block(mm, f, "entry");
    ir::block_append_text(&lines, entry, "br label %next");
    ir::BasicBlock* next = ir::create_block(mm, f, "next");
    ir::block_append_text(&lines, next, "ret i32 0");
    // This block has neither label nor lines. It adds nothing to the expected text, but sealing
    // still has to deal with it.
    ir::function_add_block(f, ir::new_basic_block(mm, nullptr));
    // The text is taken before sealing as a std::string copy, so neither the pool reset nor the
    // end of this scope can change it.
    before = function_text(f);
    support::MemPool texts(mm);
    ir::function_seal_body(f, &texts, mm);
    // With no blocks left in the list, the prints below can only come from the text that sealing
    // stored.
    EXPECT_EQ(f->blocks.head, nullptr);
    lines.reset();
    // Filling 64 pieces of 32 bytes with 0xA5 makes a leftover pointer into released memory likely
    // to show up as garbage in the next print.
    for (int i = 0; i < 64; ++i) std::memset(mm->alloc(32), 0xA5, 32);  // reuse what went back
    EXPECT_EQ(function_text(f), before);
    // The block list is already empty here. A second seal must keep the stored text and not
    // replace it with an empty one.
    ir::function_seal_body(f, &texts, mm);  // nothing left to seal
    EXPECT_EQ(function_text(f), before);
  }
  // Comparing with a fixed text as well catches the case where the prints before and after sealing
  // are wrong in the same way.
  EXPECT_EQ(before, "define i32 @f() {\nentry:\n  br label %next\nnext:\n  ret i32 0\n}\n");
}

TEST_F(ModulePrintTest, GlobalForms) {
  struct Case {
    const char* name;
    const char* init;
    // "external" is printed only when there is no initializer: the row with init "7" prints
    // "global i32 7". A null linkage prints no word at all, even without an initializer.
    const char* linkage;
    uint32_t constant;
    // 0 prints nothing, 1 prints unnamed_addr and 2 prints local_unnamed_addr. The word comes
    // after the linkage and before "global" or "constant".
    uint32_t unnamed_addr;
    const char* full;
    // A stub only declares the global: whatever the row sets, initializer, linkage, constant flag
    // and address flag are dropped and "external global" with the type remains.
    const char* stub;
  };
  const Case cases[] = {
      {"g", nullptr, "external", 0, 0, "@g = external global i32", "@g = external global i32"},
      {"g", "7", "external", 0, 0, "@g = global i32 7", "@g = external global i32"},
      {"counter", "5", nullptr, 0, 0, "@counter = global i32 5", "@counter = external global i32"},
      {"k", "1", "internal", 1, 0, "@k = internal constant i32 1", "@k = external global i32"},
      {".str.0", "3", "private", 1, 1, "@.str.0 = private unnamed_addr constant i32 3",
       "@.str.0 = external global i32"},
      {"l", "0", nullptr, 0, 2, "@l = local_unnamed_addr global i32 0", "@l = external global i32"},
      {"0abc.x", nullptr, nullptr, 0, 0, "@\"0abc.x\" = global i32", "@\"0abc.x\" = external global i32"},
  };
  for (const Case& c : cases) {
    // Each row needs a fresh module, because global_line reads only the first line after the
    // header.
    ir::LLVMModule* module = ir::new_module(mm, "m");
    ir::GlobalVariable* g = ir::new_global_variable(mm, c.name, i32());
    g->init = c.init;
    g->linkage = c.linkage;
    ir::global_set_constant(g, c.constant);
    ir::global_set_unnamed_addr(g, c.unnamed_addr);
    ir::module_add_global(module, g);
    EXPECT_EQ(global_line(module, ir::kPrintFull), c.full);
    EXPECT_EQ(global_line(module, ir::kPrintStub), c.stub);
  }

  ir::LLVMModule* module = ir::new_module(mm, "m");
  ir::GlobalVariable* hello = ir::new_global_variable(mm, ".str.0", ir::Array(mm, i8(), 6));
  // The initializer is printed as it stands. The C++ literal holds \00, LLVM's escape for one zero
  // byte, so five letters and that byte fill the [6 x i8].
  hello->init = "c\"hello\\00\"";
  hello->constant = 1;
  hello->unnamed_addr = ir::kUnnamedAddr;
  ir::module_add_global(module, hello);
  EXPECT_EQ(global_line(module, ir::kPrintFull), "@.str.0 = unnamed_addr constant [6 x i8] c\"hello\\00\"");
}

TEST_F(ModulePrintTest, BareModuleHeader) {
  ir::LLVMModule* module = ir::new_module(mm, "main");
  ir::Function* f = ir::create_function(mm, module, "main", i32());
  ir::block_append_text(mm, ir::create_block(mm, f, "entry"), "ret i32 0");
  EXPECT_EQ(module_text(module, ir::kPrintFull),
            "; ModuleID = 'main'\n\ndefine i32 @main() {\nentry:\n  ret i32 0\n}\n\n");
  // The stub omits the defined main entirely, which leaves only the header.
  EXPECT_EQ(module_text(module, ir::kPrintStub), "; ModuleID = 'main'\n\n");
  // Text mode has no header but keeps the definition and the blank line after it.
  EXPECT_EQ(module_text(module, ir::kPrintText), "define i32 @main() {\nentry:\n  ret i32 0\n}\n\n");
}

TEST_F(ModulePrintTest, TextModeStartsWithTheFirstInitializedGlobal) {
  ir::LLVMModule* module = ir::new_module(mm, "m");
  // The target, the named type and the uninitialized "ext" are all set up only to be left out:
  // text mode prints just "@x" and the blank line that ends the globals.
  ir::module_set_target(module, "x86_64-pc-linux-gnu");
  ir::module_add_named_type(module, mm, named("m.P", {i32()}));
  ir::module_add_global(module, ir::new_global_variable(mm, "ext", i32()));
  ir::GlobalVariable* init = ir::new_global_variable(mm, "x", i32());
  init->init = "1";
  ir::module_add_global(module, init);
  EXPECT_EQ(module_text(module, ir::kPrintText), "@x = global i32 1\n\n");

  // Without any initialized global there is no blank line before the definitions.
  ir::LLVMModule* only_external = ir::new_module(mm, "m");
  ir::module_add_global(only_external, ir::new_global_variable(mm, "ext", i32()));
  // Text mode skips declarations too, so "d" must not appear, while "f" prints as a definition
  // although it has no blocks.
  ir::create_declare(mm, only_external, "d", ir::Void(mm));
  ir::create_function(mm, only_external, "f", ir::Void(mm));
  EXPECT_EQ(module_text(only_external, ir::kPrintText), "define void @f() {\n}\n\n");
}

TEST_F(ModulePrintTest, NamedTypesAreListedOnce) {
  ir::LLVMModule* module = ir::new_module(mm, "m");
  ir::IRType* point = named("m.Point", {i32(), i32()});
  ir::module_add_named_type(module, mm, point);
  ir::module_add_named_type(module, mm, point);
  ir::module_add_named_type(module, mm, named("m.Point", {}));  // same name, other record
  // A struct without a name and a plain integer have nothing to be listed under, so neither call
  // adds an entry.
  ir::module_add_named_type(module, mm, ir::Struct(mm, nullptr, 0, nullptr));
  ir::module_add_named_type(module, mm, i32());
  // Five calls leave one entry. The name decides what counts as a duplicate and the first record
  // wins: the print below shows {i32, i32}, where the memberless second record would give
  // "opaque".
  EXPECT_EQ(module->named_types.count, 1u);
  EXPECT_EQ(ir::_is_type_defined_in_module(module, "m.Point"), 1);
  // The whole name must match; a prefix of a listed name is not enough.
  EXPECT_EQ(ir::_is_type_defined_in_module(module, "m.Poin"), 0);
  EXPECT_EQ(module_text(module, ir::kPrintFull), "; ModuleID = 'm'\n\n%\"m.Point\" = type {i32, i32}\n\n");
}

TEST_F(ModulePrintTest, OpaqueStructsForPointedToClasses) {
  ir::LLVMModule* module = ir::new_module(mm, "m");
  // Both pointer levels are followed down to the struct. The entry prints as opaque although the
  // struct has an i32 member, and the second call finds the name already listed.
  ir::IRType* twice = ptr(ptr(named("a.B", {i32()})));
  ir::module_ensure_opaque_for_type(module, mm, twice);
  ir::module_ensure_opaque_for_type(module, mm, twice);
  ASSERT_EQ(module->named_types.count, 1u);
  support::Text out;
  ir::PrintStructDefinition(out, module->named_types.head->ty);
  EXPECT_EQ(out.str(), "%\"a.B\" = type opaque");

  struct Case {
    const char* what;
    ir::IRType* ty;
    uint64_t added;
  };
  // An entry is added only for a struct with a dot in its name that is reached through a pointer.
  // Arrays are looked into, so pointer, array, pointer, "g.H" adds one. Function types are not, so
  // "i.J" in a return type adds none.
  const Case cases[] = {
      {"no dot", ptr(named("B", {})), 0},
      {"struct reached directly", named("c.D", {}), 0},
      {"array of pointers", ir::Array(mm, ptr(named("e.F", {})), 2), 1},
      {"pointer to array of pointers", ptr(ir::Array(mm, ptr(named("g.H", {})), 2)), 1},
      {"function pointer", ptr(ir::Func(mm, ptr(named("i.J", {})), nullptr, 0)), 0},
      {"null", nullptr, 0},
  };
  for (const Case& c : cases) {
    // The module is shared by all rows and already holds "a.B", so each row is judged by how much
    // the count grows. The rows use different names, since a repeated one would add nothing.
    uint64_t before = module->named_types.count;
    ir::module_ensure_opaque_for_type(module, mm, c.ty);
    EXPECT_EQ(module->named_types.count - before, c.added) << c.what;
  }
}

// A module printed in pieces gives the text of one print, in every mode,
// each piece but the last past the flush size and ending after a function.
TEST_F(ModulePrintTest, APrintInPiecesIsThePrintWhole) {
  ir::LLVMModule* module = ir::new_module(mm, "m");
  // With 3000 functions of more than 200 characters each, the bodies come to over 600,000 bytes,
  // enough to pass the flush size in the modes that print them.
  std::string line(200, 'x');
  for (int f = 0; f < 3000; ++f) {
    ir::Function* function = ir::create_function(mm, module, ("f" + std::to_string(f)).c_str(), ir::Void(mm));
    ir::block_append_text(mm, ir::create_block(mm, function, "entry"), ("; " + line).c_str());
  }
  ir::create_declare(mm, module, "g", ir::Void(mm));
  for (int32_t mode : {ir::kPrintFull, ir::kPrintStub, ir::kPrintText}) {
    std::string pieces;
    int flushes = 0;
    support::Text last;
    ir::LLVMModulePrint(last, module, mm, mode, [&](std::string_view piece) {
      EXPECT_GT(piece.size(), ir::kPrintFlushBytes);
      // A closing brace and a blank line end each function, so this ending shows that no function
      // is split between two pieces.
      EXPECT_TRUE(piece.substr(piece.size() - 3) == "}\n\n");
      pieces.append(piece);
      ++flushes;
    });
    // Whatever is left after the last flush stays in the output text and never reaches the
    // callback. Without this step the end of the module would be missing.
    pieces.append(last.str());
    EXPECT_EQ(pieces, module_text(module, mode)) << "mode " << mode;
    // The stub leaves out all 3000 bodies, so it stays below the flush size and arrives whole in
    // "last".
    EXPECT_EQ(flushes > 0, mode != ir::kPrintStub) << "mode " << mode;
  }
}

TEST_F(ModulePrintTest, ThreeModesOfOneModule) {
  ir::LLVMModule* module = ir::new_module(mm, "0123456789abcdef");
  ir::module_set_target(module, "x86_64-pc-linux-gnu");
  ir::IRType* point = named("0123456789abcdef.Point", {i32(), i32()});
  ir::module_add_named_type(module, mm, point);
  ir::module_add_named_type(module, mm, named("0123456789abcdef.Handle", {}));

  ir::GlobalVariable* counter = ir::new_global_variable(mm, "counter", i64());
  counter->init = "5";
  counter->linkage = nullptr;
  ir::module_add_global(module, counter);
  ir::module_add_global(module, ir::new_global_variable(mm, "errno_value", i32()));

  // A declaration that points to another module's class adds its opaque type.
  ir::Function* use = ir::create_declare(mm, module, "fedcba9876543210.Tree.size", i64());
  ir::add_param(mm, use, ptr(named("fedcba9876543210.Tree", {i64()})), "%self");

  ir::Function* area = ir::create_function(mm, module, "0123456789abcdef.area", i32());
  ir::add_param(mm, area, ptr(point), "%p");
  ir::IRBuilder* b = ir::new_builder(mm, area);
  ir::position_at_end(b, ir::create_block(mm, area, "entry"));
  // Nothing but its text links this value to the parameter: both are spelled "%p", so the
  // instructions built on it refer to the argument.
  ir::Value* p = ssa(ptr(point), "%p");
  // The address has to be built before the load that reads it, hence the nesting. Indexes 0 and 1
  // pick the two i32 members of the struct.
  ir::Value* x = ir::build_load(b, i32(), ir::build_gep_struct(b, point, i32(), p, 0));
  ir::Value* y = ir::build_load(b, i32(), ir::build_gep_struct(b, point, i32(), p, 1));
  ir::build_ret(b, ir::build_mul(b, x, y));

  // All three prints use the same module object, so an earlier print must not change what a later
  // one shows.
  ir_test::expect_golden("three_modes.full.ll", module_text(module, ir::kPrintFull));
  ir_test::expect_golden("three_modes.stub.ll", module_text(module, ir::kPrintStub));
  ir_test::expect_golden("three_modes.text.ll", module_text(module, ir::kPrintText));
}

TEST_F(ModulePrintTest, LongTextsAreNotCut) {
  ir::LLVMModule* module = ir::new_module(mm, "m");
  std::string name(600, 'n');
  ir::Function* f = ir::create_declare(mm, module, name.c_str(), ir::Void(mm));
  // An empty parameter name prints the type alone, as a null name does. Each type takes 25
  // characters, so 40 of them with 39 separators make 1078, and the whole line with its
  // 600-character name comes to 1695.
  for (int i = 0; i < 40; ++i) ir::add_param(mm, f, ptr(named("0123456789abcdef.Node", {})), "");
  std::string params;
  for (int i = 0; i < 40; ++i) params += std::string(i ? ", " : "") + "%\"0123456789abcdef.Node\"*";
  EXPECT_EQ(function_text(f), "declare void @" + name + "(" + params + ")\n");
}

TEST_F(ModulePrintTest, NullArgumentsAreIgnored) {
  ir::LLVMModule* module = ir::new_module(mm, "m");
  ir::module_add_function(module, nullptr);
  ir::module_add_global(module, nullptr);
  ir::module_add_global(nullptr, ir::new_global_variable(mm, "g", i32()));
  ir::function_add_param(nullptr, nullptr);
  ir::function_add_block(nullptr, nullptr);
  ir::block_append_line(nullptr, nullptr);
  ir::global_set_constant(nullptr, 1);
  ir::global_set_unnamed_addr(nullptr, 1);
  EXPECT_EQ(ir::function_get_name(nullptr), nullptr);
  EXPECT_EQ(ir::function_get_param_head(nullptr), nullptr);
  EXPECT_EQ(ir::function_is_declared(nullptr), 0u);
  EXPECT_EQ(ir::param_get_name(nullptr), nullptr);
  EXPECT_EQ(module_text(module, ir::kPrintFull), "; ModuleID = 'm'\n\n");
  EXPECT_EQ(module_text(nullptr, ir::kPrintFull), "");
  // Without a memory manager nothing is created, and the count below checks that the module did
  // not gain an entry either.
  EXPECT_EQ(ir::create_function(nullptr, module, "f", i32()), nullptr);
  EXPECT_EQ(module->functions.count, 0u);
}

TEST_F(ModulePrintTest, ConvenienceConstructorsCopyNames) {
  ir::LLVMModule* module = ir::new_module(mm, "m");
  char name[] = "f";
  char param[] = "%a";
  char label[] = "entry";
  ir::Function* f = ir::create_function(mm, module, name, i32());
  ir::add_param(mm, f, i32(), param);
  ir::create_block(mm, f, label);
  // Overwrites all three caller buffers after use. Had the constructors kept the pointers, the
  // text would show "@z", "%z" and "zntry".
  name[0] = param[1] = label[0] = 'z';
  EXPECT_EQ(function_text(f), "define i32 @f(i32 %a) {\nentry:\n}\n");
  EXPECT_EQ(ir::function_get_params(f)->count, 1u);
  EXPECT_STREQ(ir::param_get_name(ir::function_get_param_head(f)), "%a");
}

TEST_F(ModulePrintTest, ListsAndLines) {
  char text[] = "ret void";
  ir::Line* line = ir::new_line(mm, text);
  text[0] = 'x';
  EXPECT_STREQ(line->text, "ret void");
  // The length leaves out the terminating zero: "ret void" has 8 characters.
  EXPECT_EQ(line->len, 8u);
  ir::Line* empty = ir::new_line(mm, static_cast<const char*>(nullptr));
  EXPECT_EQ(empty->text, nullptr);
  EXPECT_EQ(empty->len, 0u);

  ir::Function* f = ir::new_function(mm, "f", ir::Void(mm));
  ir::BasicBlock* blocks[] = {ir::create_block(mm, f, "a"), ir::create_block(mm, f, "b"), ir::create_block(mm, f, "c")};
  // Positions follow the order of creation, and an index equal to the count gives null instead of
  // reading past the end.
  for (uint64_t i = 0; i < 3; ++i) EXPECT_EQ(f->blocks.at(i), blocks[i]);
  EXPECT_EQ(f->blocks.at(3), nullptr);
  EXPECT_EQ(f->blocks.count, 3u);
}

}  // namespace
