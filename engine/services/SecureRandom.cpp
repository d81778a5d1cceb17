/*
 * Fills a buffer from the kernel's random source, with std::random_device for whatever remains.
 */
#include "engine/services/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

namespace engine {

std::string SecureRandom::Bytes(std::size_t count) {
  std::string out(count, '\0');
  std::size_t filled = 0;
  while (filled < count) {
    ssize_t n = ::getrandom(out.data() + filled, count - filled, 0);
    if (n < 0) {
      // A signal interrupted the call before it delivered bytes; try again.
      if (errno == EINTR) continue;
      break;
    }
    // getrandom may return fewer bytes than asked, so the loop continues from there.
    filled += static_cast<std::size_t>(n);
  }
  if (filled < count) {
    std::random_device device;
    for (; filled < count; ++filled) out[filled] = static_cast<char>(device());
  }
  return out;
}

}  // namespace engine
