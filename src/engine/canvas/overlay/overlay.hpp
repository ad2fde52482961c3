#pragma once

#include "base/signal.hpp"
#include "engine/canvas/canvas_geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quarne::engine {

class Engine;
class OverlayContext;

struct OverlayWindowStyle {
    /// A bar of `Overlay::TitleHeight` along the top, unless empty.
    std::string_view Title;
    engine::Color Color{0.025f, 0.038f, 0.058f, 0.94f};
    /// Lies above all other windows, covers the screen in `Shade`, and keeps the pointer and the keys from the rest.
    bool Modal = false;
    engine::Color Shade{0, 0, 0, 0.55f};
    /// False for a read-out that the pointer passes through.
    bool TakesPointer = true;
};

struct OverlayTextStyle {
    float Size = 15;
    bool Bold = false;
    engine::Align Align = engine::Align::TopLeft;
    engine::Color Color = White;
    bool Wrap = true;
    Insets Padding;
};

/// Service: immediate-mode windows above every canvas, for tools and last-resort messages. Call it from
/// `Component::OnOverlay` in each frame in which something is to be seen; in other frames it costs nothing.
///
/// Every rectangle is in overlay units from the screen's TOP left corner, with Y down, inside windows too. A unit is
/// one pixel on small screens and grows on large ones.
class Overlay {
public:
    static constexpr float TitleHeight = 34;

    explicit Overlay(Engine& owner);
    ~Overlay();

    Vec2 ScreenSize() const;
    Rect SafeArea() const;
    /// The room that a label needs, padding included. A style that wraps does so within `width`.
    Vec2 Measure(std::string_view text, const OverlayTextStyle& style, float width);

    /// A panel. The functions below may be called only from `contents`.
    void Window(std::string_view name, const Rect& area, const OverlayWindowStyle& style,
                const std::function<void()>& contents);

    void Label(const Rect& area, std::string_view text, const OverlayTextStyle& style = {});
    /// True when it was clicked, or pressed with Space while it has the focus. Enter is left to the caller.
    bool Button(std::string_view name, const Rect& area, std::string_view caption);
    /// Edits `text` in place; the caller may change it between frames.
    void TextField(std::string_view name, const Rect& area, std::string& text, std::size_t maxCharacters);
    /// Wrapped text with a scrollbar. `scroll` is the distance from the top: a huge one goes to the very bottom.
    void ScrollingText(std::string_view name, const Rect& area, std::string_view text, float& scroll,
                       const OverlayTextStyle& style = {});
    /// Gives the keyboard to the button or field of that name when it is next drawn.
    void SetFocus(std::string_view name);

    // These tell of the last frame that was drawn.
    bool CoversPoint(Vec2 pixel) const;
    bool TakesKeyboard() const;
    /// Where a button or field is, in pixels from the bottom left corner as pointers count.
    std::optional<Rect> FindControl(std::string_view name) const;
    /// Every title, label and caption, in the order of drawing.
    const std::vector<std::string>& ShownTexts() const { return shown.Texts; }

private:
    struct NamedArea {
        std::string Name;
        Rect Area;
    };

    struct FrameRecord {
        std::vector<Rect> Covered;
        std::vector<NamedArea> Controls;
        std::vector<std::string> Texts;
        /// The text field that has the keyboard.
        std::optional<Rect> TextEntry;
        bool Modal = false;
        bool ButtonFocused = false;
    };

    float Scale() const;
    void EnterContext();
    Rect ToPixels(const Rect& area) const;
    /// Between pixels from the top, as ImGui counts, and pixels from the bottom.
    Rect Flipped(const Rect& pixels) const;
    Rect BeginItem(const Rect& area) const;
    /// Gives the label by which ImGui knows the control.
    std::string NoteControl(std::string_view name, const Rect& pixels);
    bool TakeFocusRequest(std::string_view name);
    void FinishFrame();

    Engine& engine;
    std::unique_ptr<OverlayContext> context;
    FrameRecord drawing;
    FrameRecord shown;
    std::string wantedFocus;
    std::string focusedButton;
    std::string activeFieldText;
    bool inWindow = false;
    base::Subscription frameSubscription;
};

}  // namespace quarne::engine
