#pragma once
// Random bytes from the operating system, for salts.
#include <cstddef>
#include <string>

namespace engine {

class SecureRandom {
 public:
  // count bytes (std::random_device stands in if the system source fails).
  static std::string Bytes(std::size_t count);
};

}  // namespace engine
