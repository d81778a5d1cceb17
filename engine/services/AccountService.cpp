/*
 * Hashes a backup into one hex digest that does not depend on the order of its file list.
 */
#include "engine/services/AccountService.h"

#include <algorithm>

#include "engine/services/Sha256.h"

namespace engine {

std::string AccountService::Digest(const BackupData& data) {
  std::vector<const BackupFile*> files;
  for (const BackupFile& f : data.files) files.push_back(&f);
  std::sort(files.begin(), files.end(), [](auto* a, auto* b) { return a->path < b->path; });
  Sha256 h;
  for (const BackupFile* f : files) {
    std::uint64_t size = f->bytes.size();
    h.Update(f->path);
    h.Update("\0", 1);
    // The size goes in lowest byte first on any machine: 258 gives 2, 1, then six zeros.
    for (int i = 0; i < 8; ++i) {
      unsigned char b = static_cast<unsigned char>(size >> (8 * i));
      h.Update(&b, 1);
    }
    h.Update(f->bytes);
  }
  return Sha256::ToHex(h.Final());
}

}  // namespace engine
