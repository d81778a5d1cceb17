/*
 * Keeps one replaceable reader of the vibration setting, which Short and Middle consult without
 * using the answer.
 */
#include "framework/ui/Viverator.h"

namespace {
// Built on first use, so SetEnableSource also works during static initialisation elsewhere.
std::function<bool()>& Source() {
  static std::function<bool()> source;
  return source;
}
}  // namespace

bool Viverator::IsEnable() {
  auto& s = Source();
  return s ? s() : true;
}

void Viverator::SetEnableSource(std::function<bool()> source) { Source() = std::move(source); }

void Viverator::Short() { (void)IsEnable(); }

void Viverator::Middle() { (void)IsEnable(); }
