// Joining a module's stub and text with the stubs of the modules it reaches.

#include "pipeline/combined_ir.hpp"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "pipeline/cache_file.hpp"
#include "pipeline/cache_paths.hpp"
#include "pipeline/identity.hpp"
#include "pipeline/import_list.hpp"
#include "pipeline/reachable.hpp"
#include "ir/line.hpp"
#include "support/dir.hpp"
#include "support/file.hpp"
#include "support/text.hpp"

namespace pipeline {

namespace {

constexpr std::string_view kExternalConstant = "= external unnamed_addr constant";

std::optional<std::string> read_module_file(const std::string& temp_dir, const std::string& identity,
                                            std::string_view suffix) {
  std::optional<std::string> text = read_cache_file(build_sliced_path(temp_dir, identity, suffix));
  if (text && text->empty()) return std::nullopt;
  return text;
}

// The module's own constants declared "external unnamed_addr constant" are
// its to define: the word "external" is blanked out.
void define_own_external_constants(std::string& stub) {
  for (size_t at = stub.find(kExternalConstant); at != std::string::npos; at = stub.find(kExternalConstant, at + 10))
    stub.replace(at + 2, 8, 8, ' ');
}

// Another module's "external unnamed_addr constant" globals are not
// declared again here.
void comment_out_foreign_external_constants(std::string& stub) {
  size_t line_start = 0;
  while (line_start < stub.size()) {
    size_t line_end = stub.find('\n', line_start);
    if (line_end == std::string::npos) line_end = stub.size();
    std::string_view line = std::string_view(stub).substr(line_start, line_end - line_start);
    if (ir::is_global_line(line) && line.find(kExternalConstant) != std::string_view::npos) stub[line_start] = ';';
    line_start = line_end + 1;
  }
}

// What the combine needs of another module's text: the first line of each
// definition (its signature), and whether the line lies outside the body of
// the definition before it (the declarations are made from those alone).
struct Definitions {
  std::string lines;
  std::vector<bool> outside_body;
};

// The definitions of a module's text, read line by line (the bodies are not
// kept); nothing when the text is missing, empty or unreadable.
std::optional<Definitions> read_definitions(const std::string& path) {
  Definitions definitions;
  bool any = false, in_body = false;
  bool read = for_each_cache_file_line(path, [&](std::string_view line, uint64_t) {
    any = true;
    bool define = ir::is_define_line(line);
    if (define) {
      definitions.lines.append(line).push_back('\n');
      definitions.outside_body.push_back(!in_body);
    }
    in_body = in_body ? line != "}" : define;
  });
  if (!read || !any) return std::nullopt;
  return definitions;
}

// Another module's stub and definitions, each read once per combined IR.
struct OtherModule {
  std::optional<std::string> stub;
  std::optional<Definitions> text;
};

class ModuleFiles {
public:
  explicit ModuleFiles(const std::string& temp_dir) : temp_dir_(temp_dir) {}

  const OtherModule& of(const std::string& identity) {
    auto found = read_.find(identity);
    if (found == read_.end())
      found = read_.emplace(identity, OtherModule{read_module_file(temp_dir_, identity, "stub.ll"),
                                                  read_definitions(build_sliced_path(temp_dir_, identity, "text.ll"))})
                  .first;
    return found->second;
  }

private:
  const std::string& temp_dir_;
  std::map<std::string, OtherModule> read_;
};

// The other modules whose stubs take part in the combined IR of `identity`:
// every module its import list names (`modules` gives the identities) and
// every module whose identity its stub or text names, then every module
// that the stub or the definitions' signatures of one of those name, and so
// on. Every symbol and type of a module carries its identity, so that is
// all the IR can refer to; what an imported module imports in turn stays
// out unless a declaration names it. An edit to a module outside that set
// leaves this IR, and its object, as they were.
std::set<std::string> participants(const std::string& temp_dir, const std::string& identity, const std::string& own_stub,
                                   const std::string& own_text_path, const ModuleMap& modules, ModuleFiles& files,
                                   std::set<std::string>* considered) {
  std::set<std::string> taking_part;
  std::vector<std::string> pending;
  auto consider = [&](const std::string& other) {
    if (other == identity || taking_part.count(other)) return;
    if (considered) considered->insert(other);
    if (!files.of(other).stub) return;
    taking_part.insert(other);
    pending.push_back(other);
  };
  if (std::optional<std::vector<std::string>> imports = read_import_list(temp_dir, identity))
    for (const std::string& name : *imports)
      if (const std::string* imported = is_dialect_module(name) ? nullptr : find_identity_by_module_name(modules, name))
        consider(*imported);
  for (const std::string& named : named_identities(own_stub)) consider(named);
  if (!own_text_path.empty()) {
    std::set<std::string> named_by_text;
    cache_file_lines(own_text_path)([&](std::string_view line) { add_named_identities(line, named_by_text); });
    for (const std::string& named : named_by_text) consider(named);
  }
  while (!pending.empty()) {
    const OtherModule& other = files.of(pending.back());
    pending.pop_back();
    for (const std::string& named : named_identities(*other.stub)) consider(named);
    if (other.text)
      for (const std::string& named : named_identities(other.text->lines)) consider(named);
  }
  return taking_part;
}

// The Part's rule, without a list of the build's modules: every include the
// module reaches through its imports and every other stub of the temp
// directory.
std::set<std::string> every_other_stub(const std::string& temp_dir, const std::string& identity,
                                       const ModuleMap& includes, const std::optional<std::vector<std::string>>& imports) {
  std::map<std::string, std::string> reached;
  if (imports) reached = reached_modules(temp_dir, *imports, includes);
  std::set<std::string> taking_part;
  for (const std::string& other : _collect_stub_identities(temp_dir, slice_level())) {
    if (other == identity) continue;
    if (const std::string* module_name = find_module_name_by_identity(includes, other)) {
      auto found = reached.find(*module_name);
      if (found == reached.end() || found->second != other) continue;
    }
    taking_part.insert(other);
  }
  return taking_part;
}

// Ends the run when an include the module imports has no stub: its symbols
// would be missing from the combined IR. With a probe, it only says so.
bool require_imported_stubs(const std::string& temp_dir, const std::vector<std::string>& imports,
                            const ModuleMap& map, CombineProbe* probe) {
  for (const std::string& module_name : imports) {
    const std::string* identity = find_identity_by_module_name(map, module_name);
    if (!identity) continue;
    std::string stub_path = build_sliced_path(temp_dir, *identity, "stub.ll");
    if (!support::File(stub_path.c_str(), support::kFileRead).closed) continue;
    if (probe) {
      probe->would_end_run = true;
      return false;
    }
    support::print("[FATAL][BuildCombinedIR] 依赖模块 '%s' (sha1=%s) 的 stub 文件不存在: %s，立即终止编译\n",
                   module_name.c_str(), identity->c_str(), stub_path.c_str());
    std::fflush(stdout);
    std::exit(1);
  }
  return true;
}

// Appends the lines of a stub or text after its header, each that `keep`
// answers true for; each other line is left out. `for_each` gives the lines.
template <class ForEachLine, class Keep>
void append_body_lines(ForEachLine for_each, CombinedText& out, Keep keep) {
  bool in_header = true;
  for_each([&](std::string_view line) {
    in_header = in_header && ir::is_header_line(line);
    if (!in_header && keep(line))
      out.append_line(line);
    else
      out.leave_out_line();
  });
}

auto lines_of(std::string_view text) {
  return [text](const auto& visit) { ir::for_each_line(text, visit); };
}

// A declaration of a function already declared or defined: dropped.
bool is_known_declaration(std::string_view line, const CombinedText& out) {
  std::string_view key = ir::function_key(line);
  return !key.empty() && out.is_func_declared_or_defined(key);
}

// The module's own text: its definitions and globals replace the
// declarations of them already in the output.
void append_own_text(const std::string& path, CombinedText& out) {
  out.stream_from_here();
  append_body_lines(cache_file_lines(path), out, [&out](std::string_view line) {
    if (ir::is_declare_line(line)) return !is_known_declaration(line, out);
    if (ir::is_define_line(line)) {
      std::string_view key = ir::function_key(line);
      if (!key.empty()) out.comment_out_declare(key);
      return true;
    }
    if (ir::is_global_line(line)) {
      out.comment_out_global(ir::assignment_key(line));
      return true;
    }
    if (ir::is_type_line(line)) return !out.has_assignment(ir::assignment_key(line));
    return true;
  });
}

}  // namespace

std::vector<std::string> _collect_stub_identities(const std::string& dir, int depth) {
  std::vector<std::string> identities;
  if (depth > 0) {
    for (const support::DirEntry& entry : support::list_dir(dir))
      if (entry.kind == support::EntryKind::kDirectory) {
        std::vector<std::string> below = _collect_stub_identities(dir + "/" + entry.name, depth - 1);
        identities.insert(identities.end(), below.begin(), below.end());
      }
    return identities;
  }
  for (const support::DirEntry& entry : support::list_matching(dir, "*.stub.ll")) {
    std::string_view name = entry.name;
    if (entry.kind == support::EntryKind::kFile && name.size() == kIdentityLength + 8 &&
        is_identity(name.substr(0, kIdentityLength)))
      identities.emplace_back(name.substr(0, kIdentityLength));
  }
  return identities;
}

namespace {

void append_other_stub(std::string stub, CombinedText& out) {
  comment_out_foreign_external_constants(stub);
  append_body_lines(lines_of(stub), out, [&out](std::string_view line) {
    if (ir::is_declare_line(line)) return !is_known_declaration(line, out);
    if (ir::is_global_line(line)) return !out.has_assignment(ir::assignment_key(line));
    if (ir::is_type_line(line) && ir::is_full_type_definition(line)) {
      std::string_view name = ir::type_name_part(line);
      out.comment_out_opaque_type(name);
      return !out.has_full_type_definition(name);
    }
    if (ir::is_type_line(line)) return !out.has_assignment(ir::assignment_key(line));
    return true;
  });
}

void append_text_declares(const Definitions& definitions, CombinedText& out) {
  size_t number = 0;
  ir::for_each_line(definitions.lines, [&](std::string_view line) {
    if (!definitions.outside_body[number++]) return;
    std::string_view key = ir::function_key(line);
    if (key.empty() || out.is_func_declared_or_defined(key)) return;
    std::string_view signature = line.substr(std::string_view("define ").size());
    if (ir::ends_with(signature, " {")) signature.remove_suffix(2);
    out.append_line(std::string("declare ").append(signature));
  });
}

}  // namespace

void load_and_append_stub(const std::string& temp_dir, const std::string& identity, CombinedText& out) {
  if (std::optional<std::string> stub = read_module_file(temp_dir, identity, "stub.ll"))
    append_other_stub(std::move(*stub), out);
}

void load_and_append_text_declares(const std::string& temp_dir, const std::string& identity, CombinedText& out) {
  if (std::optional<Definitions> definitions = read_definitions(build_sliced_path(temp_dir, identity, "text.ll")))
    append_text_declares(*definitions, out);
}

bool CombinedIR::write_to(const PieceSink& put) const {
  if (own_text_path.empty()) return text.write_to([](const auto&) { return true; }, put);
  return text.write_to(cache_file_lines(own_text_path), put);
}

std::optional<CombinedIR> BuildCombinedIR(const std::string& temp_dir, const std::string& identity,
                                          const ModuleMap* build_modules, CombineProbe* probe) {
  std::optional<std::string> own_stub = read_module_file(temp_dir, identity, "stub.ll");
  if (!own_stub) return std::nullopt;
  CombinedIR combined;
  // The own text is read line by line, as often as needed, and never held.
  std::string own_text_path = build_sliced_path(temp_dir, identity, "text.ll");
  if (support::is_file(own_text_path.c_str()) && support::File(own_text_path.c_str(), support::kFileRead).size() > 0)
    combined.own_text_path = own_text_path;
  define_own_external_constants(*own_stub);
  CombinedText& out = combined.text;
  ir::for_each_line(*own_stub, [&](std::string_view line) { out.append_line(line); });

  ModuleMap map = build_includes_identity_map(temp_dir);
  std::optional<std::vector<std::string>> imports = read_import_list(temp_dir, identity);

  ModuleFiles files(temp_dir);
  std::set<std::string> taking_part;
  if (build_modules) {
    ModuleMap modules = map;
    modules.insert(modules.end(), build_modules->begin(), build_modules->end());
    taking_part = participants(temp_dir, identity, *own_stub, combined.own_text_path, modules, files,
                               probe ? &probe->considered : nullptr);
  } else {
    taking_part = every_other_stub(temp_dir, identity, map, imports);
  }
  for (const std::string& other : taking_part) {
    const OtherModule& module = files.of(other);
    if (module.stub) append_other_stub(*module.stub, out);
    if (module.text) append_text_declares(*module.text, out);
  }
  if (imports && !map.empty() && !require_imported_stubs(temp_dir, *imports, map, probe)) return std::nullopt;

  if (!combined.own_text_path.empty()) append_own_text(combined.own_text_path, out);
  return combined;
}

}  // namespace pipeline
