#include "support/mem.hpp"

int main() {
  support::InitLib();
  return 0;
}
