#pragma once

#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "engine/canvas/widgets/widget_palette.hpp"

namespace quarne::engine {

struct DropdownStyle {
    Color BodyColor = widget_palette::Body;
    Color ListColor = widget_palette::Body;
    /// Of the caption and the options.
    TextStyle Label{.Size = 15, .Wrap = false};
    Insets LabelInsets{.Left = 14, .Right = 10};
    float ItemHeight = 42;
    /// A longer list scrolls.
    float MaxListHeight = 260;
};

/// One choice among several texts. It builds its graphics itself.
class Dropdown final : public Widget {
public:
    explicit Dropdown(const DropdownStyle& initialStyle = {}) : style(initialStyle) {}

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the index, clamped to the new list, silently.
    void SetOptions(std::vector<std::string> value);

    void SetValue(int index);
    void SetValueSilently(int index);

    /// Makes "Dropdown List" as the canvas's last child, below the control or, for lack of room, above it. Its options
    /// are "Item 0", "Item 1" and so on. It may be moved and resized.
    void Open();
    void Close();
    /// Null while closed.
    CanvasRect* List() const { return list.Get(); }

    CanvasImage& Background() const { return *background; }
    Text& Caption() const { return *caption; }

    /// Subscribes for the life of the dropdown.
    void WhenChanged(base::Signal<int>::Handler handler) { Listen(Changed, std::move(handler)); }
    base::Signal<int> Changed;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnSubmit() override { Open(); }
    void AddBlocker(SceneObject& canvas);
    void PlaceList(const CanvasRect& canvas);
    Widget& AddItem(SceneObject& column, int index);
    void CloseIfCancelled();
    void Dismiss(std::optional<int> choice);

    DropdownStyle style;
    std::vector<std::string> options;
    int chosen = 0;
    CanvasImage* background = nullptr;
    Text* caption = nullptr;
    Handle<CanvasRect> list;
    Handle<SceneObject> blocker;
    base::Subscription cancelWatch;
};

}  // namespace quarne::engine
