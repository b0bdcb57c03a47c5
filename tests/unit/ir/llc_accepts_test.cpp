// One module that uses every instruction form of the builder (with numbers
// drawn outside the builder and a block entered out of creation order) is
// compared with its golden text and handed to llc-19, which must accept it.
// Without llc-19 on the PATH the llc step is skipped and says so.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "harness/temp_dir.hpp"
#include "ir_fixture.hpp"
#include "support/process.hpp"

namespace {

using ir_test::IrTest;

// Builds one module that puts the builder's instructions to work together, prints it, and checks
// the text twice: against a stored golden file and by letting llc-19 assemble it. The test body
// creates the module first, because the helpers for callees and definitions all read the `module`
// member. Results of one instruction mostly feed later ones, so types, names and block order must
// agree across the whole function and not just within a line.
class LlcAcceptsTest : public IrTest {
protected:
  ir::IRType* void_ty() { return ir::Void(mm); }

  // Declarations of the callees.
  void declare_callees() {
    ir::Function* sink = ir::create_declare(mm, module, "sink", void_ty());
    ir::add_param(mm, sink, i32(), "%v");
    ir::Function* printf_fn = ir::create_declare(mm, module, "printf", i32());
    ir::add_param(mm, printf_fn, ptr(i8()), "%fmt");
    // The flag makes the declaration variadic, in agreement with the vararg flag passed in the
    // call to printf below.
    printf_fn->is_vararg = 1;
    // The name starts with a digit, so it must be quoted wherever it is printed: in the
    // declaration, in the direct call and in the function pointer operand.
    ir::Function* hashed = ir::create_declare(mm, module, "0123456789abcdef.f", i64());
    ir::add_param(mm, hashed, i64(), "%n");
    ir::Function* note = ir::create_declare(mm, module, "note", void_ty());
    note->is_vararg = 1;
  }

  // define i32 @all(i32 %a, double %x, i8* %p, float %f)
  void define_all() {
    ir::Function* fn = ir::create_function(mm, module, "all", i32());
    ir::add_param(mm, fn, i32(), "%a");
    // Given without the percent sign, unlike its neighbours, yet the operand below is "%x"; both
    // must end up naming the same parameter.
    ir::add_param(mm, fn, f64(), "x");
    ir::add_param(mm, fn, ptr(i8()), "%p");
    ir::add_param(mm, fn, ir::Float(mm), "%f");
    ir::Value* a = ssa(i32(), "%a");
    ir::Value* x = ssa(f64(), "%x");
    ir::Value* p = ssa(ptr(i8()), "%p");
    ir::Value* f = ssa(ir::Float(mm), "%f");

    ir::IRBuilder* b = ir::new_builder(mm, fn);
    ir::BasicBlock* entry = ir::create_block(mm, fn, "entry");
    ir::BasicBlock* exit = ir::create_block(mm, fn, "exit");  // entered last: printed last
    ir::BasicBlock* sw_zero = ir::create_block(mm, fn, "sw.zero");
    ir::BasicBlock* sw_one = ir::create_block(mm, fn, "sw.one");
    ir::BasicBlock* sw_default = ir::create_block(mm, fn, "sw.default");
    ir::BasicBlock* dead = ir::create_block(mm, fn, "dead");
    ir::position_at_end(b, entry);

    // Memory.
    ir::Value* slot = ir::build_alloca(b, i32());
    ir::build_store(b, a, slot);
    ir::Value* v = ir::build_load(b, i32(), slot);
    // Integer arithmetic, each result feeding the next.
    ir::Value* one = ir::const_int32(mm, 1);
    using Binop = ir::Value* (*)(ir::IRBuilder*, ir::Value*, ir::Value*);
    // All of these share one signature, so a single loop covers them. `v` starts as the loaded
    // value and ends as the result of the ashr.
    for (Binop op : {ir::build_add, ir::build_sub, ir::build_mul, ir::build_sdiv, ir::build_udiv, ir::build_srem,
                     ir::build_urem, ir::build_and, ir::build_or, ir::build_xor, ir::build_shl, ir::build_lshr,
                     ir::build_ashr}) {
      v = op(b, v, one);
    }
    // Floating arithmetic with constants in both printed forms.
    ir::Value* d = x;
    for (Binop op : {ir::build_fadd, ir::build_fsub, ir::build_fmul, ir::build_fdiv, ir::build_frem}) {
      d = op(b, d, ir::ConstFloat(mm, f64(), 3.14159265358979));
    }
    d = ir::build_fadd(b, ir::build_fneg(b, d), ir::ConstFloat(mm, f64(), 2.5));
    // LLVM accepts a float constant only if its value is exact in that type. 0.1 is not, so the
    // printer has to round it first; the half constant below raises the same question.
    ir::Value* fsum = ir::build_fadd(b, f, ir::ConstFloat(mm, ir::Float(mm), 0.1));
    ir::Value* quad = ir::build_fpext(b, x, ir::FP128(mm));
    quad = ir::build_fmul(b, quad, ir::ConstFloat(mm, ir::FP128(mm), 1.0 / 3.0));
    // The fp128 product is narrowed in two steps, first to double and then to half, so fptrunc is
    // tried on two source types.
    ir::Value* half = ir::build_fptrunc(b, ir::build_fptrunc(b, quad, f64()), ir::Half(mm));
    half = ir::build_fadd(b, half, ir::ConstFloat(mm, ir::Half(mm), 0.1));
    d = ir::build_fadd(b, d, ir::build_fpext(b, half, f64()));
    // Infinity has no ordinary decimal spelling in IR, so it needs the hexadecimal form.
    d = ir::build_fmul(b, d, ir::ConstFloat(mm, f64(), std::numeric_limits<double>::infinity()));
    // Comparisons and select.
    ir::Value* lt = ir::build_icmp(b, ir::kICmpSlt, v, a);
    ir::Value* ord = ir::build_fcmp(b, ir::kFCmpOlt, d, x);
    // Both comparisons give i1, which lets a plain `and` join them into the select's condition.
    ir::Value* both = ir::build_and(b, lt, ord);
    v = ir::build_select(b, both, v, a);
    // Casts.
    ir::Value* wide = ir::build_sext(b, v, i64());
    ir::Value* byte = ir::build_trunc(b, wide, i8());
    ir::Value* back = ir::build_zext(b, byte, i32());
    ir::Value* addr = ir::build_ptrtoint(b, p, i64());
    ir::Value* raw = ir::build_inttoptr(b, addr, ptr(i8()));
    // The pointer goes through an integer and back before it is cast to i32*, which chains
    // ptrtoint, inttoptr and bitcast.
    ir::Value* words = ir::build_bitcast(b, raw, ptr(i32()));
    ir::Value* fext = ir::build_fpext(b, fsum, f64());
    ir::Value* fnarrow = ir::build_fptrunc(b, fext, ir::Float(mm));
    ir::Value* si = ir::build_fp2si(b, d, i32());
    ir::Value* sf = ir::build_si2fp(b, si, f64());
    ir::Value* ui = ir::build_fp2ui(b, sf, i32());
    ir::Value* uf = ir::build_ui2fp(b, ui, ir::Float(mm));
    // Addresses.
    ir::IRType* pair = named("0123456789abcdef.Pair", {i32(), f64()});
    // Registers the struct with the module: the alloca and getelementptr below refer to it by
    // name, and llc needs its body to know its size.
    ir::module_add_named_type(module, mm, pair);
    ir::Value* obj = ir::build_alloca(b, pair);
    ir::Value* field = ir::build_gep_struct(b, pair, f64(), obj, 1);
    ir::build_store(b, sf, field);
    ir::IRType* arr = ir::Array(mm, i32(), 4);
    ir::Value* cells = ir::build_alloca(b, arr);
    ir::Value* cell = ir::build_gep_array(b, arr, i32(), cells, ir::const_int64(mm, 2));
    ir::build_store(b, back, cell);
    ir::Value* next_byte = ir::build_gep(b, i8(), p, ir::const_int64(mm, 3));
    ir::build_store(b, ir::build_load(b, i32(), words), cell);
    // Atomics.
    ir::build_atomicrmw(b, ir::kAtomicAdd, slot, one, ir::kOrderSeqCst);
    // The last argument is the ordering for a failed exchange; only a load happens then, so a
    // release ordering would not be valid there.
    ir::build_cmpxchg(b, slot, one, v, ir::kOrderSeqCst, ir::kOrderMonotonic);
    // Calls of every shape.
    ir::build_call(b, "sink", v, void_ty(), 0);
    // Fresh values with the same names are built for the argument list, because arguments are
    // chained through `next`. Linking `p` or `sf` themselves would make a later call that passes
    // one of them carry the extra arguments too.
    ir::Value* fmt = ssa(ptr(i8()), "%p");
    fmt->next = ssa(f64(), sf->name);
    fmt->next->next = ssa(i32(), ui->name);
    ir::build_call(b, "printf", fmt, i32(), 1);
    ir::build_call(b, "note", nullptr, void_ty(), 1);
    ir::Value* hashed = ir::build_call(b, "0123456789abcdef.f", wide, i64(), 0);
    ir::IRType* sink_ty = ir::Func(mm, void_ty(), list({i32()}), 0);
    ir::Value* fp_slot = ir::build_alloca(b, ptr(sink_ty));
    // The address of @sink passes through memory, so the call below goes through a loaded
    // register; the call after it uses a global name directly as the pointer.
    ir::build_store(b, ssa(ptr(sink_ty), "@sink"), fp_slot);
    ir::Value* fp = ir::build_load(b, ptr(sink_ty), fp_slot);
    ir::build_call_indirect(b, fp, back, void_ty());
    ir::IRType* hashed_ty = ir::Func(mm, i64(), list({i64()}), 0);
    ir::build_call_indirect(b, ssa(ptr(hashed_ty), "@\"0123456789abcdef.f\""), hashed, i64());
    ir::build_inline_asm(b, void_ty(), "nop", "~{memory}", 1);
    // In inline assembly "$$" stands for a literal dollar sign and "$0" for the output operand, so
    // this moves the constant 42 into the result.
    ir::Value* fixed = ir::build_inline_asm(b, i32(), "movl $$42, $0", "=r", 0);
    // Numbers drawn outside the builder (as boolean-operator labels do) leave gaps.
    ir::BasicBlock* merge = ir::create_block(mm, fn, support::format("bool.merge.%d", b->counter++).c_str());
    ir::Value* is_zero = ir::build_icmp(b, ir::kICmpEq, fixed, ir::const_int32(mm, 0));
    ir::build_cond_br(b, is_zero, merge, dead);

    ir::position_at_end(b, dead);
    ir::build_unreachable(b);

    // This block was created last but is entered before the switch targets, so they must be
    // printed after it for the numbers to rise.
    ir::position_at_end(b, merge);
    ir::SwitchCase* cases = ir::new_switch_case(mm, ir::const_int32(mm, 0), sw_zero);
    cases->next = ir::new_switch_case(mm, ir::const_int32(mm, 1), sw_one);
    ir::build_switch(b, v, sw_default, cases);

    ir::position_at_end(b, sw_zero);
    ir::Value* zero_value = ir::build_add(b, v, fixed);
    ir::build_br(b, exit);
    ir::position_at_end(b, sw_one);
    ir::Value* one_value = ir::build_fp2si(b, ir::build_fadd(b, uf, fnarrow), i32());
    ir::build_br(b, exit);
    ir::position_at_end(b, sw_default);
    ir::build_br(b, exit);

    ir::position_at_end(b, exit);
    // A phi needs one pair for each predecessor, and exactly these three blocks branch to `exit`.
    // `fixed` is computed in the entry block, which every path passes through, so it may be used
    // for the default case.
    ir::PhiIncoming* incoming = ir::new_phi_incoming(mm, zero_value, sw_zero);
    incoming->next = ir::new_phi_incoming(mm, one_value, sw_one);
    incoming->next->next = ir::new_phi_incoming(mm, fixed, sw_default);
    // The phi is built before the load and store, since LLVM requires phis to stand at the start
    // of their block.
    ir::Value* joined = ir::build_phi(b, i32(), incoming);
    ir::build_store(b, ir::build_load(b, i8(), next_byte), p);
    ir::build_ret(b, joined);
  }

  void define_noop() {
    ir::Function* fn = ir::create_function(mm, module, "noop", void_ty());
    ir::IRBuilder* b = ir::new_builder(mm, fn);
    ir::position_at_end(b, ir::create_block(mm, fn, "entry"));
    ir::build_ret_void(b);
  }

  ir::LLVMModule* module = nullptr;
};

TEST_F(LlcAcceptsTest, EveryInstructionFormAssembles) {
  module = ir::new_module(mm, "all_forms");
  ir::module_set_target(module, "x86_64-pc-linux-gnu");
  declare_callees();
  define_all();
  define_noop();
  std::string text = module_text(module, ir::kPrintFull);
  // The golden comparison comes before the probe, so it also runs on machines without llc-19.
  ir_test::expect_golden("all_forms.ll", text);

  support::CompletedProcess* probe = support::run({"llc-19", "--version"}, true);
  // A null result and a non-zero exit code both mean that the tool cannot be used.
  if (!probe || probe->returncode != 0) GTEST_SKIP() << "llc-19 is not on the PATH; the llc check is skipped";

  harness::TempDir dir;
  ASSERT_FALSE(dir.root.empty());
  std::string ll = dir.write("all_forms.ll", text);
  std::string obj = dir.path("all_forms.o");
  support::CompletedProcess* llc = support::run({"llc-19", "-filetype=obj", ll, "-o", obj}, true);
  ASSERT_NE(llc, nullptr);
  // The captured output may be null, hence the fallback to an empty string in the failure message.
  EXPECT_EQ(llc->returncode, 0) << (llc->stdout_text ? llc->stdout_text : "");
  EXPECT_TRUE(std::filesystem::exists(obj));
}

}  // namespace
