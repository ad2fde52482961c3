/*
 * Carries ImGui's frame from the engine's input to the canvas renderer. Enter makes the context
 * current and, for the first caller in a frame, bakes the fonts if the scale has changed, reads
 * the input and starts the frame. Finish ends it, gathers the triangles of all draw lists in one
 * mesh with Y turned upwards, and has that drawn. An Enter must come before each Finish, and fonts
 * returned by FontFor last only until the next baking.
 */
#include "engine/canvas/overlay/overlay_context.hpp"

#include "engine/canvas/canvas_geometry.hpp"
#include "engine/canvas/graphics/canvas_renderer.hpp"
#include "engine/canvas/text/font.hpp"
#include "engine/canvas/widgets/widget_palette.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/screen.hpp"

#include <algorithm>
#include <cmath>
#include <imgui_freetype.h>

namespace quarne::engine {

namespace {

// BakeFonts adds the fonts in this order and FontFor computes their index from it, so both follow
// a change here.
constexpr std::array BakedSizes{15.0f, 17.0f};
/// Latin, Cyrillic, punctuation, the number sign and arrows, as pairs of first and last.
constexpr ImWchar BakedCharacters[] = {0x20, 0xFF, 0x400, 0x45F, 0x2010, 0x203A, 0x2116, 0x2116, 0x2190, 0x2193, 0};

/// Enter, Tab and Escape are left out: what they do is up to whoever draws the window.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::LeftArrow},
    {ImGuiKey_RightArrow, Key::RightArrow},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Z, Key::Z},
};

constexpr std::pair<ImGuiCol, Color> Colors[] = {
    {ImGuiCol_Text, White},
    {ImGuiCol_TextSelectedBg, widget_palette::Selection},
    {ImGuiCol_Border, widget_palette::Edge},
    {ImGuiCol_ChildBg, {0, 0, 0, 0.28f}},
    {ImGuiCol_FrameBg, widget_palette::Body},
    {ImGuiCol_Button, widget_palette::SoftAccent},
    {ImGuiCol_ButtonHovered, {0.12f, 0.36f, 0.58f, 1}},
    {ImGuiCol_ButtonActive, {0.07f, 0.22f, 0.36f, 1}},
    {ImGuiCol_ScrollbarBg, widget_palette::Track},
    {ImGuiCol_ScrollbarGrab, widget_palette::SoftAccent},
    {ImGuiCol_ScrollbarGrabHovered, widget_palette::Accent},
    {ImGuiCol_ScrollbarGrabActive, widget_palette::Accent},
};

Pixel Unpack(ImU32 color) {
    return Pixel(color >> IM_COL32_R_SHIFT, color >> IM_COL32_G_SHIFT, color >> IM_COL32_B_SHIFT,
                 color >> IM_COL32_A_SHIFT);
}

ImGuiStyle StyleAt(float scale) {
    ImGuiStyle style;
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = style.ChildBorderSize = style.ScrollbarRounding = 0;
    style.FrameBorderSize = 1;
    style.ScrollbarSize = 12;
    style.ScaleAllSizes(scale);
    // Set after the scaling, so that the minimum stays at one pixel and does not enlarge small
    // windows.
    style.WindowMinSize = {1, 1};
    for (const auto& [role, color] : Colors)
        style.Colors[role] = {color.r, color.g, color.b, color.a};
    return style;
}

}  // namespace

OverlayContext::OverlayContext(Engine& owner) : engine(owner), context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context);
    auto& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Allows lists with more vertices than a 16-bit index can reach; CopyTriangles adds each
    // command's offset in return.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // ImGui looks keys up in KeysDown by these numbers, so ReadInput must index it by the same
    // engine key codes.
    for (const auto& [role, key] : EditingKeys)
        io.KeyMap[role] = static_cast<int>(key);

    io.ClipboardUserData = this;
    io.SetClipboardTextFn = [](void* self, const char* text) {
        static_cast<OverlayContext*>(self)->engine.Service<Input>().SetClipboard(text);
    };
    // ImGui receives a bare pointer, so the text is kept in a member that outlives the call.
    io.GetClipboardTextFn = [](void* self) {
        auto& overlay = *static_cast<OverlayContext*>(self);
        overlay.clipboard = overlay.engine.Service<Input>().Clipboard();
        return overlay.clipboard.c_str();
    };
}

OverlayContext::~OverlayContext() {
    ImGui::SetCurrentContext(context);
    if (inFrame)
        ImGui::EndFrame();
    ImGui::DestroyContext(context);
}

// The scale counts only for the call that begins a frame, since ImGui locks its font atlas until
// the frame ends. `bakedScale` starts at 0, so a first entry with a real scale bakes the fonts
// that NewFrame needs.
void OverlayContext::Enter(float scale) {
    ImGui::SetCurrentContext(context);
    if (inFrame)
        return;
    if (bakedScale != scale)
        BakeFonts(scale);
    ReadInput();
    ImGui::NewFrame();
    inFrame = true;
}

void OverlayContext::BakeFonts(float scale) {
    auto& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    for (const bool bold : {false, true}) {
        const auto file = engine.Service<Fonts>().Face(bold).File();
        ImFontConfig config;
        // The bytes belong to the engine's font; the atlas would otherwise free them when it is
        // cleared.
        config.FontDataOwnedByAtlas = false;
        for (const float size : BakedSizes) {
            atlas.AddFontFromMemoryTTF(const_cast<std::uint8_t*>(file.data()), static_cast<int>(file.size()),
                                       std::round(size * Font::LineHeight * scale), &config, BakedCharacters);
        }
    }

    unsigned char* coverage = nullptr;
    Int2 size;
    atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    auto picture = Image::Filled(size, White);
    // Coverage becomes the alpha of a white picture, so that the vertex colours alone tint the
    // glyphs.
    for (auto& pixel : picture.Pixels)
        pixel.a = *coverage++;
    fontTexture = std::make_shared<Texture>("Overlay font", std::move(picture));
    ImGui::GetStyle() = StyleAt(scale);
    bakedScale = scale;
}

// The regular fonts come first, then the bold: bold at 17 is 2 + 1, the font at index 3. A size of
// 16 is equally near to both and takes the first, 15.
ImFont* OverlayContext::FontFor(float size, bool bold) const {
    const auto nearest = std::ranges::min_element(BakedSizes, {}, [&](float baked) { return std::abs(baked - size); });
    return ImGui::GetIO()
        .Fonts->Fonts[static_cast<int>((bold ? std::ssize(BakedSizes) : 0) + (nearest - BakedSizes.begin()))];
}

void OverlayContext::ReadInput() {
    constexpr float MinFrameSeconds = 0.001f;
    const auto& input = engine.Service<Input>();
    const Vec2 screen = engine.Service<Screen>().Size;
    auto& io = ImGui::GetIO();
    io.DisplaySize = {screen.x, screen.y};
    // ImGui demands a time step above zero, which a frame's delta may not be.
    io.DeltaTime = std::max(engine.Time().UnscaledDelta, MinFrameSeconds);
    ReadPointer(input);

    // A key that came and went within the frame counts as held for that frame, with the modifiers that it had.
    io.KeyCtrl = input.Modifiers().Ctrl;
    io.KeyShift = input.Modifiers().Shift;
    for (const auto& event : input.Events()) {
        if (const auto* press = std::get_if<KeyEvent>(&event); press && press->Down) {
            io.KeyCtrl = io.KeyCtrl || press->Modifiers.Ctrl;
            io.KeyShift = io.KeyShift || press->Modifiers.Shift;
        }
    }
    for (const auto& [role, key] : EditingKeys) {
        const auto index = static_cast<std::size_t>(key);
        io.KeysDown[index] = input.IsHeld(key) || input.WasPressed(key);
        // A duration below zero makes NewFrame see a fresh press, even if the key was also down in
        // the previous frame and was let go and struck again in between.
        if (input.WasPressed(key))
            io.KeysDownDuration[index] = -1;
    }

    // The key that opened the window is not meant for its text field.
    if (lastFrame + 1 == engine.Time().Frame)
        io.AddInputCharactersUTF8(input.TypedText().c_str());
    // Stored after the test: an overlay last entered in frame 41 receives typed text in 42, but if
    // it skips 42, none in 43.
    lastFrame = engine.Time().Frame;
}

void OverlayContext::ReadPointer(const Input& input) {
    auto& io = ImGui::GetIO();
    const auto pointAt = [&](Vec2 pixel) { io.MousePos = {pixel.x, io.DisplaySize.y - pixel.y}; };
    io.MouseDown[0] = false;
    // The first touch goes before the mouse. On a phone without a touch the position stays where
    // it was, so that a release lands on the control that was pressed.
    if (!input.Touches().empty()) {
        const auto& touch = input.Touches().front();
        pointAt(touch.Position);
        // A touch that began and ended between two frames still counts as down for one frame;
        // otherwise ImGui would never see the tap.
        io.MouseDown[0] = !touch.HasEnded() || !wasDown;
    } else if (input.IsCursorLocked()) {
        // ImGui's own mark for a pointer that is nowhere, so nothing is hovered while the cursor
        // is locked.
        io.MousePos = {-FLT_MAX, -FLT_MAX};
    } else if (!engine.IsPhone()) {
        pointAt(input.MousePosition());
        io.MouseDown[0] = input.IsHeld(MouseButton::Left) || input.WasPressed(MouseButton::Left);
        io.MouseWheel = input.Scroll().y;
    }
    wasDown = io.MouseDown[0];
}

void OverlayContext::Finish() {
    ImGui::SetCurrentContext(context);
    ImGui::Render();
    inFrame = false;
    // The frame has been ended by now, so that the next can begin even where nothing can be drawn.
    if (!engine.FindService<Graphics>())
        return;
    mesh.Clear();
    const auto& data = *ImGui::GetDrawData();
    for (const auto* list : std::span(data.CmdLists, data.CmdListsCount))
        CopyTriangles(*list);
    engine.Service<CanvasRenderer>().Draw(mesh);
}

void OverlayContext::CopyTriangles(const ImDrawList& list) {
    const auto flipped = [height = ImGui::GetIO().DisplaySize.y](float x, float y) { return Vec2(x, height - y); };
    const auto first = mesh.VertexCount();
    for (const auto& vertex : list.VtxBuffer)
        mesh.AddVertex({flipped(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, Unpack(vertex.col)});

    for (const auto& command : list.CmdBuffer) {
        const auto& clip = command.ClipRect;
        // ImGui gives the top left and bottom right corners; once turned over, the first has the
        // larger Y.
        const CanvasBrush brush{CanvasShading::Picture, fontTexture,
                                RectBetween(flipped(clip.x, clip.y), flipped(clip.z, clip.w))};
        indices.clear();
        // Indices count from the command's offset within its own list, while the mesh holds all
        // lists: with 100 vertices before this list and an offset of 0, index 5 becomes 105.
        for (const auto index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount))
            indices.push_back(first + command.VtxOffset + index);
        mesh.AddIndices(brush, indices);
    }
}

}  // namespace quarne::engine
