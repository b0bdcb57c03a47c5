// The process's one Registries value (see registries.hpp).

#include "translator/core/registries.hpp"

namespace translator {

void Registries::reset() { *this = Registries(); }

Registries& registries() {
  static Registries instance;
  return instance;
}

}  // namespace translator
