#pragma once
// Shared pieces of the IR unit tests: a fixture over the global arena with
// short type constructors, and comparison with stored module texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "harness/expected.hpp"
#include "ir/builder.hpp"
#include "ir/module.hpp"
#include "ir/type.hpp"
#include "support/mem.hpp"
#include "support/text.hpp"

namespace ir_test {

class IrTest : public ::testing::Test {
public:
  void SetUp() override {
    support::InitLib();
    mm = support::_mbuddy;
  }

  // A type list in the given order.
  ir::ParamNode* list(std::initializer_list<ir::IRType*> types) {
    ir::ParamNode* head = nullptr;
    ir::ParamNode* tail = nullptr;
    for (ir::IRType* ty : types) {
      tail = ir::param_list_append(head, tail, ir::new_param_node(mm, ty));
      if (!head) head = tail;
    }
    return head;
  }
  ir::IRType* i1() { return ir::Int1(mm); }
  ir::IRType* i8() { return ir::Int8(mm); }
  ir::IRType* i32() { return ir::Int32(mm); }
  ir::IRType* i64() { return ir::Int64(mm); }
  ir::IRType* f64() { return ir::Double(mm); }
  ir::IRType* ptr(ir::IRType* pointee) { return ir::Ptr(mm, pointee); }
  ir::IRType* named(const char* name, std::initializer_list<ir::IRType*> members) {
    return ir::Struct(mm, members.size() ? list(members) : nullptr, members.size(), name);
  }
  ir::Value* ssa(ir::IRType* ty, const char* name) { return ir::SSAValue(mm, ty, name); }

  static std::string type_text(const ir::IRType* ty) { return ir::type_string(ty); }
  static std::string module_text(ir::LLVMModule* module, int32_t mode) {
    support::Text out;
    ir::LLVMModulePrint(out, module, support::_mbuddy, mode);
    return out.str();
  }
  static std::string function_text(const ir::Function* function) {
    support::Text out;
    ir::FunctionPrint(out, function);
    return out.str();
  }

  support::MemManager* mm = nullptr;
};

// Compares `actual` with tests/golden/ir/<name> by the file tests' rule
// (KESTAVO_UPDATE_GOLDEN=1 rewrites the file instead).
inline void expect_golden(const std::string& name, const std::string& actual) {
  std::filesystem::path file = std::filesystem::path(KESTAVO_SOURCE_DIR) / "tests" / "golden" / "ir" / name;
  std::string problem = harness::settle(harness::whole_file(file, actual));
  if (!problem.empty()) ADD_FAILURE() << problem;
}

}  // namespace ir_test
