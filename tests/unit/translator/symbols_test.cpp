// Symbol tables, scopes, local slot placement and the global/nonlocal name
// lists.

#include <string>

#include "ir/builder.hpp"
#include "ir/module.hpp"
#include "test_support.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/translator.hpp"

namespace {

using namespace translator;

// Checks how names find their variables and where their stack slots land in the generated IR. Each
// test gets a fresh symbol table plus a small function with an empty entry block, and the builder
// stands at the end of that block. Lookup tests compare pointers to made-up values, while slot
// tests print the function and compare its whole text. The last test works on a Translator of its
// own and borrows the fixture's table only to show that clearing name lists leaves variables
// alone.
class SymbolsTest : public translator_test::TranslatorTest {
protected:
  // The base TearDown calls SetUp virtually, so this override also runs after each test and leaves
  // the members pointing at newly built objects.
  void SetUp() override {
    // Must come first: it initialises the library behind mm(), which every later call here
    // allocates from.
    TranslatorTest::SetUp();
    table = init_symbol_table(mm());
    module = ir::new_module(mm(), "main");
    function = ir::create_function(mm(), module, "f", ir::Int32(mm()));
    entry = ir::create_block(mm(), function, "entry");
    builder = ir::new_builder(mm(), function);
    ir::position_at_end(builder, entry);
  }
  // Makes a pointer-typed value without emitting an instruction, so it never shows up in
  // function_text().
  ir::Value* value(const char* name) { return ir::SSAValue(mm(), ir::Ptr(mm(), ir::Int32(mm())), name); }
  std::string function_text() {
    support::Text out;
    ir::FunctionPrint(out, function);
    return out.str();
  }

  SymbolTable* table = nullptr;
  ir::LLVMModule* module = nullptr;
  ir::Function* function = nullptr;
  ir::BasicBlock* entry = nullptr;
  ir::IRBuilder* builder = nullptr;
};

TEST_F(SymbolsTest, ScopesSearchOutwardToTheModule) {
  ir::Value* global = value("@g");
  ASSERT_EQ(define_module_var(table, "g", global), 0);
  enter_scope(table, kFunctionScope);
  EXPECT_EQ(lookup_var(table, "g"), global);
  // Unlike lookup_var, this looks in the innermost scope alone, so the module's `g` is not found.
  EXPECT_EQ(lookup_current(table, "g"), nullptr);
  EXPECT_EQ(lookup_module_var(table, "g"), global);

  ir::Value* local = value("%0");
  ASSERT_EQ(define_var(table, "x", local), 0);
  EXPECT_EQ(lookup_current(table, "x"), local);
  EXPECT_EQ(lookup_module_var(table, "x"), nullptr);
  exit_scope(table);
  EXPECT_EQ(lookup_var(table, "x"), nullptr);
  exit_scope(table);  // the module scope has no parent and stays current
  EXPECT_EQ(table->current, table->module_scope);
}

TEST_F(SymbolsTest, SecondDefinitionInOneScopeIsShadowedByTheFirst) {
  ir::Value* first = value("%0");
  define_var(table, "x", first);
  define_var(table, "x", value("%1"));
  // Both definitions stay in the scope, hence the count of 2, but the search returns the earlier
  // one.
  EXPECT_EQ(lookup_var(table, "x"), first);
  EXPECT_EQ(table->current->count, 2);
}

TEST_F(SymbolsTest, ScopesHoldManyVariablesWithStableEntries) {
  enter_scope(table, kFunctionScope);
  define_var(table, "v0", value("%v0"));
  // Taken while the scope holds one variable; the 999 definitions that follow must not move this
  // entry, because callers may hold such pointers.
  VarEntry* first = lookup_var_entry(table, "v0");
  std::string names[1000];
  for (int i = 1; i < 1000; ++i) {
    names[i] = "v" + std::to_string(i);
    ASSERT_EQ(define_var(table, names[i].c_str(), value("%v")), 0);
  }
  EXPECT_NE(lookup_var(table, "v999"), nullptr);
  EXPECT_EQ(lookup_var_entry(table, "v0"), first);
}

TEST_F(SymbolsTest, AnnotationClassNamesAreFoundOutward) {
  define_module_var(table, "g", value("@g"));
  enter_scope(table, kFunctionScope);
  // The entry changed is the one in the outer module scope; 0 means found, 1 means no scope has
  // the name.
  EXPECT_EQ(set_var_annot_class_name(table, "g", "Point"), 0);
  EXPECT_STREQ(lookup_var_entry(table, "g")->annot_class_name, "Point");
  EXPECT_EQ(set_var_annot_class_name(table, "missing", "Point"), 1);
}

TEST_F(SymbolsTest, GetOrCreateSymReusesAnExistingSlot) {
  enter_scope(table, kFunctionScope);
  ir::Value* slot = get_or_create_sym(table, builder, "x", ir::Int64(mm()));
  ASSERT_NE(slot, nullptr);
  // The requested type counts only on creation: asking again with i32 returns the i64 slot, and
  // the text shows a single alloca.
  EXPECT_EQ(get_or_create_sym(table, builder, "x", ir::Int32(mm())), slot);
  EXPECT_EQ(function_text(), "define i32 @f() {\nentry:\n  %0 = alloca i64\n}\n");
}

TEST_F(SymbolsTest, SlotsFirstCreatedOutsideEntryGoToTheTopOfEntry) {
  enter_scope(table, kFunctionScope);
  // Returns the placement that was active before, which end_function_slots puts back, so the two
  // calls must be paired.
  SlotPlacement outer = begin_function_slots(table, entry);
  // The builder is still in entry, so this slot is an ordinary alloca at the builder's position
  // and takes the number %0.
  get_or_create_sym(table, builder, "before", ir::Int32(mm()));
  ir::BasicBlock* body = ir::create_block(mm(), function, "while.body.0");
  ir::build_br(builder, body);
  ir::position_at_end(builder, body);
  // The builder now stands in the loop body. An alloca there would run again on each iteration, so
  // the slot goes to the top of entry, ahead of %0.
  ir::Value* a = get_or_create_sym(table, builder, "a", ir::Int64(mm()));
  // Nameless slots draw on the same counter, which gives %slot.1 after %slot.0.
  ir::Value* b = build_local_alloca(table, builder, ir::Ptr(mm(), ir::Int8(mm())));
  end_function_slots(table, outer);
  ASSERT_TRUE(a && b);
  EXPECT_STREQ(a->name, "%slot.0");
  EXPECT_EQ(translator_test::type_text(a->ty), "i64*");
  EXPECT_STREQ(b->name, "%slot.1");
  EXPECT_EQ(function_text(),
            "define i32 @f() {\n"
            "entry:\n"
            "  %slot.0 = alloca i64\n"
            "  %slot.1 = alloca i8*\n"
            "  %0 = alloca i32\n"
            "  br label %while.body.0\n"
            "while.body.0:\n"
            "}\n");
  EXPECT_EQ(table->slots.entry_block, nullptr);
}

TEST_F(SymbolsTest, NullArgumentsFailQuietly) {
  EXPECT_EQ(init_symbol_table(nullptr), nullptr);
  EXPECT_EQ(define_var(nullptr, "x", value("%0")), 1);
  EXPECT_EQ(define_var(table, nullptr, value("%0")), 1);
  EXPECT_EQ(lookup_var(nullptr, "x"), nullptr);
  EXPECT_EQ(lookup_var(table, nullptr), nullptr);
  EXPECT_EQ(enter_scope(nullptr, 1), nullptr);
  EXPECT_EQ(get_or_create_sym(table, nullptr, "x", ir::Int32(mm())), nullptr);
  // The failed call above must not leave a half-made `x` in the table.
  EXPECT_EQ(lookup_var(table, "x"), nullptr);
}

TEST_F(SymbolsTest, GlobalAndNonlocalNameLists) {
  Translator tr;
  add_global_name(&tr, "g");
  add_global_name(&tr, "g");
  EXPECT_EQ(tr.global_names.names.size(), 1u);
  EXPECT_TRUE(is_global_name(&tr, "g"));
  EXPECT_FALSE(is_global_name(&tr, "h"));

  std::string names[100];
  for (int i = 0; i < 100; ++i) {
    names[i] = "n" + std::to_string(i);
    add_nonlocal_name(&tr, names[i].c_str());
  }
  // A repeated name takes no new slot: the count stays 100 and the indexes, which follow
  // declaration order from 0, do not shift.
  add_nonlocal_name(&tr, "n5");
  EXPECT_EQ(tr.nonlocal_names.names.size(), 100u);
  EXPECT_EQ(tr.env_slot_count, 100);
  EXPECT_EQ(get_nonlocal_index(&tr, "n42"), 42);
  EXPECT_EQ(get_nonlocal_index(&tr, "n99"), 99);
  EXPECT_EQ(get_nonlocal_index(&tr, "undeclared"), -1);
  EXPECT_TRUE(is_nonlocal_name(&tr, "n0"));

  tr.symtab = table;
  define_var(table, "kept", value("%0"));
  // Empties both lists and resets the slot count, yet variables in the attached symbol table
  // survive.
  clear_scope_names(&tr);
  EXPECT_TRUE(tr.global_names.names.empty());
  EXPECT_TRUE(tr.nonlocal_names.names.empty());
  EXPECT_EQ(tr.env_slot_count, 0);
  EXPECT_FALSE(is_global_name(&tr, "g"));
  EXPECT_NE(lookup_var(table, "kept"), nullptr);
}

}  // namespace
