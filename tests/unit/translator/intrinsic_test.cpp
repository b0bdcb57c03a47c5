// Pointer intrinsics driven directly: what each one reads and writes, the
// sizes `__sizeof__` gives and its two fatal messages, `llvm.memcpy`
// declared once per module, and malformed uses that yield nothing.

#include "translator/lower/intrinsics.hpp"

#include <gtest/gtest.h>

#include <string>

#include "body_fixture.hpp"
#include "translator/core/struct_table.hpp"
#include "translator/lower/expr.hpp"
#include "translator/core/symbols.hpp"
#include "translator/core/types.hpp"

namespace {

using translator_test::BodyTest;
using translator_test::FatalReport;
using translator_test::type_text;

// Translates single intrinsic calls inside an open function body and checks the returned value and
// the IR text. A test calls open() first, declares its variables with run(), passes one call to
// c_call or to the sizeof helpers, and ends with finish() when it needs the module text for
// searching and for llc. A null value from c_call means the intrinsic was recognised but its
// operands were unusable. The sizeof tests also use the struct table and the generic context,
// which are set without going through the Translator.
class IntrinsicTest : public BodyTest {
protected:
  // The value of the `c.` intrinsic call `text`; fails when it is not one.
  ir::Value* c_call(const char* text) {
    frontend::Call* call = call_of(text);
    const char* name = frontend::as<frontend::Attribute>(call->func)->attr;
    // Starts as false so that the expectation below proves the intrinsic claimed the call. The
    // returned value cannot show this, since a recognised but malformed call also gives null.
    bool handled = false;
    ir::Value* v = translator::translate_c_intrinsic(tr, call, name, &handled);
    EXPECT_TRUE(handled) << text;
    return v;
  }
  // Runs a sizeof call that should be fatal. The fatal exit arrives here as a FatalReport
  // exception, and the fixed text returned otherwise makes a missing report fail the comparison.
  std::string fatal_of(const char* sizeof_call) {
    try {
      translator::translate_sizeof(tr, call_of(sizeof_call));
    } catch (const FatalReport& report) {
      return report.text;
    }
    return "(no report)";
  }
  int64_t size_of(const char* sizeof_call) {
    ir::Value* v = translator::translate_sizeof(tr, call_of(sizeof_call));
    EXPECT_NE(v, nullptr) << sizeof_call;
    EXPECT_EQ(type_text(v ? v->ty : nullptr), "i64") << sizeof_call;
    // Minus one matches no expected size, so a null value fails its own case and the loop over the
    // table goes on.
    return v ? v->int_val : -1;
  }
};

TEST_F(IntrinsicTest, DerefReadsOneByteWhateverThePointee) {
  open();
  run("q: t.INT64PTR = None\n");
  ir::Value* v = c_call("c.Deref(q)");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(type_text(v->ty), "i8");
  std::string ir = finish();
  // The load reads i8 straight through the i64* operand; the pointee type does not widen the
  // access.
  EXPECT_NE(ir.find("load i8, i64* %"), std::string::npos) << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

TEST_F(IntrinsicTest, DerefAsStoresTheValuesOwnType) {
  open();
  run("wide: t.CInt64 = 7\nsmall: t.CInt8T = 1\np: t.CPtr = None\n");
  ir::Value* stored = c_call("c.DerefAs(p, wide)");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(type_text(stored->ty), "i64");
  EXPECT_EQ(type_text(c_call("c.DerefAs(p, small)")->ty), "i8");
  std::string ir = finish();
  // The pattern spans two lines to show that the cast to i64* comes directly before the store. The
  // address p is untyped, so the type of the stored value picks the cast: i64 for wide, i8 for
  // small.
  EXPECT_NE(ir.find("to i64*\n  store i64 %"), std::string::npos) << ir;
  EXPECT_NE(ir.find("to i8*\n  store i8 %"), std::string::npos) << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

TEST_F(IntrinsicTest, LoadCopiesOneValueOfTheSourceType) {
  open();
  run("pa: t.INTPTR = None\npb: t.INTPTR = None\nraw: t.CPtr = None\n");
  ir::Value* v = c_call("c.Load(pa, pb)");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(type_text(v->ty), "i32");
  // The source's type decides, also for an untyped destination.
  EXPECT_EQ(type_text(c_call("c.Load(raw, pb)")->ty), "i32");
  // Here the untyped pointer is the source, so a single i8 is copied although the destination
  // points to i32.
  EXPECT_EQ(type_text(c_call("c.Load(pa, raw)")->ty), "i8");
  std::string ir = finish();
  EXPECT_NE(ir.find("load i32, i32* %"), std::string::npos) << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

TEST_F(IntrinsicTest, AddrTakesOnlyBoundPlainNames) {
  open();
  run("x: t.CInt = 1\n");
  // Addr returns the very pointer that the symbol table holds for x, not a value loaded from it.
  EXPECT_EQ(c_call("c.Addr(x)"), translator::lookup_var(tr->symtab, "x"));
  EXPECT_EQ(c_call("c.Addr(x.y)"), nullptr);
  EXPECT_EQ(c_call("c.Addr(nowhere)"), nullptr);
  EXPECT_EQ(c_call("c.Addr(1)"), nullptr);
}

TEST_F(IntrinsicTest, MalformedUsesYieldNothing) {
  open();
  run("x: t.CInt = 1\n");
  size_t lines = tr->builder->block->lines.count;
  const char* cases[] = {"c.Deref()", "c.DerefAs(c.Addr(x))", "c.Load(c.Addr(x))", "c.Addr()",
                         "c.Deref(1.5)", "c.DerefAs(2.5, x)", "c.Load(x, x)", "c.Deref(undefined_name)"};
  // The uses with a missing argument fail before x is read. The three loads counted below come
  // from c.DerefAs(2.5, x), which reads x once, and c.Load(x, x), which reads it twice.
  for (const char* text : cases) EXPECT_EQ(c_call(text), nullptr) << text;
  // Only the operands that were translated emit lines: the three loads of `x`.
  EXPECT_EQ(tr->builder->block->lines.count, lines + 3);
  // Starts as true so that the false below must have been written by the call. Null with handled
  // false means the name is no intrinsic at all.
  bool handled = true;
  EXPECT_EQ(translator::translate_c_intrinsic(tr, call_of("c.Other(1)"), "Other", &handled), nullptr);
  EXPECT_FALSE(handled);
}

TEST_F(IntrinsicTest, SizesOfBuiltInNamesAndStructs) {
  open();
  struct Case {
    const char* call;
    int64_t bytes;
  };
  const Case cases[] = {
      {"int.__sizeof__()", 4},        {"str.__sizeof__()", 8},     {"bytes.__sizeof__()", 8},
      {"t.CInt.__sizeof__()", 4},     {"t.CInt8T.__sizeof__()", 1}, {"CInt16T.__sizeof__()", 2},
      {"t.CInt32T.__sizeof__()", 4},  {"t.CInt64T.__sizeof__()", 8}, {"t.CChar.__sizeof__()", 1},
      {"t.CDouble.__sizeof__()", 8},  {"t.CFloat.__sizeof__()", 4}, {"t.CPtr.__sizeof__()", 8},
      {"t.CSizeT.__sizeof__()", 8},   {"t.CUInt8T.__sizeof__()", 1}, {"t.CUInt32T.__sizeof__()", 4},
      {"t.DWORD.__sizeof__()", 4},    {"t.CInt64.__sizeof__()", 8}, {"t.WORD.__sizeof__()", 2},
      {"t.CBool.__sizeof__()", 1},    {"t.size_t.__sizeof__()", 8}, {"t.INT32PTR.__sizeof__()", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(size_of(c.call), c.bytes) << c.call;

  ir::ParamNode* value = ir::new_param_node(mm(), ir::Int64(mm()));
  ir::ParamNode* tag = ir::new_param_node(mm(), ir::Int8(mm()));
  // The fields are a linked list in layout order, i8 and then i64. The size is 1 byte, 7 bytes of
  // padding to align the i64, and 8 bytes, which makes 16.
  tag->next = value;
  translator::register_struct("Point", ir::Struct(mm(), tag, 2, "Point"), nullptr);
  EXPECT_EQ(size_of("Point.__sizeof__()"), 16);

  // Type parameters are bound by position: T to Point with 16 bytes, U to t.CInt16T with 2.
  translator::set_generic_context({"T", "U"}, {"Point", "t.CInt16T"});
  EXPECT_EQ(size_of("T.__sizeof__()"), 16);
  EXPECT_EQ(size_of("U.__sizeof__()"), 2);
  translator::clear_generic_context();
  // A union that contains a pointer type has the size of a pointer, 8, and not the 16 of Point.
  EXPECT_EQ(translator::_sizeof_type_name("t.CPtr|Point"), 8);
  EXPECT_FALSE(translator::is_sizeof_call(call_of("Point.__sizeof__(1)")));
}

TEST_F(IntrinsicTest, SizeofOfAnUnknownOrEmptyTypeStopsTheCompilation) {
  open();
  EXPECT_EQ(fatal_of("Unknown.__sizeof__()"),
            "[FATAL][__sizeof__] 类型 'Unknown' 未在结构体表中注册，无法计算大小，立即终止编译\n");
  // Registered but without fields, so the computed size is 0. That is fatal with a message of its
  // own, distinct from the one for a type that was never registered.
  translator::register_struct("Hollow", ir::Struct(mm(), nullptr, 0, "Hollow"), nullptr);
  EXPECT_EQ(fatal_of("Hollow.__sizeof__()"),
            "[FATAL][__sizeof__] 类型 'Hollow' 已注册但大小为 0（字段链表未填充），立即终止编译\n");
}

TEST_F(IntrinsicTest, MemcpyDeclaresTheIntrinsicOnce) {
  open();
  // n is an i32 while the length parameter is i64, and address is an integer used as a pointer.
  // These two force the zext and the inttoptr that are searched for below.
  run("d: t.CPtr = None\ns: t.CPtr = None\nn: t.CInt = 8\naddress: t.CInt = 4096\n");
  auto value = [&](const char* name) { return translator::translate_value(tr, translator_test::parse_expr(name)); };
  ir::Value* first = translator::_emit_llvm_memcpy_intrinsic(tr, value("d"), value("s"), value("n"));
  ASSERT_NE(first, nullptr);
  // llvm.memcpy itself returns void, so the i8* handed back cannot be the result of the call
  // instruction.
  EXPECT_EQ(type_text(first->ty), "i8*");
  ASSERT_NE(translator::_emit_llvm_memcpy_intrinsic(tr, value("address"), value("s"), value("n")), nullptr);
  EXPECT_EQ(translator::_emit_llvm_memcpy_intrinsic(tr, value("d"), ir::ConstFloat(mm(), ir::Double(mm()), 1.0),
                                                    value("n")),
            nullptr);
  std::string ir = finish();
  size_t declaration = ir.find("declare void @llvm.memcpy(i8* %dst, i8* %src, i64 %len, i1 %isvolatile)");
  EXPECT_NE(declaration, std::string::npos) << ir;
  // The search resumes one character after the first declaration, so a second one from the other
  // memcpy call would be found.
  EXPECT_EQ(ir.find("declare void @llvm.memcpy", declaration + 1), std::string::npos) << ir;
  EXPECT_NE(ir.find("zext i32 %"), std::string::npos) << ir;
  EXPECT_NE(ir.find("inttoptr i64 %"), std::string::npos) << ir;
  EXPECT_NE(ir.find("call void @llvm.memcpy(i8* %"), std::string::npos) << ir;
  EXPECT_NE(ir.find(", i1 false)"), std::string::npos) << ir;
  EXPECT_EQ(harness::llc_complaint(ir), "");
}

}  // namespace
