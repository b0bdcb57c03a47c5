// The text dump of a translated module, and where its sealed bodies live.

#include "translator/core/translator.hpp"

namespace translator {

void Translator::dump_ir(support::Text& buffer, int32_t mode, const ir::PrintFlush& flush) {
  buffer.clear();
  if (!module || !support::_mbuddy) return;
  ir::LLVMModulePrint(buffer, module, support::_mbuddy, mode, flush);
}

support::MemManager* sealed_bodies(Translator* translator) {
  if (!translator->body_texts) translator->body_texts = support::make<support::MemPool>(translator->memory, translator->memory);
  return translator->body_texts;
}

}  // namespace translator
