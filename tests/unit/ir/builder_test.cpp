// The instruction builder: the exact line of every operation, result
// numbering (void calls take no number, outside draws leave gaps), block
// positioning and terminator marking.

#include <functional>
#include <vector>

#include "ir_fixture.hpp"

namespace {

using ir_test::IrTest;

// Checks the text that the instruction builder emits, and the state it leaves behind. A LineCase
// pairs one expected line with a closure making the builder call, and expect_lines runs it on a
// fresh block with the counter at zero, so a numbered result is "%0" whatever ran before. The
// fixture supplies a void function, a builder positioned in its entry block, and operands with
// fixed names that draw no numbers. Tests about running numbers, block order or termination drive
// the builder directly and read the block's lines or the printed function.
struct LineCase {
  std::string expected;
  std::function<void()> build;
};

class BuilderTest : public IrTest {
protected:
  void SetUp() override {
    // The base SetUp must come first: it fills in `mm`, which every call below allocates from.
    IrTest::SetUp();
    module = ir::new_module(mm, "m");
    function = ir::create_function(mm, module, "f", ir::Void(mm));
    entry = ir::create_block(mm, function, "entry");
    b = ir::new_builder(mm, function);
    // A builder without a current block emits nothing, so it has to be positioned before use.
    ir::position_at_end(b, entry);
    a = ssa(i32(), "%a");
    bb = ssa(i32(), "%b");
    x = ssa(f64(), "%x");
    y = ssa(f64(), "%y");
    p = ssa(ptr(i32()), "%p");
    c = ssa(i1(), "%c");
  }

  // Runs each case on a fresh block and compares the one line it emits.
  void expect_lines(const std::vector<LineCase>& cases) {
    for (const LineCase& lc : cases) {
      // `entry` is replaced for each case, so after this helper returns it is the block of the
      // last case; TerminatorLines relies on that.
      entry = ir::create_block(mm, function, "case");
      b->counter = 0;
      ir::position_at_end(b, entry);
      lc.build();
      // Comparing the whole vector also fails a case that emits no line or more than one.
      EXPECT_EQ(lines(entry), std::vector<std::string>{lc.expected});
    }
  }

  std::vector<std::string> lines(const ir::BasicBlock* block) const {
    std::vector<std::string> out;
    // The text is taken by its stored length, not up to a terminating zero.
    for (const ir::Line* line = block->lines.head; line; line = line->next) out.emplace_back(line->text, line->len);
    return out;
  }

  ir::LLVMModule* module = nullptr;
  ir::Function* function = nullptr;
  ir::BasicBlock* entry = nullptr;
  ir::IRBuilder* b = nullptr;
  // `bb` is the second i32 operand, not a basic block; the name `b` is taken by the builder.
  ir::Value *a = nullptr, *bb = nullptr, *x = nullptr, *y = nullptr, *p = nullptr, *c = nullptr;
};

TEST_F(BuilderTest, MemoryAndArithmeticLines) {
  std::vector<LineCase> cases = {
      {"%0 = alloca i32", [&] { ir::build_alloca(b, i32()); }},
      {"%0 = load i32, i32* %p", [&] { ir::build_load(b, i32(), p); }},
      {"store i32 %a, i32* %p", [&] { ir::build_store(b, a, p); }},
      {"%0 = fneg double %x", [&] { ir::build_fneg(b, x); }},
      {"%0 = select i1 %c, i32 %a, i32 %b", [&] { ir::build_select(b, c, a, bb); }},
  };
  using Binop = ir::Value* (*)(ir::IRBuilder*, ir::Value*, ir::Value*);
  const std::pair<const char*, Binop> int_ops[] = {
      {"add", ir::build_add},   {"sub", ir::build_sub},   {"mul", ir::build_mul},   {"sdiv", ir::build_sdiv},
      {"udiv", ir::build_udiv}, {"srem", ir::build_srem}, {"urem", ir::build_urem}, {"and", ir::build_and},
      {"or", ir::build_or},     {"xor", ir::build_xor},   {"shl", ir::build_shl},   {"lshr", ir::build_lshr},
      {"ashr", ir::build_ashr},
  };
  for (auto [name, op] : int_ops) {
    // "%%" prints one percent sign, so "add" gives "%0 = add i32 %a, %b". The `op = op` capture
    // copies the function pointer: the closure runs after this loop has ended, when a reference to
    // the loop's binding would dangle.
    cases.push_back({support::format("%%0 = %s i32 %%a, %%b", name), [&, op = op] { op(b, a, bb); }});
  }
  const std::pair<const char*, Binop> float_ops[] = {
      {"fadd", ir::build_fadd}, {"fsub", ir::build_fsub}, {"fmul", ir::build_fmul},
      {"fdiv", ir::build_fdiv}, {"frem", ir::build_frem},
  };
  for (auto [name, op] : float_ops) {
    cases.push_back({support::format("%%0 = %s double %%x, %%y", name), [&, op = op] { op(b, x, y); }});
  }
  expect_lines(cases);
}

TEST_F(BuilderTest, ComparisonPredicates) {
  // The position in each array is the predicate number passed to the builder, so 2 must print
  // "sgt" for integers and "ogt" for floats.
  const char* icmp[] = {"eq", "ne", "sgt", "sge", "slt", "sle", "ugt", "uge", "ult", "ule"};
  const char* fcmp[] = {"false", "oeq", "ogt", "oge", "olt", "ole", "one", "ord",
                        "uno",   "ueq", "ugt", "uge", "ult", "ule", "une", "true"};
  std::vector<LineCase> cases;
  for (int i = 0; i < 10; ++i) {
    // `i` is captured by value, because the closures run only once the loop is over.
    cases.push_back({support::format("%%0 = icmp %s i32 %%a, %%b", icmp[i]), [&, i] { ir::build_icmp(b, i, a, bb); }});
  }
  for (int i = 0; i < 16; ++i) {
    cases.push_back({support::format("%%0 = fcmp %s double %%x, %%y", fcmp[i]), [&, i] { ir::build_fcmp(b, i, x, y); }});
  }
  cases.push_back({"%0 = icmp uge i32 %a, %b", [&] { ir::build_icmp(b, 7, a, bb); }});
  // Numbers outside the table fall back to equality: 12 and -1 print "eq", and 16 prints "oeq",
  // which is entry 1 of the float table and not entry 0.
  cases.push_back({"%0 = icmp eq i32 %a, %b", [&] { ir::build_icmp(b, 12, a, bb); }});
  cases.push_back({"%0 = icmp eq i32 %a, %b", [&] { ir::build_icmp(b, -1, a, bb); }});
  cases.push_back({"%0 = fcmp oeq double %x, %y", [&] { ir::build_fcmp(b, 16, x, y); }});
  expect_lines(cases);
  // These two calls add further lines to the last case's block, which is harmless because its
  // lines have already been compared. The result is i1 whatever the operand type.
  EXPECT_EQ(type_text(ir::build_icmp(b, 0, a, bb)->ty), "i1");
  EXPECT_EQ(type_text(ir::build_fcmp(b, 0, x, y)->ty), "i1");
}

TEST_F(BuilderTest, CastLines) {
  using Cast = ir::Value* (*)(ir::IRBuilder*, ir::Value*, ir::IRType*);
  struct Row {
    const char* opcode;
    Cast cast;
    ir::Value* operand;
    ir::IRType* dest;
  };
  const Row rows[] = {
      {"bitcast", ir::build_bitcast, p, ptr(i8())},  {"sext", ir::build_sext, a, i64()},
      {"trunc", ir::build_trunc, a, i8()},            {"zext", ir::build_zext, a, i64()},
      {"ptrtoint", ir::build_ptrtoint, p, i64()},     {"inttoptr", ir::build_inttoptr, a, ptr(i8())},
      {"fpext", ir::build_fpext, x, ir::FP128(mm)},   {"fptrunc", ir::build_fptrunc, x, ir::Float(mm)},
      {"fptosi", ir::build_fp2si, x, i32()},          {"sitofp", ir::build_si2fp, a, f64()},
      {"fptoui", ir::build_fp2ui, x, i32()},          {"uitofp", ir::build_ui2fp, a, f64()},
  };
  std::vector<LineCase> cases;
  for (const Row& row : rows) {
    // The strings from type_text are temporaries that live until the end of this statement, long
    // enough for format to read them through c_str().
    cases.push_back({support::format("%%0 = %s %s %s to %s", row.opcode, type_text(row.operand->ty).c_str(),
                                     row.operand->name, type_text(row.dest).c_str()),
                     [&, row] {
                       ir::Value* v = row.cast(b, row.operand, row.dest);
                       // Pointer equality: the result carries the very type object that was passed
                       // in, not an equal copy.
                       EXPECT_EQ(v->ty, row.dest);
                     }});
  }
  expect_lines(cases);
  // bitcast alone refuses an operand without a name.
  EXPECT_EQ(ir::build_bitcast(b, ssa(i32(), nullptr), i64()), nullptr);
  EXPECT_NE(ir::build_zext(b, ssa(i32(), nullptr), i64()), nullptr);
}

TEST_F(BuilderTest, AddressLines) {
  ir::IRType* point = named("m.P", {i32(), i32()});
  ir::IRType* arr = ir::Array(mm, i32(), 4);
  ir::Value* i = ssa(i64(), "%i");
  // The array and struct forms put "i32 0" ahead of the index: the first index steps over the
  // pointer itself, the second picks the element or field. The plain form has only the one index.
  // The result is a pointer to the element type handed in, such as i32* for field 1 of the struct.
  std::vector<LineCase> cases = {
      {"%0 = getelementptr i8, i8* %s, i64 %i", [&] {
         ir::Value* v = ir::build_gep(b, i8(), ssa(ptr(i8()), "%s"), i);
         EXPECT_EQ(type_text(v->ty), "i8*");
       }},
      {"%0 = getelementptr [4 x i32], [4 x i32]* %arr, i32 0, i64 %i", [&] {
         ir::Value* v = ir::build_gep_array(b, arr, i32(), ssa(ptr(arr), "%arr"), i);
         EXPECT_EQ(type_text(v->ty), "i32*");
       }},
      {"%0 = getelementptr %\"m.P\", %\"m.P\"* %obj, i32 0, i32 1", [&] {
         ir::Value* v = ir::build_gep_struct(b, point, i32(), ssa(ptr(point), "%obj"), 1);
         EXPECT_EQ(type_text(v->ty), "i32*");
       }},
  };
  expect_lines(cases);
}

TEST_F(BuilderTest, TerminatorLines) {
  ir::BasicBlock* then_block = ir::create_block(mm, function, "then");
  ir::BasicBlock* else_block = ir::create_block(mm, function, "else");
  ir::SwitchCase* zero = ir::new_switch_case(mm, ir::const_int32(mm, 0), then_block);
  zero->next = ir::new_switch_case(mm, nullptr, then_block);  // no value text: left out
  zero->next->next = ir::new_switch_case(mm, ir::const_int32(mm, 1), else_block);
  // A switch is stored as one line whose text contains line breaks, so it still compares as a
  // single entry. An empty case chain keeps both brackets.
  std::vector<LineCase> cases = {
      {"br label %then", [&] { ir::build_br(b, then_block); }},
      {"br i1 %c, label %then, label %else", [&] { ir::build_cond_br(b, c, then_block, else_block); }},
      {"ret i32 %a", [&] { ir::build_ret(b, a); }},
      {"ret void", [&] { ir::build_ret_void(b); }},
      {"unreachable", [&] { ir::build_unreachable(b); }},
      {"switch i32 %a, label %else [\n  i32 0, label %then\n  i32 1, label %else\n]",
       [&] { ir::build_switch(b, a, else_block, zero); }},
      {"switch i32 %a, label %else [\n]", [&] { ir::build_switch(b, a, else_block, nullptr); }},
  };
  // Cases go in one at a time, because `entry` and the counter must be inspected after each and
  // the next case replaces them.
  for (const LineCase& lc : cases) {
    expect_lines({lc});
    EXPECT_EQ(entry->terminated, 1u) << lc.expected;
    // Terminators produce no value and so take no number.
    EXPECT_EQ(b->counter, 0) << lc.expected;
  }
}

TEST_F(BuilderTest, PhiPairs) {
  ir::BasicBlock* next = ir::create_block(mm, function, "bool.next.4");
  ir::BasicBlock* merge = ir::create_block(mm, function, "bool.merge.2");
  ir::PhiIncoming* incoming = ir::new_phi_incoming(mm, ssa(i1(), "%3"), next);
  // Pairs print in chain order, and each block label gains a percent sign.
  incoming->next = ir::new_phi_incoming(mm, ssa(i1(), "%8"), merge);
  // Starting at 9 shows that the phi takes the next number from the counter, as other instructions
  // do.
  b->counter = 9;
  ir::Value* v = ir::build_phi(b, i1(), incoming);
  EXPECT_STREQ(v->name, "%9");
  EXPECT_EQ(lines(entry), std::vector<std::string>{"%9 = phi i1 [%3, %bool.next.4], [%8, %bool.merge.2]"});
}

TEST_F(BuilderTest, CallLines) {
  ir::Value* fmt = ssa(ptr(i8()), "%4");
  // Arguments form a chain through `next`, so passing `fmt` passes both values, in this order.
  fmt->next = ssa(i32(), "%3");
  // The pointed-to function returns i32, yet one case below calls it as void: the printed return
  // type comes from the argument of build_call_indirect, not from the pointer's type.
  ir::Value* fp = ssa(ptr(ir::Func(mm, i32(), list({i32()}), 0)), "%fp");
  // After the return type come the vararg flag and an optional count of fixed parameters. With the
  // flag set, a parameter list is printed before the name; with it clear, only the return type is.
  // A callee name that starts with a digit, like "0a.f", is quoted, while "S.f" is not.
  std::vector<LineCase> cases = {
      // The type list is the callee's signature: its fixed parameters, then "...".
      {"%0 = call i32 (i8*, ...) @printf(i8* %4, i32 %3)", [&] { ir::build_call(b, "printf", fmt, i32(), 1, 1); }},
      // A caller that does not know the signature lists every argument.
      {"%0 = call i32 (i8*, i32, ...) @printf(i8* %4, i32 %3)", [&] { ir::build_call(b, "printf", fmt, i32(), 1); }},
      {"call void @S.f(i32 1)", [&] { ir::build_call(b, "S.f", ir::const_int32(mm, 1), ir::Void(mm), 0); }},
      {"call void @\"0a.f\"(i32 1)", [&] { ir::build_call(b, "0a.f", ir::const_int32(mm, 1), ir::Void(mm), 0); }},
      {"%0 = call i8* @malloc(i64 16)", [&] { ir::build_call(b, "malloc", ir::const_int64(mm, 16), ptr(i8()), 0); }},
      {"call void (...) @f()", [&] { ir::build_call(b, "f", nullptr, ir::Void(mm), 1); }},
      {"%0 = call i32 (i32, ...) @g(i32 %a)", [&] { ir::build_call(b, "g", a, i32(), 1); }},
      {"%0 = call i32 %fp(i32 %a)", [&] { ir::build_call_indirect(b, fp, a, i32()); }},
      {"call void %fp()", [&] { ir::build_call_indirect(b, fp, nullptr, ir::Void(mm)); }},
      {"call void asm sideeffect \"nop\", \"~{memory}\"()",
       [&] { ir::build_inline_asm(b, ir::Void(mm), "nop", "~{memory}", 1); }},
      {"%0 = call i32 asm sideeffect \"movl $$1, $0\", \"=r\"()",
       [&] { ir::build_inline_asm(b, i32(), "movl $$1, $0", "=r", 1); }},
      {"call void asm \"nop\", \"\"()", [&] { ir::build_inline_asm(b, ir::Void(mm), "nop", "", 0); }},
      {"%0 = call i64 asm \"rdtsc\", \"=A\"()", [&] { ir::build_inline_asm(b, i64(), "rdtsc", "=A", 0); }},
  };
  expect_lines(cases);
}

TEST_F(BuilderTest, AtomicLines) {
  const char* ops[] = {"xchg", "add", "sub", "and", "nand", "or", "xor", "max", "min", "umax", "umin"};
  const char* orders[] = {"monotonic", "unordered", "monotonic", "acquire", "release", "acq_rel", "seq_cst", "monotonic"};
  std::vector<LineCase> cases;
  // The loop goes one past the 11 names on purpose: operation 11 has no name of its own and prints
  // "xchg".
  for (int op = 0; op <= 11; ++op) {
    cases.push_back({support::format("%%0 = atomicrmw %s i32* %%p, i32 %%a seq_cst", op < 11 ? ops[op] : "xchg"),
                     [&, op] { ir::build_atomicrmw(b, op, p, a, 6); }});
  }
  // Orders 0 and 7 print "monotonic", the same as order 2; the table holds the expected word for
  // each number from 0 to 7.
  for (int order = 0; order <= 7; ++order) {
    cases.push_back({support::format("%%0 = atomicrmw add i32* %%p, i32 %%a %s", orders[order]),
                     [&, order] { ir::build_atomicrmw(b, 1, p, a, order); }});
  }
  cases.push_back({"%0 = cmpxchg i32* %p, i32 %a, i32 %b acq_rel acquire", [&] {
                     ir::Value* v = ir::build_cmpxchg(b, p, a, bb, 5, 3);
                     // cmpxchg yields a pair: the value found in memory and an i1 telling whether
                     // the exchange took place.
                     EXPECT_EQ(type_text(v->ty), "{i32, i1}");
                   }});
  expect_lines(cases);
}

TEST_F(BuilderTest, FirstResultsAreNumberedFromZero) {
  ir::Value* slot = ir::build_alloca(b, i32());
  EXPECT_STREQ(slot->name, "%0");
  // The result of an alloca is a pointer to the allocated type, which is what lets the load below
  // print "i32*" for it.
  EXPECT_EQ(type_text(slot->ty), "i32*");
  EXPECT_EQ(slot->isconst, 0u);
  ir::Value* loaded = ir::build_load(b, i32(), slot);
  EXPECT_STREQ(loaded->name, "%1");
  EXPECT_EQ(lines(entry), (std::vector<std::string>{"%0 = alloca i32", "%1 = load i32, i32* %0"}));
}

TEST_F(BuilderTest, VoidCallsTakeNoNumber) {
  EXPECT_STREQ(ir::build_alloca(b, i32())->name, "%0");
  // A void call returns null rather than a value, so callers cannot use its result as an operand.
  EXPECT_EQ(ir::build_call(b, "sink", a, ir::Void(mm), 0), nullptr);
  EXPECT_EQ(ir::build_inline_asm(b, ir::Void(mm), "nop", "", 1), nullptr);
  EXPECT_STREQ(ir::build_alloca(b, i32())->name, "%1");
  EXPECT_EQ(lines(entry), (std::vector<std::string>{"%0 = alloca i32", "call void @sink(i32 %a)",
                                                    "call void asm sideeffect \"nop\", \"\"()", "%1 = alloca i32"}));
}

// The counter is shared by everything that needs a number. Here 0 goes to _alloc_ssa_name, 1 to a
// label, 2 to the first alloca, 3 to the one with no block, and 4 to the last. Only 2 and 4 appear
// in the block.
TEST_F(BuilderTest, NumbersDrawnOutsideLeaveGaps) {
  EXPECT_STREQ(ir::_alloc_ssa_name(b), "%0");
  int label_number = b->counter++;
  EXPECT_EQ(label_number, 1);
  EXPECT_STREQ(ir::build_alloca(b, i32())->name, "%2");
  // Without a current block nothing is emitted, yet the number is used.
  ir::position_at_end(b, nullptr);
  EXPECT_STREQ(ir::build_alloca(b, i32())->name, "%3");
  ir::position_at_end(b, entry);
  EXPECT_STREQ(ir::build_alloca(b, i32())->name, "%4");
  EXPECT_EQ(lines(entry), (std::vector<std::string>{"%2 = alloca i32", "%4 = alloca i32"}));
}

TEST_F(BuilderTest, TerminatorsMarkTheBlockButDoNotStopEmission) {
  EXPECT_EQ(ir::builder_cur_block_is_terminated(b), 0);
  ir::BasicBlock* exit = ir::create_block(mm, function, "exit");
  ir::build_br(b, exit);
  EXPECT_EQ(ir::builder_cur_block_is_terminated(b), 1);
  // The builder still appends after a terminator, so code that must not do so has to ask
  // builder_cur_block_is_terminated first.
  ir::_emit(b, "ret void");
  EXPECT_EQ(lines(entry), (std::vector<std::string>{"br label %exit", "ret void"}));
  ir::position_at_end(b, exit);
  EXPECT_EQ(ir::builder_cur_block_is_terminated(b), 0);
  ir::position_at_end(b, nullptr);
  // No current block, and likewise no builder, counts as terminated, so a caller that asks before
  // adding a branch skips it.
  EXPECT_EQ(ir::builder_cur_block_is_terminated(b), 1);
  EXPECT_EQ(ir::builder_cur_block_is_terminated(nullptr), 1);
}

TEST_F(BuilderTest, BlocksPrintInLastPositionedOrder) {
  // Creation order is entry, then, else, merge. Positioning on `then` after `merge` turns it into
  // entry, else, merge, then, which is the order printed below. `else` is never entered and prints
  // as a bare label.
  ir::BasicBlock* then_block = ir::create_block(mm, function, "then");
  ir::BasicBlock* else_block = ir::create_block(mm, function, "else");
  ir::BasicBlock* merge = ir::create_block(mm, function, "merge");
  ir::build_cond_br(b, c, then_block, else_block);
  ir::position_at_end(b, merge);
  ir::build_ret_void(b);
  ir::position_at_end(b, then_block);  // created before the current block: moves after it
  ir::build_br(b, merge);
  EXPECT_EQ(function_text(function),
            "define void @f() {\n"
            "entry:\n  br i1 %c, label %then, label %else\n"
            "else:\n"
            "merge:\n  ret void\n"
            "then:\n  br label %merge\n"
            "}\n");
  EXPECT_EQ(function->blocks.count, 4u);
  ir::position_at_end(b, then_block);  // already last: nothing moves
  EXPECT_EQ(function->blocks.tail, then_block);
  // A block not in the function is appended and counted.
  ir::BasicBlock* stray = ir::new_basic_block(mm, "stray");
  ir::position_at_end(b, stray);
  EXPECT_EQ(function->blocks.tail, stray);
  EXPECT_EQ(function->blocks.count, 5u);
  // Moving the head updates it.
  ir::function_move_block_to_end(function, entry);
  // The list was entry, else, merge, then, stray; with entry moved, else becomes the head.
  EXPECT_EQ(function->blocks.head, else_block);
  EXPECT_EQ(function->blocks.tail, entry);
  // The moved block used to point at `else`; keeping that link would turn the list into a cycle.
  EXPECT_EQ(entry->next, nullptr);
  // Moving a block already in the function leaves the count alone, unlike adding the stray one.
  EXPECT_EQ(function->blocks.count, 5u);
}

TEST_F(BuilderTest, AddExample) {
  ir::Function* add = ir::create_function(mm, module, "add", i32());
  ir::add_param(mm, add, i32(), "%a");
  ir::add_param(mm, add, i32(), "%b");
  // This builder has its own counter, so numbering starts at %0 independently of the fixture's
  // builder.
  ir::IRBuilder* ab = ir::new_builder(mm, add);
  ir::position_at_end(ab, ir::create_block(mm, add, "entry"));
  ir::Value* sa = ir::build_alloca(ab, i32());
  // The fixture's operands serve as the parameters because only their names, %a and %b, reach the
  // text.
  ir::build_store(ab, a, sa);
  ir::Value* sb = ir::build_alloca(ab, i32());
  ir::build_store(ab, bb, sb);
  // The right operand is loaded first and becomes %2, the left one %3, so the addition reads "%3,
  // %2". Numbers follow the order of the calls, not the order of the operands.
  ir::Value* rhs = ir::build_load(ab, i32(), sb);
  ir::Value* lhs = ir::build_load(ab, i32(), sa);
  ir::build_ret(ab, ir::build_add(ab, lhs, rhs));
  EXPECT_EQ(function_text(add),
            "define i32 @add(i32 %a, i32 %b) {\n"
            "entry:\n"
            "  %0 = alloca i32\n"
            "  store i32 %a, i32* %0\n"
            "  %1 = alloca i32\n"
            "  store i32 %b, i32* %1\n"
            "  %2 = load i32, i32* %1\n"
            "  %3 = load i32, i32* %0\n"
            "  %4 = add i32 %3, %2\n"
            "  ret i32 %4\n"
            "}\n");
}

// Forty arguments of about 30 characters each make a line of more than 1,200 characters, which
// must come out whole.
TEST_F(BuilderTest, LongLinesAreNotCut) {
  ir::IRType* node = ptr(named("0123456789abcdef.Node", {}));
  ir::Value* head = nullptr;
  std::string arguments;
  for (int i = 40; i > 0; --i) {
    ir::Value* v = ssa(node, ir::_alloc_ssa_name(b));
    v->next = head;
    // Each new value goes in front, so the names drawn as %0 to %39 are passed from %39 down to
    // %0. The expected text is built by walking the same chain.
    head = v;
  }
  for (ir::Value* v = head; v; v = v->next) {
    arguments += std::string(v == head ? "" : ", ") + "%\"0123456789abcdef.Node\"* " + v->name;
  }
  // The arguments used up 40 numbers; the reset makes the call's result "%0" instead of "%40".
  b->counter = 0;
  ir::build_call(b, "0123456789abcdef.Node.link", head, node, 0);
  EXPECT_EQ(lines(entry), std::vector<std::string>{"%0 = call %\"0123456789abcdef.Node\"* @\"0123456789abcdef.Node.link\"(" +
                                                   arguments + ")"});
}

// A missing operand is noticed before anything is changed: no number is drawn, no line is added
// and the block is not marked as terminated. Value-returning calls answer null, and the void ones
// do nothing.
TEST_F(BuilderTest, MissingOperandsGiveNothing) {
  EXPECT_EQ(ir::build_alloca(nullptr, i32()), nullptr);
  EXPECT_EQ(ir::build_alloca(b, nullptr), nullptr);
  EXPECT_EQ(ir::build_load(b, i32(), nullptr), nullptr);
  EXPECT_EQ(ir::build_add(b, a, nullptr), nullptr);
  EXPECT_EQ(ir::build_icmp(b, 0, nullptr, a), nullptr);
  EXPECT_EQ(ir::build_call(b, nullptr, nullptr, i32(), 0), nullptr);
  EXPECT_EQ(ir::build_gep_struct(b, nullptr, i32(), p, 0), nullptr);
  ir::build_store(b, nullptr, p);
  ir::build_br(b, nullptr);
  ir::build_ret(b, nullptr);
  ir::build_ret_void(nullptr);
  EXPECT_EQ(b->counter, 0);
  EXPECT_TRUE(lines(entry).empty());
  EXPECT_EQ(entry->terminated, 0u);
}

TEST_F(BuilderTest, TypeStrings) {
  EXPECT_STREQ(ir::_type_str(b, ptr(named("m.P", {}))), "%\"m.P\"*");
  EXPECT_EQ(ir::_type_str(nullptr, i32()), nullptr);
}

}  // namespace
