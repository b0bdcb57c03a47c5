// Splitting combined IR by its text: each partition declares what it uses of
// the others (functions by signature, globals by their stub's declaration),
// locals stay with their users in the first partition, and forms the split
// does not know give nothing (the build then uses llvm-split).

#include <gtest/gtest.h>

#include <string>

#include "harness/temp_dir.hpp"
#include "ir/line.hpp"
#include "pipeline/cache_file.hpp"
#include "pipeline/ir_partition.hpp"

namespace {

// A combined IR as the combiner leaves it: the stub's declarations of the
// module's own globals commented out, a class with an internal table.
const char* const kModule =
    "; ModuleID = 'main'\n"
    "target triple = \"x86_64-pc-linux-gnu\"\n"
    "\n"
    "%\"Shape\" = type {i8*, i32}\n"
    ";counter = external global i32\n"
    ";.str.0 = external global [3 x i8]\n"
    ";\"Shape.vtable\" = external global [1 x i8*]\n"
    "declare i32 @printf(i8* %fmt, ...)\n"
    "@counter = global i32 0\n"
    "@.str.0 = unnamed_addr constant [3 x i8] c\"@x\\00\"\n"
    "@\"Shape.vtable\" = internal constant [1 x i8*] [i8* bitcast (i32 (%\"Shape\"*)* @\"Shape.area\" to i8*)]\n"
    "\n"
    "define i32 @\"Shape.area\"(%\"Shape\"* %self) {\n"
    "entry:\n"
    "  ret i32 1\n"
    "}\n"
    "\n"
    "define void @\"Shape.init\"(%\"Shape\"* %self) {\n"
    "entry:\n"
    "  %0 = getelementptr %\"Shape\", %\"Shape\"* %self, i32 0, i32 0\n"
    "  store i8* bitcast ([1 x i8*]* @\"Shape.vtable\" to i8*), i8** %0\n"
    "  ret void\n"
    "}\n"
    "\n"
    "define i32 @bump(i32 %x) {\n"
    "entry:\n"
    "  %0 = load i32, i32* @counter\n"
    "  %1 = add i32 %0, %x\n"
    "  store i32 %1, i32* @counter\n"
    "  ret i32 %1\n"
    "}\n"
    "\n"
    "define i32 @main() {\n"
    "entry:\n"
    "  %0 = call i32 @bump(i32 2)\n"
    "  %1 = call i32 (i8*, ...) @printf(i8* getelementptr ([3 x i8], [3 x i8]* @.str.0, i32 0, i32 0))\n"
    "  ret i32 %0\n"
    "}\n";

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The partitions of `text`; nothing when the split gives none.
std::optional<std::vector<std::string>> partition(const std::string& text, int parts) {
  std::vector<std::string> texts(parts);
  pipeline::LineSource lines = [&](const std::function<void(std::string_view)>& visit) {
    ir::for_each_line(text, visit);
    return true;
  };
  pipeline::PartitionOutcome outcome =
      pipeline::partition_module_ir(lines, text.size(), parts, [&](int part, std::string_view piece) {
        texts[part].append(piece);
        return true;
      });
  if (outcome != pipeline::PartitionOutcome::kWritten) return std::nullopt;
  return texts;
}

TEST(IrPartition, EachPartitionDeclaresWhatItUsesOfTheOthers) {
  std::optional<std::vector<std::string>> parts = partition(kModule, 3);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 3u);
  const std::string& first = (*parts)[0];
  const std::string& last = parts->back();
  for (const std::string& part : *parts) {
    EXPECT_TRUE(holds(part, "target triple = \"x86_64-pc-linux-gnu\"\n")) << part;
    EXPECT_TRUE(holds(part, "%\"Shape\" = type {i8*, i32}\n")) << part;
  }
  // The internal table stays with its user, the constructor that stores
  // it; the method it names may lie elsewhere and is declared.
  EXPECT_TRUE(holds(first, "@\"Shape.vtable\" = internal constant"));
  EXPECT_TRUE(holds(first, "define void @\"Shape.init\""));
  EXPECT_TRUE(holds(first, "define i32 @\"Shape.area\"") ||
              holds(first, "declare i32 @\"Shape.area\"(%\"Shape\"* %self)\n"))
      << first;
  // main calls bump and printf and reads the string constant: declared by
  // signature, as declared, and by the stub's line. An '@' inside the
  // string names nothing.
  ASSERT_TRUE(holds(last, "define i32 @main()")) << last;
  EXPECT_TRUE(holds(last, "declare i32 (i8*, ...) @printf") || holds(last, "declare i32 @printf(i8* %fmt, ...)\n"));
  EXPECT_TRUE(holds(last, "@.str.0 = external global [3 x i8]\n")) << last;
  EXPECT_FALSE(holds(last, "@x")) << last;
  // Every definition lands in exactly one partition.
  for (const char* define : {"define i32 @bump", "define i32 @main", "@counter = global"}) {
    int count = 0;
    for (const std::string& part : *parts) count += holds(part, define) ? 1 : 0;
    EXPECT_EQ(count, 1) << define;
  }
}

TEST(IrPartition, OneModuleOrFormsItDoesNotKnowGiveNoSplitOrNone) {
  std::optional<std::vector<std::string>> whole = partition(kModule, 1);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), 1u);
  const std::string base = "target triple = \"x86_64-pc-linux-gnu\"\n";
  const char* const unknown[] = {
      "!0 = !{i32 1}\n",
      "$c = comdat any\n",
      "module asm \"nop\"\n",
      "@a = alias i32, i32* @b\n",
      "@g = weak global i32 0\n",
      "@0 = global i32 0\n",
      "@nostub = global i32 0\n",
      "define linkonce_odr void @f() {\nentry:\n  ret void\n}\n",
      "define void @f() {\nentry:\n  ret void\n",
      "define void @f() {\nnot a body line\n}\n",
  };
  for (const char* form : unknown) EXPECT_FALSE(partition(base + form, 2)) << form;
}

TEST(IrPartition, AModuleOfManyPiecesIsSplitFromItsFileWithEveryDefinitionOnceAndInOrder) {
  // Megabytes of IR: the file is read in several pieces (lines cut across
  // them) and each partition is written in many; their definitions, in
  // partition order, are the module's definitions exactly, and each
  // partition declares what it calls of the one before.
  harness::TempDir dir;
  const std::string triple = "target triple = \"x86_64-pc-linux-gnu\"\n";
  const std::string head = triple + "\ndeclare i32 @printf(i8* %fmt, ...)\n\n";
  std::string definitions;
  for (int i = 0; i < 12000; i++) {
    std::string callee = i ? "@f" + std::to_string(i - 1) : "@printf";
    definitions += "define i32 @f" + std::to_string(i) + "(i32 %x) {\nentry:\n  %0 = call i32 " + callee +
                   "(i32 %x)  ; " + std::string(i % 300, '.') + "\n  ret i32 %0\n}\n";
  }
  dir.write("m.ll", head + definitions);
  std::vector<std::string> parts(4);
  ASSERT_EQ(pipeline::partition_module_ir(pipeline::cache_file_lines(dir.path("m.ll")), head.size() + definitions.size(),
                                          4, [&](int part, std::string_view piece) {
                                            parts[part].append(piece);
                                            return true;
                                          }),
            pipeline::PartitionOutcome::kWritten);
  std::string joined;
  for (int p = 0; p < 4; p++) {
    const std::string& part = parts[p];
    size_t body = part.find("define ");
    ASSERT_NE(body, std::string::npos) << p;
    EXPECT_EQ(part.substr(0, triple.size()), triple) << p;
    joined += part.substr(body);
    if (p > 0) {
      int first = std::stoi(part.substr(body + std::string_view("define i32 @f").size()));
      EXPECT_TRUE(holds(part.substr(0, body), "declare i32 @f" + std::to_string(first - 1) + "(i32 %x)\n")) << p;
    }
  }
  EXPECT_EQ(joined, definitions);
}

}  // namespace
