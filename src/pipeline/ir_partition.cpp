// Splitting combined IR into partitions: reading the module's top-level
// lines, sharing the definitions out, writing each partition.

#include "pipeline/ir_partition.hpp"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ir/line.hpp"

namespace pipeline {

namespace {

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

// Calls `visit` with each symbol `text` names ('@' outside quoted text and
// comments). A line is enough to read: neither a quoted text nor a comment
// goes past its line's end.
template <typename Visit>
void for_each_symbol_used(std::string_view text, Visit&& visit) {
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
      if (!name.empty()) visit(name);
      i = std::max(end, i + 1);
    } else {
      i++;
    }
  }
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

// Texts kept one after another in large blocks, each named by where it
// lies: thousands of short lines without a heap block of their own each.
// A text never moves once kept.
class TextStore {
public:
  struct Ref {
    uint64_t block = 0;
    uint64_t offset = 0;
    uint64_t size = 0;
  };
  // Keeps `first` followed by `rest` as one text.
  Ref add(std::string_view first, std::string_view rest = {}) {
    uint64_t size = first.size() + rest.size();
    if (blocks_.empty() || used_ + size > block_size_) {
      block_size_ = std::max<uint64_t>(kBlockBytes, size);
      blocks_.push_back(std::make_unique<char[]>(block_size_));
      used_ = 0;
    }
    Ref ref{blocks_.size() - 1, used_, size};
    char* at = blocks_.back().get() + used_;
    std::copy(first.begin(), first.end(), at);
    std::copy(rest.begin(), rest.end(), at + first.size());
    used_ += size;
    return ref;
  }
  std::string_view at(Ref ref) const { return std::string_view(blocks_[ref.block].get() + ref.offset, ref.size); }

private:
  static constexpr uint64_t kBlockBytes = 1 << 18;
  std::vector<std::unique_ptr<char[]>> blocks_;
  uint64_t block_size_ = 0;
  uint64_t used_ = 0;
};

// Every symbol the module names, numbered in the order first seen: the
// definitions name what they use by number.
class Symbols {
public:
  uint32_t number_of(std::string_view name) {
    auto found = numbers_.find(name);
    if (found != numbers_.end()) return found->second;
    std::string_view kept = names_.at(names_.add(name));
    refs_.push_back(kept);
    return numbers_.emplace(kept, static_cast<uint32_t>(refs_.size() - 1)).first->second;
  }
  std::string_view name(uint32_t number) const { return refs_[number]; }
  size_t size() const { return refs_.size(); }

private:
  TextStore names_;
  std::unordered_map<std::string_view, uint32_t> numbers_;
  std::deque<std::string_view> refs_;
};

// One definition (a function with its body, or an initialized global).
struct Definition {
  uint32_t name = 0;
  bool local = false;                // internal or private
  bool function = false;             // a function's declaration is its signature
  TextStore::Ref declaration;        // a function's declaration
  uint64_t uses_begin = 0;           // the symbols it names, in Module::uses
  uint64_t uses_count = 0;
  uint64_t first_line = 0;           // its lines, by number
  uint64_t last_line = 0;
  uint64_t bytes = 0;                // its text, with its line ends
};

// The module's top-level lines, read.
struct Module {
  Symbols symbols;
  TextStore texts;
  std::string shared;                                       // in every partition
  std::unordered_map<uint32_t, TextStore::Ref> declared;    // declarations by symbol
  std::unordered_map<uint32_t, TextStore::Ref> stub_lines;  // commented-out external declarations by symbol
  std::deque<Definition> definitions;
  std::vector<uint32_t> uses;
  uint64_t lines = 0;

  const uint32_t* uses_of(const Definition& definition) const { return uses.data() + definition.uses_begin; }
  // How another partition declares `definition` (empty for a local global,
  // which no other partition uses).
  std::string_view declaration_of(const Definition& definition) const {
    if (definition.function) return texts.at(definition.declaration);
    if (definition.local) return {};
    return texts.at(stub_lines.at(definition.name));
  }
};

// Reads the module line by line: the definitions' bodies are looked at
// (for the symbols they use) but not kept.
class ModuleReader {
public:
  explicit ModuleReader(uint64_t bytes) : bytes_(bytes) {}

  void read(std::string_view line) {
    uint64_t end = std::min(offset_ + line.size() + 1, bytes_);
    uint64_t number = module_.lines++;
    if (known_) {
      if (in_function_)
        read_body_line(line, number, end - offset_);
      else
        known_ = read_top_level(line, number, end - offset_);
    }
    offset_ = end;
  }

  // The module; nothing for a form the split does not know.
  std::optional<Module> finish() {
    if (!known_ || in_function_) return std::nullopt;
    for (const Definition& definition : module_.definitions)
      if (!definition.function && !definition.local && !module_.stub_lines.count(definition.name)) return std::nullopt;
    return std::move(module_);
  }

private:
  bool read_top_level(std::string_view line, uint64_t number, uint64_t bytes) {
    if (line.empty()) return true;
    if (line[0] == ';') {
      // A stub's external declaration that a definition replaced.
      std::string restored = "@" + std::string(line.substr(1));
      if (restored.find(" = external global ") != std::string::npos)
        module_.stub_lines[module_.symbols.number_of(assigned_name(restored))] = module_.texts.add(restored);
      return true;
    }
    if (ir::starts_with(line, "target ") || ir::starts_with(line, "source_filename") ||
        ir::starts_with(line, "attributes #") || (line[0] == '%' && line.find(" = type ") != std::string_view::npos)) {
      module_.shared.append(line).push_back('\n');
      return true;
    }
    if (ir::starts_with(line, "declare ")) return read_declaration(line);
    if (line[0] == '@') return read_global(line, number, bytes);
    if (ir::starts_with(line, "define ")) return read_function_head(line, number, bytes);
    return false;
  }

  // Reads a "declare" line; false when it names no function.
  bool read_declaration(std::string_view line) {
    size_t at = line.find('@');
    if (at == std::string_view::npos) return false;
    size_t end = at + 1;
    std::string_view name = symbol_at(line, at + 1, end);
    if (name.empty()) return false;
    module_.declared[module_.symbols.number_of(name)] = module_.texts.add(line);
    return true;
  }

  // Reads a top-level "@..." line; false for a form the split does not know.
  bool read_global(std::string_view line, uint64_t number, uint64_t bytes) {
    std::string_view name = assigned_name(line);
    size_t equals = line.find(" = ");
    if (name.empty() || is_numbered(name) || equals == std::string_view::npos) return false;
    std::string_view rest = line.substr(equals + 3);
    if (ir::starts_with(rest, "external ")) {
      module_.declared[module_.symbols.number_of(name)] = module_.texts.add(line);
      return true;
    }
    if (has_unknown_linkage(line)) return false;
    Definition definition = start_definition(name, rest, number, bytes);
    start_uses(definition);
    note_uses(line);
    end_uses(definition);
    module_.definitions.push_back(definition);
    return true;
  }

  // Reads a "define" line, the body following; false for a form the split
  // does not know.
  bool read_function_head(std::string_view head, uint64_t number, uint64_t bytes) {
    std::string_view rest = head.substr(std::string_view("define ").size());
    if (has_unknown_linkage(head) || !ir::ends_with(head, " {")) return false;
    size_t at = head.find('@');
    if (at == std::string_view::npos) return false;
    size_t end = at + 1;
    std::string_view name = symbol_at(head, at + 1, end);
    if (name.empty() || is_numbered(name)) return false;
    function_ = start_definition(name, rest, number, bytes);
    function_.function = true;
    function_.declaration = module_.texts.add("declare ", rest.substr(0, rest.size() - 2));
    start_uses(function_);
    note_uses(head);
    in_function_ = true;
    return true;
  }

  void read_body_line(std::string_view line, uint64_t number, uint64_t bytes) {
    function_.last_line = number;
    function_.bytes += bytes;
    note_uses(line);
    if (line != "}") {
      known_ = is_body_line(line);
      return;
    }
    end_uses(function_);
    module_.definitions.push_back(function_);
    in_function_ = false;
  }

  Definition start_definition(std::string_view name, std::string_view rest, uint64_t number, uint64_t bytes) {
    Definition definition;
    definition.name = module_.symbols.number_of(name);
    definition.local = starts_local(rest);
    definition.first_line = definition.last_line = number;
    definition.bytes = bytes;
    return definition;
  }

  // The symbols a definition names are noted line by line from its start,
  // and kept each once as its uses at its end.
  void start_uses(Definition& definition) { definition.uses_begin = module_.uses.size(); }
  void note_uses(std::string_view text) {
    for_each_symbol_used(text, [&](std::string_view name) { module_.uses.push_back(module_.symbols.number_of(name)); });
  }
  void end_uses(Definition& definition) {
    std::vector<uint32_t>& uses = module_.uses;
    auto first = uses.begin() + static_cast<ptrdiff_t>(definition.uses_begin);
    std::sort(first, uses.end());
    uses.erase(std::unique(first, uses.end()), uses.end());
    definition.uses_count = uses.size() - definition.uses_begin;
  }

  Module module_;
  uint64_t bytes_;
  uint64_t offset_ = 0;
  bool known_ = true;
  bool in_function_ = false;
  Definition function_;  // the function being read
};

// The partition of each definition: the locals and their users first,
// then the rest shared out by size, in order.
std::vector<int> share_out(const Module& module, int parts) {
  std::vector<bool> local(module.symbols.size(), false);
  for (const Definition& definition : module.definitions)
    if (definition.local) local[definition.name] = true;
  std::vector<bool> anchored(module.definitions.size(), false);
  uint64_t total = 0, done = 0;
  for (size_t i = 0; i < module.definitions.size(); i++) {
    const Definition& definition = module.definitions[i];
    total += definition.bytes;
    const uint32_t* uses = module.uses_of(definition);
    anchored[i] = definition.local ||
                  std::any_of(uses, uses + definition.uses_count, [&](uint32_t use) { return local[use]; });
    if (anchored[i]) done += definition.bytes;
  }
  std::vector<int> partition(module.definitions.size(), 0);
  for (size_t i = 0; i < module.definitions.size(); i++) {
    if (anchored[i]) continue;
    partition[i] = static_cast<int>(std::min<uint64_t>(parts - 1, total ? done * parts / total : 0));
    done += module.definitions[i].bytes;
  }
  return partition;
}

// The start of partition `part`: the shared lines, then a declaration of
// every symbol it uses that its own definitions do not define, by name.
std::string partition_head(const Module& module, const std::vector<int>& partition, int part,
                           const std::vector<int64_t>& defined_by) {
  std::vector<bool> own(module.symbols.size(), false);
  std::vector<uint32_t> used;
  for (size_t i = 0; i < module.definitions.size(); i++) {
    if (partition[i] != part) continue;
    const Definition& definition = module.definitions[i];
    own[definition.name] = true;
    used.insert(used.end(), module.uses_of(definition), module.uses_of(definition) + definition.uses_count);
  }
  std::sort(used.begin(), used.end(), [&](uint32_t a, uint32_t b) {
    return module.symbols.name(a) < module.symbols.name(b);
  });
  used.erase(std::unique(used.begin(), used.end()), used.end());
  std::string head = module.shared;
  for (uint32_t symbol : used) {
    if (own[symbol]) continue;
    if (defined_by[symbol] >= 0)
      head.append(module.declaration_of(module.definitions[defined_by[symbol]])).push_back('\n');
    else if (auto declared = module.declared.find(symbol); declared != module.declared.end())
      head.append(module.texts.at(declared->second)).push_back('\n');
  }
  return head;
}

}  // namespace

PartitionOutcome partition_module_ir(const LineSource& lines, uint64_t bytes, int parts,
                                     const std::function<bool(int part, std::string_view piece)>& put) {
  if (parts < 1) return PartitionOutcome::kNotSplit;
  ModuleReader reader(bytes);
  if (!lines([&](std::string_view line) { reader.read(line); })) return PartitionOutcome::kNotSplit;
  std::optional<Module> module = reader.finish();
  if (!module) return PartitionOutcome::kNotSplit;
  std::vector<int> partition = share_out(*module, parts);
  std::vector<int64_t> defined_by(module->symbols.size(), -1);
  for (size_t i = 0; i < module->definitions.size(); i++) defined_by[module->definitions[i].name] = int64_t(i);

  bool written = true;
  for (int p = 0; p < parts; p++) written = written && put(p, partition_head(*module, partition, p, defined_by));
  // The definitions' lines, read again, each to its partition in pieces.
  constexpr size_t kPieceBytes = 1 << 16;
  std::vector<std::string> pieces(parts);
  const std::deque<Definition>& definitions = module->definitions;
  size_t next = 0;
  uint64_t number = 0;
  bool read = lines([&](std::string_view line) {
    while (next < definitions.size() && definitions[next].last_line < number) next++;
    if (next < definitions.size() && definitions[next].first_line <= number) {
      std::string& piece = pieces[partition[next]];
      piece.append(line).push_back('\n');
      if (piece.size() >= kPieceBytes) {
        written = written && put(partition[next], piece);
        piece.clear();
      }
    }
    number++;
  });
  for (int p = 0; p < parts; p++)
    if (!pieces[p].empty()) written = written && put(p, pieces[p]);
  return read && written && number == module->lines ? PartitionOutcome::kWritten : PartitionOutcome::kNotWritten;
}

}  // namespace pipeline
