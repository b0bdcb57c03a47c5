// Splitting combined IR into partitions: reading the module's top-level
// lines, sharing the definitions out, writing each partition.

#include "pipeline/ir_partition.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "ir/line.hpp"

namespace pipeline {

namespace {

// One definition (a function with its body, or an initialized global).
struct Definition {
  std::string_view text;          // every line of it, each with its line end
  std::string name;               // without '@' and quotes
  bool local = false;             // internal or private
  std::string declaration;        // how another partition declares it
  std::vector<std::string> uses;  // the symbols it names
};

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '$' || c == '.' ||
         c == '_' || c == '-';
}

// The symbol name at `text` (just after an '@'): a quoted name without its
// quotes, or a plain one; `end` is set past it. Empty when there is none.
std::string_view symbol_at(std::string_view text, size_t start, size_t& end) {
  if (start < text.size() && text[start] == '"') {
    size_t close = text.find('"', start + 1);
    end = close == std::string_view::npos ? text.size() : close + 1;
    return close == std::string_view::npos ? std::string_view() : text.substr(start + 1, close - start - 1);
  }
  end = start;
  while (end < text.size() && is_name_char(text[end])) end++;
  return text.substr(start, end - start);
}

// The symbols `text` names ('@' outside quoted text and comments).
std::vector<std::string> symbols_used(std::string_view text) {
  std::vector<std::string> uses;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '"') {
      size_t close = text.find('"', i + 1);
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else if (c == ';') {
      size_t line_end = text.find('\n', i);
      i = line_end == std::string_view::npos ? text.size() : line_end + 1;
    } else if (c == '@') {
      size_t end = i + 1;
      std::string_view name = symbol_at(text, i + 1, end);
      if (!name.empty()) uses.emplace_back(name);
      i = std::max(end, i + 1);
    } else {
      i++;
    }
  }
  return uses;
}

bool is_numbered(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The words of a definition's start that the split does not know.
bool has_unknown_linkage(std::string_view head) {
  for (std::string_view word : {"linkonce", "weak", "common", "appending", "available_externally", "extern_weak",
                                "comdat", "personality", "prefix", "prologue", "section", " gc ", "thread_local",
                                "addrspace", "ifunc", " alias "})
    if (head.find(word) != std::string_view::npos) return true;
  return false;
}

bool starts_local(std::string_view rest) { return ir::starts_with(rest, "internal ") || ir::starts_with(rest, "private "); }

// The name a top-level "@..." line assigns (without '@' and quotes).
std::string_view assigned_name(std::string_view line) {
  size_t end = 1;
  return symbol_at(line, 1, end);
}

// A function body line: indented, empty, or a label.
bool is_body_line(std::string_view line) {
  return line.empty() || ir::starts_with(line, "  ") || (line.back() == ':' && line.find(' ') == std::string_view::npos) ||
         (line[0] == '"' && line.back() == ':');
}

// The module's top-level lines, read.
struct Module {
  std::string shared;                             // in every partition
  std::map<std::string, std::string> declared;    // declarations by name
  std::map<std::string, std::string> stub_lines;  // commented-out external declarations by name
  std::vector<Definition> definitions;
};

// Reads a "define" line and its body from lines[i]; false for a form the
// split does not know.
bool read_function(const std::vector<std::string_view>& lines, size_t& i, std::string_view ir, Module& module) {
  std::string_view head = lines[i];
  std::string_view rest = head.substr(std::string_view("define ").size());
  if (has_unknown_linkage(head) || !ir::ends_with(head, " {")) return false;
  size_t at = head.find('@');
  if (at == std::string_view::npos) return false;
  size_t end = at + 1;
  std::string_view name = symbol_at(head, at + 1, end);
  if (name.empty() || is_numbered(name)) return false;
  size_t first = i;
  for (i++; i < lines.size() && lines[i] != "}"; i++)
    if (!is_body_line(lines[i])) return false;
  if (i == lines.size()) return false;
  const char* begin = lines[first].data();
  const char* stop = lines[i].data() + lines[i].size();
  size_t length = static_cast<size_t>(stop - begin) + (stop < ir.data() + ir.size() ? 1 : 0);
  Definition definition;
  definition.text = std::string_view(begin, length);
  definition.name = name;
  definition.local = starts_local(rest);
  definition.declaration = "declare " + std::string(rest.substr(0, rest.size() - 2));
  module.definitions.push_back(std::move(definition));
  return true;
}

// Reads a top-level "@..." line; false for a form the split does not know.
bool read_global(std::string_view line, std::string_view ir, Module& module) {
  std::string_view name = assigned_name(line);
  size_t equals = line.find(" = ");
  if (name.empty() || is_numbered(name) || equals == std::string_view::npos) return false;
  std::string_view rest = line.substr(equals + 3);
  if (ir::starts_with(rest, "external ")) {
    module.declared[std::string(name)] = line;
    return true;
  }
  if (has_unknown_linkage(line)) return false;
  Definition definition;
  const char* end = line.data() + line.size();
  definition.text = std::string_view(line.data(), line.size() + (end < ir.data() + ir.size() ? 1 : 0));
  definition.name = name;
  definition.local = starts_local(rest);
  module.definitions.push_back(std::move(definition));
  return true;
}

// Reads a "declare" line; false when it names no function.
bool read_declaration(std::string_view line, Module& module) {
  size_t at = line.find('@');
  if (at == std::string_view::npos) return false;
  size_t end = at + 1;
  std::string_view name = symbol_at(line, at + 1, end);
  if (name.empty()) return false;
  module.declared[std::string(name)] = line;
  return true;
}

std::optional<Module> read_module(std::string_view ir) {
  Module module;
  std::vector<std::string_view> lines = ir::split_lines(ir);
  for (size_t i = 0; i < lines.size(); i++) {
    std::string_view line = lines[i];
    if (line.empty()) continue;
    if (line[0] == ';') {
      // A stub's external declaration that a definition replaced.
      std::string restored = "@" + std::string(line.substr(1));
      if (restored.find(" = external global ") != std::string::npos)
        module.stub_lines[std::string(assigned_name(restored))] = restored;
      continue;
    }
    bool known = true;
    if (ir::starts_with(line, "target ") || ir::starts_with(line, "source_filename") ||
        ir::starts_with(line, "attributes #") || (line[0] == '%' && line.find(" = type ") != std::string_view::npos))
      module.shared.append(line).push_back('\n');
    else if (ir::starts_with(line, "declare "))
      known = read_declaration(line, module);
    else if (line[0] == '@')
      known = read_global(line, ir, module);
    else if (ir::starts_with(line, "define "))
      known = read_function(lines, i, ir, module);
    else
      known = false;
    if (!known) return std::nullopt;
  }
  for (Definition& definition : module.definitions) {
    definition.uses = symbols_used(definition.text);
    if (!definition.declaration.empty() || definition.local) continue;
    auto stub = module.stub_lines.find(definition.name);
    if (stub == module.stub_lines.end()) return std::nullopt;
    definition.declaration = stub->second;
  }
  return module;
}

// The partition of each definition: the locals and their users first,
// then the rest shared out by size, in order.
std::vector<int> share_out(const Module& module, int parts) {
  std::set<std::string> locals;
  for (const Definition& definition : module.definitions)
    if (definition.local) locals.insert(definition.name);
  std::vector<bool> anchored(module.definitions.size(), false);
  size_t total = 0, done = 0;
  for (size_t i = 0; i < module.definitions.size(); i++) {
    const Definition& definition = module.definitions[i];
    total += definition.text.size();
    anchored[i] = definition.local || std::any_of(definition.uses.begin(), definition.uses.end(),
                                                  [&](const std::string& use) { return locals.count(use) > 0; });
    if (anchored[i]) done += definition.text.size();
  }
  std::vector<int> partition(module.definitions.size(), 0);
  for (size_t i = 0; i < module.definitions.size(); i++) {
    if (anchored[i]) continue;
    partition[i] = static_cast<int>(std::min<size_t>(parts - 1, total ? done * parts / total : 0));
    done += module.definitions[i].text.size();
  }
  return partition;
}

}  // namespace

std::optional<std::vector<std::string>> partition_module_ir(std::string_view ir, int parts) {
  if (parts < 1) return std::nullopt;
  std::optional<Module> module = read_module(ir);
  if (!module) return std::nullopt;
  std::vector<int> partition = share_out(*module, parts);
  std::map<std::string, const Definition*> defined;
  for (const Definition& definition : module->definitions) defined[definition.name] = &definition;

  std::vector<std::string> texts;
  for (int p = 0; p < parts; p++) {
    std::set<std::string> own, used;
    std::string body;
    for (size_t i = 0; i < module->definitions.size(); i++) {
      if (partition[i] != p) continue;
      const Definition& definition = module->definitions[i];
      own.insert(definition.name);
      used.insert(definition.uses.begin(), definition.uses.end());
      body.append(definition.text);
      if (body.back() != '\n') body.push_back('\n');
    }
    std::string text = module->shared;
    for (const std::string& name : used) {
      if (own.count(name)) continue;
      if (auto found = defined.find(name); found != defined.end())
        text.append(found->second->declaration).push_back('\n');
      else if (auto declared = module->declared.find(name); declared != module->declared.end())
        text.append(declared->second).push_back('\n');
    }
    text.append(body);
    texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace pipeline
