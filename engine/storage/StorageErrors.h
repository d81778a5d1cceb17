#pragma once
// Errors of the preference store and the save-file library, caught by kind.
#include <stdexcept>
#include <string>

namespace engine {

// Any failure of the storage layer.
struct StorageException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file named does not exist.
struct SaveFileNotFoundException : StorageException {
  using StorageException::StorageException;
};

// The file exists but holds no entry of the name asked for.
struct SaveKeyNotFoundException : StorageException {
  using StorageException::StorageException;
};

// The file exists but cannot be parsed (truncated, garbage, not an object of
// entries), or an entry is not the record it should be. Distinct from a
// missing file so that callers move it aside instead of overwriting it.
struct SaveFileBrokenException : StorageException {
  using StorageException::StorageException;
};

// The file exists but reading it failed (an I/O error, not its content): a
// kind of broken file, told apart so that callers can say which it was.
struct SaveFileUnreadableException : SaveFileBrokenException {
  using SaveFileBrokenException::SaveFileBrokenException;
};

// Writing failed; the previous file, if any, is left as it was.
struct StorageWriteException : StorageException {
  using StorageException::StorageException;
};

}  // namespace engine
