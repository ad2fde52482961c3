/*
 * Draws immediate-mode windows and controls through ImGui. Areas come in overlay units from the
 * top left, are turned into whole pixels and painted, and what was drawn is noted in `drawing`. At
 * the DrawOverlay phase FinishFrame makes that record `shown` and ends ImGui's frame; coverage,
 * keyboard and control queries are answered from `shown`, so they lag behind the drawing. The
 * first Window or Measure of a frame enters the context, and the controls throw unless they run
 * inside a window's contents.
 */
#include "engine/canvas/overlay/overlay.hpp"

#include "base/errors.hpp"
#include "base/text.hpp"
#include "engine/canvas/overlay/overlay_context.hpp"
#include "engine/canvas/widgets/widget_palette.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/screen.hpp"

#include <algorithm>
#include <cmath>
#include <imgui_internal.h>

namespace quarne::engine {

namespace {

/// The largest screen on which a unit is one pixel.
constexpr Vec2 ReferenceScreen{1600, 900};
/// The scale moves in steps, so that resizing the window does not bake fonts in every frame.
constexpr float ScaleSteps = 8;
constexpr OverlayTextStyle TitleStyle{.Size = 17, .Bold = true, .Align = Align::Center, .Wrap = false};
constexpr float ControlFontSize = 15;
constexpr float FieldPadding = 8;

ImVec2 ToIm(Vec2 vector) {
    return {vector.x, vector.y};
}

ImU32 Pack(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

void FillRect(const Rect& area, Color color) {
    ImGui::GetWindowDrawList()->AddRectFilled(ToIm(area.Position), ToIm(area.Max()), Pack(color));
}

void FrameRect(const Rect& area, Color color) {
    ImGui::GetWindowDrawList()->AddRect(ToIm(area.Position), ToIm(area.Max()), Pack(color));
}

float WidthOf(const ImFont& font, std::string_view line) {
    return font.CalcTextSizeA(font.FontSize, FLT_MAX, 0, line.data(), line.data() + line.size()).x;
}

// The views point into `text` and must not outlive it. An empty text gives no lines, a blank line
// is kept as an empty one, and a newline at the very end adds none.
std::vector<std::string_view> WrapLines(const ImFont& font, std::string_view text, std::optional<float> width) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto line = text.substr(0, text.find('\n'));
        if (width && !line.empty()) {
            // The scale is 1 because fonts are baked at their pixel size. If not even one
            // character fits, the line stays whole, so that each pass removes something and the
            // loop ends.
            const auto* wrap = font.CalcWordWrapPositionA(1, line.data(), line.data() + line.size(), *width);
            line = wrap > line.data() ? std::string_view(line.data(), wrap) : line;
        }
        lines.push_back(line);
        text.remove_prefix(line.size());
        if (text.starts_with('\n'))
            text.remove_prefix(1);
        else
            text = base::TrimStart(text, ' ');
    }
    return lines;
}

/// Gives the height that the text takes. Here Y runs down, so `Top` insets the area's origin.
float DrawText(const ImFont& font, const Rect& area, std::string_view text, const OverlayTextStyle& style,
               float scale) {
    const Vec2 corner = area.Position + Vec2(style.Padding.Left, style.Padding.Top) * scale;
    const Vec2 room = area.Size - style.Padding.Total() * scale;
    const auto lines = WrapLines(font, text, style.Wrap ? std::optional(room.x) : std::nullopt);
    const float height = font.FontSize * static_cast<float>(lines.size());

    // Alignment counts Y upwards, hence the `1 -`. Centred, with 100 pixels of room and 40 of
    // text, the first line starts 30 below the corner.
    float y = corner.y + (room.y - height) * (1 - PointOf(style.Align).y);
    for (const auto line : lines) {
        const auto* end = line.data() + line.size();
        const float spare = room.x - WidthOf(font, line);
        ImGui::GetWindowDrawList()->AddText(&font, font.FontSize, {corner.x + spare * PointOf(style.Align).x, y},
                                            Pack(style.Color), line.data(), end);
        y += font.FontSize;
    }
    return height + style.Padding.Total().y * scale;
}

}  // namespace

// The subscription is the last member, so it is made after the records that FinishFrame uses and
// destroyed before them.
Overlay::Overlay(Engine& owner)
    : engine(owner), frameSubscription(owner.On(FramePhase::DrawOverlay).Subscribe([this] { FinishFrame(); })) {}

Overlay::~Overlay() = default;

// The tighter direction decides, rounded to the nearest eighth and never below 1: 1920 by 1080
// gives a ratio of 1.2, which becomes 1.25.
float Overlay::Scale() const {
    const Vec2 ratio = Vec2(engine.Service<Screen>().Size) / ReferenceScreen;
    return std::max(std::round(std::min(ratio.x, ratio.y) * ScaleSteps) / ScaleSteps, 1.0f);
}

Vec2 Overlay::ScreenSize() const {
    return Vec2(engine.Service<Screen>().Size) / Scale();
}

Rect Overlay::SafeArea() const {
    const Rect safe = Flipped(engine.Service<Screen>().SafeArea());
    return {safe.Position / Scale(), safe.Size / Scale()};
}

void Overlay::EnterContext() {
    if (!context)
        context = std::make_unique<OverlayContext>(engine);
    context->Enter(Scale());
}

Vec2 Overlay::Measure(std::string_view text, const OverlayTextStyle& style, float width) {
    EnterContext();
    const auto& font = *context->FontFor(style.Size, style.Bold);
    // Rounded as ToPixels rounds a label's size, so that the text wraps here where it will wrap
    // when drawn.
    const float room = std::round(width * Scale()) - style.Padding.Total().x * Scale();
    Vec2 pixels{0};
    for (const auto line : WrapLines(font, text, style.Wrap ? std::optional(room) : std::nullopt))
        pixels = {std::max(pixels.x, WidthOf(font, line)), pixels.y + font.FontSize};
    // Rounds up, so that the text still fits: 101 pixels at a scale of 1.25 are 80.8 units and
    // become 81.
    return glm::ceil(pixels / Scale()) + style.Padding.Total();
}

Rect Overlay::ToPixels(const Rect& area) const {
    return {glm::round(area.Position * Scale()), glm::round(area.Size * Scale())};
}

// It is its own inverse: on a screen 900 high, an area at 100 with a height of 50 goes to 750, and
// from there back to 100.
Rect Overlay::Flipped(const Rect& pixels) const {
    return {{pixels.Position.x, static_cast<float>(engine.Service<Screen>().Size.y) - pixels.Max().y}, pixels.Size};
}

void Overlay::Window(std::string_view name, const Rect& area, const OverlayWindowStyle& style,
                     const std::function<void()>& contents) {
    EnterContext();

    // A modal window is one that spans the screen, with the panel painted in its middle.
    const Rect panel = ToPixels(area);
    const Rect extent = style.Modal ? Rect{.Size = engine.Service<Screen>().Size} : panel;
    ImGui::SetNextWindowPos(ToIm(extent.Position));
    ImGui::SetNextWindowSize(ToIm(extent.Size));
    // Focus brings an ImGui window to the front; asking in each frame keeps the modal one above
    // windows that appeared later.
    if (style.Modal)
        ImGui::SetNextWindowFocus();
    ImGui::Begin(std::string(name).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav |
                     (style.TakesPointer ? 0 : ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing));
    if (style.TakesPointer)
        drawing.Covered.push_back(Flipped(extent));
    drawing.Modal = drawing.Modal || style.Modal;

    if (style.Modal)
        FillRect(extent, style.Shade);
    FillRect(panel, style.Color);
    // Set before the title is drawn, because Label throws outside a window. The former value is
    // put back afterwards, so that a window opened within another does not close the outer one to
    // controls.
    const bool wasInWindow = std::exchange(inWindow, true);
    if (!style.Title.empty()) {
        const Rect bar{area.Position, {area.Size.x, TitleHeight}};
        FillRect(ToPixels(bar), widget_palette::SoftAccent);
        Label(bar, style.Title, TitleStyle);
    }
    FrameRect(panel, widget_palette::Edge);
    Guarded(name, contents);
    inWindow = wasInWindow;
    ImGui::End();
}

Rect Overlay::BeginItem(const Rect& area) const {
    if (!inWindow)
        throw base::InvalidOperation("Overlay controls can be drawn only inside a window.");
    const Rect pixels = ToPixels(area);
    ImGui::SetCursorScreenPos(ToIm(pixels.Position));
    return pixels;
}

void Overlay::Label(const Rect& area, std::string_view text, const OverlayTextStyle& style) {
    const Rect pixels = BeginItem(area);
    ImGui::PushClipRect(ToIm(pixels.Position), ToIm(pixels.Max()), true);
    DrawText(*context->FontFor(style.Size, style.Bold), pixels, text, style, Scale());
    ImGui::PopClipRect();
    drawing.Texts.emplace_back(text);
}

bool Overlay::Button(std::string_view name, const Rect& area, std::string_view caption) {
    const Rect pixels = BeginItem(area);
    // The active text field has to let go here, or it would clear `focusedButton` again when it is
    // drawn.
    if (TakeFocusRequest(name)) {
        focusedButton = name;
        ImGui::ClearActiveID();
    }
    // ImGui paints only the button's body, since its label is hidden; the caption is laid over it
    // by Label, which also records it.
    const bool clicked = ImGui::Button(NoteControl(name, pixels).c_str(), ToIm(pixels.Size));
    Label(area, caption, {.Size = ControlFontSize, .Bold = true, .Align = Align::Center, .Wrap = false});

    const bool focused = focusedButton == name;
    if (focused)
        FrameRect(pixels, widget_palette::FocusRing);
    // Without this mark FinishFrame takes the focus away, as from a button no longer drawn.
    drawing.ButtonFocused = drawing.ButtonFocused || focused;
    return clicked || (focused && engine.Service<Input>().WasPressed(Key::Space));
}

void Overlay::TextField(std::string_view name, const Rect& area, std::string& text, std::size_t maxCharacters) {
    constexpr std::size_t MaxBytesPerCharacter = 4;
    const Rect pixels = BeginItem(area);
    const auto label = NoteControl(name, pixels);
    // ImGui does not run while nothing is drawn, so it may not have noticed that this field was gone.
    if (!shown.TextEntry && ImGui::GetActiveID() == ImGui::GetID(label.c_str()))
        ImGui::ClearActiveID();
    // This applies to the next item submitted, so no other item may come between it and InputText.
    if (TakeFocusRequest(name))
        ImGui::SetKeyboardFocusHere();

    // While a field is active ImGui edits a copy of its own, which must be told of the caller's changes.
    const std::string kept(base::CutToUtf16Length(text, maxCharacters));
    const auto adoptCallersText = [](ImGuiInputTextCallbackData* edit) {
        if (const auto* replacement = static_cast<const std::string*>(edit->UserData)) {
            edit->DeleteChars(0, edit->BufTextLen);
            edit->InsertChars(0, replacement->c_str());
        }
        return 0;
    };
    std::string buffer = kept;
    // ImGui writes into the buffer, so it needs full room: 10 characters take 41 bytes, the
    // closing zero included.
    buffer.resize(maxCharacters * MaxBytesPerCharacter + 1);
    // Replacing ImGui's copy also wipes out what was typed into it in this frame, so the typed
    // text is added again.
    auto replacement = kept + engine.Service<Input>().TypedText();

    ImGui::PushFont(context->FontFor(ControlFontSize, /*bold=*/false));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {FieldPadding * Scale(), (pixels.Size.y - ImGui::GetFontSize()) / 2});
    ImGui::SetNextItemWidth(pixels.Size.x);
    // A replacement is passed only if some field had the keyboard in the last drawn frame and this
    // text differs from what the active field then held. A field that has just become active
    // starts from `buffer` anyway.
    ImGui::InputText(label.c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_CallbackAlways, adoptCallersText,
                     kept != activeFieldText && shown.TextEntry ? &replacement : nullptr);
    ImGui::PopStyleVar();
    ImGui::PopFont();

    text = base::CutToUtf16Length(buffer.c_str(), maxCharacters);
    if (ImGui::IsItemActive()) {
        // Remembered before the cut. If the limit took something off, `kept` differs from this in
        // the next frame, and ImGui's copy is replaced by the shorter text.
        activeFieldText = buffer.c_str();
        drawing.TextEntry = Flipped(pixels);
        // Otherwise a space typed into the field would also press the button.
        focusedButton.clear();
    }
}

void Overlay::ScrollingText(std::string_view name, const Rect& area, std::string_view text, float& scroll,
                            const OverlayTextStyle& style) {
    const Rect pixels = BeginItem(area);
    ImGui::BeginChild(NoteControl(name, pixels).c_str(), ToIm(pixels.Size), false, ImGuiWindowFlags_NoNav);
    // This position already includes the scrolling, so the text moves with it.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // The scrollbar's width is left free even while no bar shows, so that its appearance does not
    // change the wrapping. Text aligned to the top needs no height.
    const Rect column{{origin.x, origin.y}, {pixels.Size.x - ImGui::GetStyle().ScrollbarSize, 0}};
    auto fromTop = style;
    fromTop.Align = Align::TopLeft;
    const float height = DrawText(*context->FontFor(style.Size, style.Bold), column, text, fromTop, Scale());
    // Text put straight into the draw list does not count as content; this item gives ImGui the
    // height to scroll over.
    ImGui::Dummy({1, height});

    // A value other than the one handed back last time is the caller's wish; otherwise the player's scrolling holds.
    // It is compared in pixels, so that the place is also restored when the scale changes.
    auto& handedBack = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("scroll"), -1);
    // The stored value starts at -1, so the first drawing takes the caller's place of 0 or more.
    if (scroll * Scale() != handedBack) {
        // With 500 pixels of text in an area of 200 and a scale of 1.25, the furthest scroll is
        // 240 units.
        scroll = Clamp(scroll, 0, (height - pixels.Size.y) / Scale());
        ImGui::SetScrollY(scroll * Scale());
    } else {
        scroll = ImGui::GetScrollY() / Scale();
    }
    // The same product as in the comparison above, so that an untouched `scroll` compares equal
    // exactly.
    handedBack = scroll * Scale();
    ImGui::EndChild();
    drawing.Texts.emplace_back(text);
}

void Overlay::SetFocus(std::string_view name) {
    wantedFocus = name;
}

bool Overlay::TakeFocusRequest(std::string_view name) {
    const bool wanted = wantedFocus == name;
    if (wanted)
        wantedFocus.clear();
    return wanted;
}

// The two number signs hide the name on screen but leave it in ImGui's ID, so names must differ
// within a window.
std::string Overlay::NoteControl(std::string_view name, const Rect& pixels) {
    drawing.Controls.push_back({std::string(name), Flipped(pixels)});
    return "##" + std::string(name);
}

// Runs in each DrawOverlay phase, even if nothing was drawn; `shown` is then emptied and ImGui
// left alone. Text entry is settled before the records change places, because its end shows only
// in the difference between them: a field in `shown` and none in `drawing`.
void Overlay::FinishFrame() {
    if (drawing.TextEntry)
        engine.Service<Input>().BeginTextEntry(*drawing.TextEntry);
    else if (shown.TextEntry)
        engine.Service<Input>().EndTextEntry();
    if (!drawing.ButtonFocused)
        focusedButton.clear();

    shown = std::exchange(drawing, {});
    if (context && context->IsInFrame())
        context->Finish();
}

bool Overlay::CoversPoint(Vec2 pixel) const {
    return std::ranges::any_of(shown.Covered, [&](const Rect& area) { return area.Contains(pixel); });
}

bool Overlay::TakesKeyboard() const {
    return shown.Modal || shown.ButtonFocused || shown.TextEntry;
}

std::optional<Rect> Overlay::FindControl(std::string_view name) const {
    const auto found = std::ranges::find(shown.Controls, name, &NamedArea::Name);
    return found == shown.Controls.end() ? std::nullopt : std::optional(found->Area);
}

}  // namespace quarne::engine
