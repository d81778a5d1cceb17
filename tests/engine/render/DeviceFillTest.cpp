// The off-screen device's order of work: a fill of the whole frame may wait
// for what draws next and batches wait to be drawn together, yet every read
// and every draw sees the fills and items in their order; the stencil starts
// each frame empty.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/ColorOps.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;

constexpr int kW = 8, kH = 6;
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

// A step: the device's clear, or a fill of a rect (bottom-left origin).
struct Step {
  bool clear;
  Color color;
  Rect rect{0, 0, kW, kH};
};

Color32 Byte(Color c) { return engine::ToColor32(c); }

// What the steps leave, worked out pixel by pixel (rows top down).
std::vector<Color32> Expected(const std::vector<Step>& steps, std::vector<Color32> frame) {
  for (const Step& s : steps)
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(kH - 1 - y) + 0.5f;
        const bool inside = cx > s.rect.x && cx < s.rect.x + s.rect.width && cy > s.rect.y &&
                            cy < s.rect.y + s.rect.height;
        if (s.clear || inside) frame[static_cast<size_t>(y * kW + x)] = Byte(s.color);
      }
  return frame;
}

std::vector<Color32> Read(engine::GraphicsDevice& device) {
  engine::Texture t;
  EXPECT_TRUE(device.ReadPixels(t));
  std::vector<Color32> out;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) out.push_back(t.GetPixel(x, y));
  return out;
}

TEST(DeviceFill, ReadsSeeClearsAndFillsInTheirOrder) {
  auto device = engine::GraphicsDevice::CreateOffscreen(kW, kH);
  ASSERT_TRUE(device);
  const Rect part{2, 1, 3, 2};
  const std::vector<std::vector<Step>> cases = {
      {{true, kRed}},
      {{true, kRed}, {false, kBlue}},
      {{true, kRed}, {false, kBlue, part}},
      {{false, kBlue, part}, {true, kRed}},
      {{true, kRed}, {false, kBlue, part}, {false, kGreen}},
      {{true, kRed}, {false, kBlue}, {false, kGreen, part}},
      // Larger than the frame counts as the whole of it.
      {{true, kRed}, {false, kGreen, {-2, -3, kW + 5, kH + 4}}},
  };
  // One device for all, so each case starts over the last one's pixels.
  std::vector<Color32> frame = Read(*device);
  for (size_t i = 0; i < cases.size(); ++i) {
    for (const Step& s : cases[i]) s.clear ? device->Clear(s.color) : device->FillRect(s.rect, s.color);
    frame = Expected(cases[i], frame);
    EXPECT_EQ(Read(*device), frame) << "case " << i;
  }
}

// A quad of one colour from x0 to x1 over the frame's height.
void Band(engine::DrawList& list, Color32 c, float x0, float x1, const engine::StencilState& stencil = {}) {
  list.Begin(nullptr, engine::BlendMode::Alpha);
  list.AddQuad({{x0, 0}, c}, {{x1, 0}, c}, {{x1, kH}, c}, {{x0, kH}, c});
  list.SetStencil(stencil);
  list.End();
}
// A quad of half-transparent white over the whole frame.
void Veil(engine::DrawList& list, const engine::StencilState& stencil) { Band(list, {255, 255, 255, 128}, 0, kW, stencil); }
// Writes reference into the stencil wherever it draws.
engine::StencilState StencilWrite(int reference) {
  engine::StencilState s;
  s.enabled = true;
  s.reference = reference;
  s.pass = engine::StencilOp::Replace;
  return s;
}
// Draws only where the stencil holds reference.
engine::StencilState StencilEqual(int reference) {
  engine::StencilState s;
  s.enabled = true;
  s.reference = reference;
  s.compare = engine::CompareFunction::Equal;
  return s;
}

TEST(DeviceFill, DrawsBlendOverTheWaitingFillAndTheStencilStartsEmpty) {
  auto device = engine::GraphicsDevice::CreateOffscreen(kW, kH);
  ASSERT_TRUE(device);
  // A frame that leaves the stencil at 1 everywhere.
  const engine::StencilState write = StencilWrite(1);
  device->Clear(kBlue);
  engine::DrawList first;
  Veil(first, write);
  device->Submit(first);
  // The next frame: blended over the clear colour, and drawn where the
  // stencil is 0, which is everywhere again.
  const engine::StencilState test = StencilEqual(0);
  device->Clear(kRed);
  device->FillRect({0, 0, kW, kH}, kGreen);
  engine::DrawList second;
  Veil(second, test);
  device->Submit(second);
  for (Color32 c : Read(*device)) EXPECT_EQ(c, (Color32{128, 255, 128, 255}));
}

// Items before a stencilled one land before it, those after it after it.
TEST(DeviceFill, ItemsAroundAStencilledOneKeepTheirOrder) {
  auto device = engine::GraphicsDevice::CreateOffscreen(kW, kH);
  ASSERT_TRUE(device);
  const engine::StencilState write = StencilWrite(1);
  const engine::StencilState test = StencilEqual(1);
  device->Clear({0, 0, 0, 1});
  engine::DrawList list;
  Band(list, {255, 0, 0, 255}, 0, kW);          // red, waiting to be drawn
  Veil(list, write);                            // over the red, marks the stencil
  Band(list, {0, 255, 0, 255}, 0, kW / 2, test);  // where marked: the left half
  Band(list, {0, 0, 255, 255}, kW - 1, kW);     // plain again: the last column
  device->Submit(list);
  const std::vector<Color32> frame = Read(*device);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Color32 want = x < kW / 2 ? Color32{0, 255, 0, 255}
                           : x == kW - 1 ? Color32{0, 0, 255, 255}
                                         : Color32{255, 128, 128, 255};
      EXPECT_EQ(frame[static_cast<size_t>(y * kW + x)], want) << x << "," << y;
    }
}

}  // namespace
