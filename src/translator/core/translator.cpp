// The text dump of a translated module.

#include "translator/core/translator.hpp"

namespace translator {

void Translator::dump_ir(support::Text& buffer, int32_t mode) {
  buffer.clear();
  if (!module || !support::_mbuddy) return;
  ir::LLVMModulePrint(buffer, module, support::_mbuddy, mode);
}

}  // namespace translator
