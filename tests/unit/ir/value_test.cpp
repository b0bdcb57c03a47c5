// Values: constant texts (integers, null, zero, floating constants that read
// back exactly) and the printed "type name" form.

#include <limits>

#include "ir_fixture.hpp"

namespace {

using ir_test::IrTest;
using ValueTest = IrTest;

// Gives the printed "type name" form as a string; a null value prints nothing and so gives an
// empty string.
std::string value_text(const ir::Value* value) {
  support::Text out;
  ir::ValuePrint(out, value);
  return out.str();
}

TEST_F(ValueTest, FloatConstantTexts) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    ir::IRType* ty;
    const char* expected;
  };
  // The check is made on the value after rounding to the type. 0.1 as a double reads back from
  // "1.000000e-01", but 0.1 as a float widens to about 0.1000000015, which that text does not
  // give, so the hexadecimal form is used.
  const Case cases[] = {
      // "%e" is kept whenever it reads back as the same double.
      {0.25, f64(), "2.500000e-01"},
      {1.5, f64(), "1.500000e+00"},
      {0.0, f64(), "0.000000e+00"},
      {-0.0, f64(), "-0.000000e+00"},
      {1e300, f64(), "1.000000e+300"},
      {1234567.0, f64(), "1.234567e+06"},
      // Otherwise the exact hexadecimal form of the double.
      {3.14159265358979, f64(), "0x400921FB54442D11"},
      {0.1, f64(), "1.000000e-01"},
      {1.0 / 3.0, f64(), "0x3FD5555555555555"},
      {kInf, f64(), "0x7FF0000000000000"},
      {-kInf, f64(), "0xFFF0000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), f64(), "0x7FF8000000000000"},
      // float and half constants hold the value rounded to their type.
      {1.5, ir::Float(mm), "1.500000e+00"},
      {0.1, ir::Float(mm), "0x3FB99999A0000000"},
      {0.1, ir::Half(mm), "0x3FB9980000000000"},
      // fp128 has only LLVM's 0xL form: low 64 bits, then high 64 bits.
      {1.0, ir::FP128(mm), "0xL00000000000000003FFF000000000000"},
      {1.0 / 3.0, ir::FP128(mm), "0xL50000000000000003FFD555555555555"},
  };
  for (const Case& c : cases) {
    ir::Value* v = ir::ConstFloat(mm, c.ty, c.value);
    EXPECT_STREQ(v->name, c.expected) << c.value;
    EXPECT_EQ(v->isconst, 1u);
    // NaN is not equal to itself, so this skips the comparison for the NaN row, where it could
    // never hold.
    if (c.value == c.value) {
      // The field keeps the double that was passed in, even where the text holds a rounded value,
      // as for 0.1 in float or half.
      EXPECT_EQ(v->float_val, c.value);
    }
  }
}

TEST_F(ValueTest, ConstantConstructors) {
  // ConstInt takes the printed text from the caller beside the number, while const_int below makes
  // the text from the number and a bit width.
  ir::Value* forty_two = ir::ConstInt(mm, i32(), 42, "42");
  EXPECT_EQ(value_text(forty_two), "i32 42");
  EXPECT_EQ(forty_two->int_val, 42);
  EXPECT_EQ(forty_two->isconst, 1u);

  ir::Value* minus_one = ir::const_int(mm, 8, -1);
  EXPECT_EQ(value_text(minus_one), "i8 -1");
  EXPECT_EQ(minus_one->int_val, -1);
  EXPECT_EQ(value_text(ir::const_int32(mm, 7)), "i32 7");
  // The smallest 64-bit value has no positive counterpart, so writing it as a minus sign and a
  // negated number would overflow.
  EXPECT_EQ(value_text(ir::const_int64(mm, INT64_MIN)), "i64 -9223372036854775808");

  EXPECT_EQ(value_text(ir::ConstNull(mm, ptr(i8()), "null")), "i8* null");
  EXPECT_EQ(value_text(ir::ConstZero(mm, named("m.P", {i32()}))), "%\"m.P\" zeroinitializer");
  EXPECT_EQ(value_text(ir::ConstFloat(mm, f64(), 0.25)), "double 2.500000e-01");

  ir::Value* x = ssa(i32(), "%x");
  EXPECT_EQ(x->isconst, 0u);
  EXPECT_EQ(value_text(x), "i32 %x");
  // A value without a name still prints, with "(None)" in place of the name.
  EXPECT_EQ(value_text(ssa(i32(), nullptr)), "i32 (None)");
  EXPECT_EQ(value_text(nullptr), "");
}

TEST_F(ValueTest, Accessors) {
  ir::Value* a = ssa(i32(), "%a");
  ir::Value* b = ssa(i32(), "%b");
  ir::IRType* wide = i64();
  ir::value_set_next(a, b);
  // Changing type and name is enough to change the printed form, since the text is put together at
  // each print: "i32 %a" becomes "i64 %c".
  ir::value_set_ty(a, wide);
  ir::value_set_name(a, "%c");
  ir::value_set_isconst(a, 1);
  EXPECT_EQ(ir::value_get_next(a), b);
  EXPECT_EQ(ir::value_get_ty(a), wide);
  EXPECT_EQ(value_text(a), "i64 %c");
  EXPECT_EQ(a->isconst, 1u);
  EXPECT_EQ(ir::value_get_ty(nullptr), nullptr);
  EXPECT_EQ(ir::value_get_next(nullptr), nullptr);
  ir::value_set_name(nullptr, "x");
}

}  // namespace
