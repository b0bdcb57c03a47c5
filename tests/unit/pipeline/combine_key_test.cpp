// Combine keys: a module's ".ll" is kept only while every file its combine
// read, the module map and the ".ll" itself are as they were when the key
// was written, and none of them was modified in the key's clock tick.

#include "pipeline/combine_key.hpp"

#include <filesystem>
#include <functional>

#include "scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kOwn = "00000000000000aa", kOther = "00000000000000bb", kUnseen = "00000000000000cc";

class CombineKey : public build_test::SlicedScratchDir<0> {
public:
  void SetUp() override {
    SlicedScratchDir::SetUp();
    write_module_and_key();
  }

  // The module's files, another module's stub, and the key of a combine
  // that considered the other module: all that the directory then holds.
  void write_module_and_key() {
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* suffix : {"stub.ll", "text.ll", "deps.txt", "ll"}) write_old(kOwn, suffix, "own");
    write_old(kOther, "stub.ll", "other");
    map = {{kOther, "other"}, {kOwn, "own"}};
    ASSERT_TRUE(pipeline::write_combine_key(root, kOwn, map, {kOther}));
  }

  // A cache file written well before the key: its stamp alone vouches for it.
  void write_old(const std::string& identity, const char* suffix, const std::string& text) {
    std::string name = identity + "." + suffix;
    write(name, text);
    fs::last_write_time(path(name), fs::file_time_type::clock::now() - std::chrono::seconds(10));
  }

  pipeline::ModuleMap map;
};

TEST_F(CombineKey, KeepsTheLlWhileNothingItWasCombinedFromChanged) {
  std::optional<std::vector<std::string>> kept = pipeline::kept_combine(root, kOwn, map);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, std::vector<std::string>{kOther});
}

TEST_F(CombineKey, AnyChangeToItsInputsCombinesAgain) {
  const std::pair<const char*, std::function<void(CombineKey&)>> changes[] = {
      {"the other module's stub", [](CombineKey& t) { t.write_old(kOther, "stub.ll", "other, again"); }},
      {"a text the other module did not have", [](CombineKey& t) { t.write_old(kOther, "text.ll", "text"); }},
      {"the module's own text", [](CombineKey& t) { t.write_old(kOwn, "text.ll", "own, again"); }},
      {"its import list removed", [](CombineKey& t) { fs::remove(t.path(kOwn + ".deps.txt")); }},
      {"the .ll edited", [](CombineKey& t) { t.write_old(kOwn, "ll", "edited"); }},
      {"the .ll removed", [](CombineKey& t) { fs::remove(t.path(kOwn + ".ll")); }},
      {"another module in the map", [](CombineKey& t) { t.map.push_back({kUnseen, "unseen"}); }},
      {"an input as new as the key", [](CombineKey& t) {
         t.write(kOther + ".stub.ll", "other");
         fs::last_write_time(t.path(kOther + ".stub.ll"), fs::last_write_time(t.path(kOwn + ".combinekey")));
       }},
      {"a key of another shape", [](CombineKey& t) { t.write(kOwn + ".combinekey", "considered\n"); }},
  };
  for (const auto& [what, change] : changes) {
    write_module_and_key();
    change(*this);
    EXPECT_FALSE(pipeline::kept_combine(root, kOwn, map)) << what;
  }
}

TEST_F(CombineKey, WithoutACombinedIrThereIsNoKey) {
  fs::remove(path(kOwn + ".ll"));
  fs::remove(path(kOwn + ".combinekey"));
  EXPECT_TRUE(pipeline::write_combine_key(root, kOwn, map, {kOther}));
  EXPECT_FALSE(exists(kOwn + ".combinekey"));
}

}  // namespace
