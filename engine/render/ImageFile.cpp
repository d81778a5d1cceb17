#include "engine/render/ImageFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Screenshots and captured frames are written far more often than they are
// kept: zlib's fastest level without row filters makes a file about a third
// larger than the default settings in about a quarter of the time.
constexpr int kCompressionLevel = 1;
constexpr int kFilter = PNG_FILTER_NONE;

void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<const char**>(png_get_error_ptr(png));
  *error = message;
  std::longjmp(png_jmpbuf(png), 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// Writes rows to an open file; every object with a destructor lives in the
// caller, so libpng's jump out of an error skips none.
bool WriteRows(std::FILE* file, int width, int height, png_bytepp rows, const char** error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilter);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SavePng(const Texture& texture, const std::string& path) {
  const int w = texture.Width(), h = texture.Height();
  if (w <= 0 || h <= 0) {
    Log::Error("SavePng: the image is empty: " + path);
    return false;
  }
  // libpng only reads the pixels.
  auto* pixels = const_cast<std::uint8_t*>(texture.Pixels().data());
  std::vector<png_bytep> rows(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = pixels + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    Log::Error("SavePng: cannot write " + path);
    return false;
  }
  const char* error = "cannot encode the image";
  bool ok = WriteRows(file, w, h, rows.data(), &error);
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = "cannot finish the file";
  }
  if (!ok) {
    Log::Error("SavePng: cannot write " + path + ": " + error);
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace engine
