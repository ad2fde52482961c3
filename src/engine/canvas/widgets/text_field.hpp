#pragma once

#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/line_editor.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/canvas/widgets/widget_palette.hpp"

namespace quarne::engine {

struct TextFieldStyle {
    /// Of what is typed. It never wraps or shrinks: a long text scrolls with the caret.
    TextStyle Typed{.Size = 17};
    TextStyle Placeholder{.Size = 17, .Color = widget_palette::Hint};
    Insets Padding = Insets::Sides(14, 6);
    Color CaretColor = widget_palette::Accent;
    Color SelectionColor = widget_palette::Selection;
    /// In UTF-16 units; 0 means none.
    std::size_t CharacterLimit = 0;
    bool Password = false;
};

/// One line of editable text, which takes the keyboard while it is selected. It goes on an object that has a
/// `CanvasImage` already, and builds the child "Text Area" with "Placeholder" and "Text" in it.
class TextField final : public Widget, public DragHandler {
public:
    explicit TextField(const TextFieldStyle& initialStyle = {}) : style(initialStyle) {}

    const std::string& GetText() const { return content; }
    void SetText(std::string_view value);
    void SetTextSilently(std::string_view value);
    void SetCharacterLimit(std::size_t value);

    bool IsPassword() const { return style.Password; }
    /// Masks the text and keeps it from the clipboard. Caret and selection stay where they are.
    void SetPassword(bool value);

    const LineEditor& Editor() const { return editor; }

    /// Shown while the field is empty; its text is the caller's to set.
    Text& Placeholder() const { return *placeholder; }
    /// What is on the screen: the text or its mask.
    const Text& ShownText() const { return *shownText; }

    // These subscribe for the life of the field.
    void WhenChanged(base::Signal<std::string>::Handler handler) { Listen(Changed, std::move(handler)); }
    void WhenSubmitted(base::Signal<std::string>::Handler handler) { Listen(Submitted, std::move(handler)); }
    base::Signal<std::string> Changed;
    /// Enter was pressed. The field stays selected.
    base::Signal<std::string> Submitted;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnSelectionChanged() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnClick(const PointerEvent&) override {}
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnSubmit() override;
    bool TakesKeyboard() const override { return editing; }

    bool ShouldEdit() const;
    void SetEditing(bool value);
    void ReadKeyboard();
    void PublishEdit();
    std::size_t PositionAt(Vec2 pixel) const;
    void ShowText();
    void ShowCaret();

    TextFieldStyle style;
    LineEditor editor;
    std::string content;
    /// What an input method is still putting together; shown at the caret and not yet part of the text.
    std::string composition;
    bool editing = false;
    std::uint64_t editingSinceFrame = 0;
    double caretMovedAt = 0;
    float scroll = 0;
    CanvasRect* textArea = nullptr;
    Text* placeholder = nullptr;
    Text* shownText = nullptr;
    CanvasImage* caret = nullptr;
    CanvasImage* highlight = nullptr;
};

}  // namespace quarne::engine
