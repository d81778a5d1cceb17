/*
 * Runs an ImGui context inside the engine's frame loop and turns its output into engine draw
 * batches. A hook in the input phase opens the GUI frame and feeds it input; PrepareFrame then
 * runs the window bodies, closes the frame and converts the draw data; CollectOverlay copies the
 * resulting batches into a draw list. frameOpen_ ties these steps together, telling whether GUI
 * calls are possible and whether anything is left to close. ImGui works on one current context, so
 * the code sets or checks it before relying on it. Engine coordinates have y going up and ImGui's
 * go down, so positions are flipped both ways.
 */
#include "engine/debugui/DebugUI.h"

#include <SDL_keycode.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Our key slots in io.KeysDown, one per GUI key, and the SDL key each reads.
struct KeyBinding {
  // The GUI key itself is the slot in KeysDown, which makes KeyMap an identity map; another key
  // needs only a row in kKeys.
  ImGuiKey key;
  int code;
};
const KeyBinding kKeys[] = {
    {ImGuiKey_Tab, SDLK_TAB},        {ImGuiKey_LeftArrow, SDLK_LEFT},   {ImGuiKey_RightArrow, SDLK_RIGHT},
    {ImGuiKey_UpArrow, SDLK_UP},     {ImGuiKey_DownArrow, SDLK_DOWN},   {ImGuiKey_PageUp, SDLK_PAGEUP},
    {ImGuiKey_PageDown, SDLK_PAGEDOWN}, {ImGuiKey_Home, SDLK_HOME},     {ImGuiKey_End, SDLK_END},
    {ImGuiKey_Insert, SDLK_INSERT},  {ImGuiKey_Delete, SDLK_DELETE},    {ImGuiKey_Backspace, SDLK_BACKSPACE},
    {ImGuiKey_Space, SDLK_SPACE},    {ImGuiKey_Enter, SDLK_RETURN},     {ImGuiKey_Escape, SDLK_ESCAPE},
    {ImGuiKey_KeyPadEnter, SDLK_KP_ENTER}, {ImGuiKey_A, SDLK_a},        {ImGuiKey_C, SDLK_c},
    {ImGuiKey_V, SDLK_v},            {ImGuiKey_X, SDLK_x},              {ImGuiKey_Y, SDLK_y},
    {ImGuiKey_Z, SDLK_z},
};

// A system font file by name; empty when there is none.
std::string FindSystemFont(const std::string& name) {
  std::error_code ec;
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(root, ec)) continue;
    // The error_code overloads report a directory that cannot be read instead of throwing: the
    // walk of this root stops and the next root is tried.
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == name) return it->path().string();
  }
  return {};
}

// Latin with its punctuation, arrows and the geometric shapes the tools draw
// (fold-out marks); kana and the common kanji from the CJK face when it is there.
const ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0};
constexpr float kFontSize = 15.0f;

void LoadFonts(ImFontAtlas& fonts) {
  std::string latin = FindSystemFont("DejaVuSans.ttf");
  if (latin.empty()) {
    Log::Warning("DebugUI: DejaVuSans.ttf is not installed; the GUI uses its built-in font");
    fonts.AddFontDefault();
    return;
  }
  // The atlas keeps the pointer to the ranges until it is built, so that table must outlive this
  // call. This face goes in first because MergeMode adds the CJK glyphs to the font added before
  // them.
  fonts.AddFontFromFileTTF(latin.c_str(), kFontSize, nullptr, kLatinRanges);
  std::string cjk = FindSystemFont("NotoSansCJK-Regular.ttc");
  if (cjk.empty()) return;
  ImFontConfig merge;
  merge.MergeMode = true;
  fonts.AddFontFromFileTTF(cjk.c_str(), kFontSize, &merge, fonts.GetGlyphRangesJapanese());
}

// The fonts are rasterised once for the process (a few thousand glyphs) and
// shared by every GUI; each GUI uploads its own copy of the pixels.
ImFontAtlas& SharedFonts() {
  static ImFontAtlas* fonts = [] {
    auto* atlas = new ImFontAtlas();
    LoadFonts(*atlas);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    return atlas;
  }();
  return *fonts;
}

// ImGui's default packing has red in the low byte: 0x80402010 is taken apart into 16, 32, 64 and
// 128, in that order.
Color32 ToColor32(ImU32 c) {
  return Color32{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                 static_cast<std::uint8_t>((c >> 16) & 0xFF), static_cast<std::uint8_t>((c >> 24) & 0xFF)};
}

// Makes a GUI's context current for the scope and puts the previous one back.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* previous_;
};

}  // namespace

DebugUI::DebugUI(Runtime& runtime) : runtime_(runtime) {
  // Input and drawing come first: their hooks run before ours, and they are
  // destroyed after us.
  runtime_.Service<InputSystem>();
  RenderSystem& render = runtime_.Service<RenderSystem>();
  IMGUI_CHECKVERSION();
  // A context that is given an atlas does not own it, so destroying one GUI leaves the shared
  // fonts to the others.
  context_ = ImGui::CreateContext(&SharedFonts());
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written to disk
  io.LogFilename = nullptr;
  io.BackendPlatformName = "tarnwick";
  io.BackendRendererName = "tarnwick";
  for (const KeyBinding& k : kKeys) io.KeyMap[k.key] = k.key;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  fontTexture_ = std::make_unique<Texture>(width, height);
  std::memcpy(fontTexture_->MutablePixels().data(), pixels, static_cast<std::size_t>(width) * height * 4);
  ImGui::StyleColorsDark();
  render.AddDrawSource(this);
  hook_ = runtime_.AddPhaseHook(FramePhase::InputPoll, [this] { EnsureFrame(); });
}

DebugUI::~DebugUI() {
  runtime_.RemovePhaseHook(hook_);
  if (RenderSystem* render = runtime_.FindService<RenderSystem>()) render->RemoveDrawSource(this);
  ImGuiContext* current = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  if (frameOpen_) ImGui::EndFrame();
  ImGui::DestroyContext(context_);
  // The destroyed context must not stay current, so null takes its place; if another context was
  // current, it is put back.
  ImGui::SetCurrentContext(current == context_ ? nullptr : current);
}

DebugUI& DebugUI::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Service<DebugUI>();
}

DebugUI* DebugUI::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->FindService<DebugUI>() : nullptr;
}

bool DebugUI::IsDrawing() {
  DebugUI* gui = Find();
  return gui && gui->frameOpen_ && ImGui::GetCurrentContext() == gui->context_;
}

int DebugUI::AddWindow(std::string title, std::function<void()> body) {
  int id = nextWindow_++;
  windows_.push_back({id, {std::move(title), std::move(body)}});
  return id;
}

void DebugUI::RemoveWindow(int id) {
  std::erase_if(windows_, [id](const auto& w) { return w.first == id; });
}

// The capture flag is read from the current context, so that has to be this GUI's own before the
// answer means anything.
bool DebugUI::WantsPointer() const { return context_ && ImGui::GetCurrentContext() == context_ && ImGui::GetIO().WantCaptureMouse; }
bool DebugUI::WantsPress(int pointerId) const { return pointerId == followed_ && WantsPointer(); }

void DebugUI::EnsureFrame() {
  // While a GUI frame is open, repeated calls under the same frame count do nothing: one begun at
  // count 42 serves until 43, when BeginFrame closes it if it is still open. Once PrepareFrame has
  // closed it, a call begins another even under the same count.
  if (frameOpen_ && frameBegun_ == Time::FrameCount()) return;
  BeginFrame();
  frameBegun_ = Time::FrameCount();
}

bool DebugUI::WantsKeyboard() const {
  return context_ && ImGui::GetCurrentContext() == context_ && ImGui::GetIO().WantCaptureKeyboard;
}

bool DebugUI::TakeSecondaryClick() {
  // One caller per GUI frame gets the click; BeginFrame clears the mark for the next.
  if (!frameOpen_ || secondaryTaken_ || !ImGui::IsMouseClicked(ImGuiMouseButton_Right)) return false;
  secondaryTaken_ = true;
  return true;
}

void DebugUI::BeginFrame() {
  ImGui::SetCurrentContext(context_);
  if (frameOpen_) EndFrame();  // a frame whose drawing never came
  ImGuiIO& io = ImGui::GetIO();
  RenderSystem& render = runtime_.Service<RenderSystem>();
  io.DisplaySize = ImVec2(static_cast<float>(render.ScreenWidth()), static_cast<float>(render.ScreenHeight()));
  float dt = Time::UnscaledDeltaTime();
  // ImGui requires a positive time step once it is running, so a step of zero, or a negative one,
  // is replaced by a sixtieth of a second.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  FeedInput();
  // The shared fonts draw from this GUI's copy of their pixels.
  io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_.get()));
  ImGui::NewFrame();
  frameOpen_ = true;
  changed_ = false;
  secondaryTaken_ = false;
}

void DebugUI::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  const InputSystem& input = runtime_.Service<InputSystem>();
  const float height = io.DisplaySize.y;
  // The mouse when there is one; else the first finger stands in for button 0.
  followed_ = kNoPointer;
  if (input.MousePresent()) {
    followed_ = -1;
    Vector2 p = input.MousePosition();
    // Flips y from bottom-up to ImGui's top-down: at a height of 720, a pointer at 700 lands at
    // 20. BeginFrame must have set DisplaySize by now.
    io.MousePos = ImVec2(p.x, height - p.y);
    // Held or newly pressed both count as down, so a click shorter than a frame is still seen.
    for (int b = 0; b < 3; ++b) io.MouseDown[b] = input.GetMouseButton(b) || input.GetMouseButtonDown(b);
    io.MouseWheel = input.MouseScrollDelta().y;
    io.MouseWheelH = input.MouseScrollDelta().x;
  } else {
    const Touch* finger = nullptr;
    for (const Touch& t : input.Touches())
      if (t.fingerId >= 0) {
        finger = &t;
        break;
      }
    if (finger) {
      followed_ = finger->fingerId;
      io.MousePos = ImVec2(finger->position.x, height - finger->position.y);
    }
    // An ended or cancelled touch keeps its position and only lets the button go, so ImGui sees
    // the release where the finger was. With no finger left, the position becomes -FLT_MAX,
    // ImGui's mark for no mouse, and nothing stays hovered.
    io.MouseDown[0] = finger && finger->phase != TouchPhase::Ended && finger->phase != TouchPhase::Canceled;
    io.MouseDown[1] = io.MouseDown[2] = false;
    if (!finger) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  }
  for (const KeyBinding& k : kKeys) io.KeysDown[k.key] = input.GetKey(k.code);
  io.KeyCtrl = input.GetKey(SDLK_LCTRL) || input.GetKey(SDLK_RCTRL);
  io.KeyShift = input.GetKey(SDLK_LSHIFT) || input.GetKey(SDLK_RSHIFT);
  io.KeyAlt = input.GetKey(SDLK_LALT) || input.GetKey(SDLK_RALT);
  io.KeySuper = input.GetKey(SDLK_LGUI) || input.GetKey(SDLK_RGUI);
  if (!input.InputString().empty()) io.AddInputCharactersUTF8(input.InputString().c_str());
}

void DebugUI::EndFrame() {
  // Render also ends the ImGui frame. Its draw data is valid only until the next NewFrame, so it
  // is converted into our own batches at once.
  ImGui::Render();
  frameOpen_ = false;
  ConvertDrawData();
}

void DebugUI::PrepareFrame() {
  if (!frameOpen_) return;  // drawn already this frame (a capture draws again)
  ContextScope scope(context_);
  // A body may add or remove windows; this frame draws the ones there now.
  auto windows = windows_;
  // Iterating over the copy also keeps a body alive while it runs, should it remove its own
  // window.
  for (auto& [id, window] : windows) {
    ImGui::Begin(window.first.c_str());
    try {
      window.second();
    } catch (const std::exception& e) {
      Log::Error("DebugUI: window '" + window.first + "': " + e.what());
    }
    // ImGui wants an End for each Begin, whatever Begin returned, so this stands outside the try
    // and also runs after a body has thrown.
    ImGui::End();
  }
  EndFrame();
}

void DebugUI::ConvertDrawData() {
  // Cleared before the checks, so missing or invalid draw data leaves nothing to draw instead of
  // the previous batches.
  batches_.clear();
  ImDrawData* data = ImGui::GetDrawData();
  if (!data || !data->Valid) return;
  const float height = data->DisplaySize.y;
  const ImVec2 origin = data->DisplayPos;
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  // Triangles that sample only the atlas's white pixel go untextured: the
  // software rasteriser draws nothing for a texture read at one point.
  auto isSolid = [&](const ImDrawVert& v) { return v.uv.x == white.x && v.uv.y == white.y; };
  std::vector<int> mapped;
  std::vector<std::size_t> owner;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    const ImDrawVert* vtx = list->VtxBuffer.Data;
    const ImDrawIdx* idx = list->IdxBuffer.Data;
    // For each ImGui vertex, mapped holds its index in the batch that last used it and owner says
    // which batch that was. A different owner means the vertex must be written again, which saves
    // resetting both tables for every batch. They restart with each list because its vertices
    // count from zero.
    mapped.assign(static_cast<std::size_t>(list->VtxBuffer.Size), -1);
    owner.assign(static_cast<std::size_t>(list->VtxBuffer.Size), SIZE_MAX);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        // ImDrawCallback_ResetRenderState is a marker value and not a real function, so it must
        // not be called.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      float x0 = cmd.ClipRect.x - origin.x, y0 = cmd.ClipRect.y - origin.y;
      float x1 = cmd.ClipRect.z - origin.x, y1 = cmd.ClipRect.w - origin.y;
      if (x1 <= x0 || y1 <= y0) continue;
      // ImGui gives two corners measured from the top; the clip takes its lower edge and a size.
      // At a height of 720, rows 100 to 300 become y 420 with height 200.
      const Rect clip{x0, height - y1, x1 - x0, y1 - y0};
      const auto* texture = static_cast<const Texture*>(cmd.TextureId);
      bool fresh = true;  // every command starts a batch of its own
      for (unsigned t = 0; t + 2 < cmd.ElemCount; t += 3) {
        unsigned corner[3];
        bool solid = true;
        for (int k = 0; k < 3; ++k) {
          corner[k] = idx[cmd.IdxOffset + t + static_cast<unsigned>(k)] + cmd.VtxOffset;
          solid = solid && isSolid(vtx[corner[k]]);
        }
        const Texture* use = solid ? nullptr : texture;
        // Switching between solid and textured splits a command without reordering it: panel,
        // text, panel gives three batches, and later triangles still paint over earlier ones.
        if (fresh || batches_.back().texture != use) {
          batches_.push_back(Batch{use, clip, {}, {}});
          fresh = false;
        }
        Batch& batch = batches_.back();
        const std::size_t batchIndex = batches_.size() - 1;
        for (unsigned c : corner) {
          if (owner[c] != batchIndex) {
            const ImDrawVert& v = vtx[c];
            owner[c] = batchIndex;
            mapped[c] = static_cast<int>(batch.vertices.size());
            // Both y and v are flipped: at a height of 720 a y of 20 becomes 700, and a v of 0.25
            // becomes 0.75.
            batch.vertices.push_back(DrawVertex{{v.pos.x - origin.x, height - (v.pos.y - origin.y)}, ToColor32(v.col),
                                                {v.uv.x, 1.0f - v.uv.y}});
          }
          batch.indices.push_back(mapped[c]);
        }
      }
    }
  }
}

void DebugUI::CollectOverlay(DrawList& list) {
  // The batches are only read, so a second draw of the same frame gets the same picture. Indices
  // count from each batch's own first vertex.
  for (const Batch& batch : batches_) {
    list.Begin(batch.texture, BlendMode::Alpha);
    list.SetClip(batch.clip);
    for (const DrawVertex& v : batch.vertices) list.AddVertex(v);
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3)
      list.AddTriangle(batch.indices[i], batch.indices[i + 1], batch.indices[i + 2]);
  }
  list.End();
}

}  // namespace engine
