// Writing images as PNG files.
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/ImageFile.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace {

// The process id keeps test runs going at the same time from sharing a file. The same name gives
// the same path within one process, so a test may call this again instead of keeping the path.
std::filesystem::path TempPng(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("tw_png_" + std::to_string(getpid()) + "_" + name + ".png");
}

// Every channel of every pixel comes back as written, whatever the alpha
// (colour under a transparent pixel included); an odd size catches row and
// stride slips.
TEST(SavePng, ReadsBackPixelForPixel) {
  engine::Texture image(37, 23);
  // Alpha follows the pixel's row-major index (x + y * 37) times 3, modulo 256. At (34, 6) the
  // index is 256, so alpha is 0 while the colour is (238, 66, 204), which a writer that drops
  // colour under transparency would lose.
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      image.SetPixel(x, y,
                     {static_cast<unsigned char>(x * 7), static_cast<unsigned char>(y * 11),
                      static_cast<unsigned char>((x * y) & 0xff), static_cast<unsigned char>((x + y * 37) * 3 & 0xff)});
  auto path = TempPng("roundtrip");
  ASSERT_TRUE(engine::SavePng(image, path.string()));
  std::string error;
  auto back = engine::ReadImageFile(path.string(), error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->Width(), image.Width());
  ASSERT_EQ(back->Height(), image.Height());
  EXPECT_EQ(back->Pixels(), image.Pixels());
  std::filesystem::remove(path);
}

TEST(SavePng, FailuresAreLoggedAndLeaveNoFile) {
  engine::LogCapture log;
  engine::Texture image(4, 4);
  // This folder is never created, so the save has nowhere to write and must not make the folder
  // itself.
  auto folder = TempPng("missing_folder");
  EXPECT_FALSE(engine::SavePng(image, (folder / "shot.png").string()));
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_FALSE(engine::SavePng(engine::Texture(), TempPng("empty").string()));
  EXPECT_FALSE(std::filesystem::exists(TempPng("empty")));
  // One error for each of the two failed saves: the missing folder and the image without pixels.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
