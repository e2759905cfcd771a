#pragma once
// A benchmark's fixture of a given size, made the first time a size is asked for and kept for the program's run.
#include <map>
#include <memory>

namespace {

template <class Fixture>
Fixture& madeOnce(int size) {
  static std::map<int, std::unique_ptr<Fixture>> made;
  auto& f = made[size];
  if (!f) f = std::make_unique<Fixture>(size);
  return *f;
}

}  // namespace
