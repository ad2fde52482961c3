/*
 * Plays the user for UI tests: it finds what the canvases show, turns it into screen positions and
 * sends mouse, touch and key events there. Lookups start from a fresh list of laid-out objects in
 * back-to-front order, and searching it backwards makes the frontmost match win. Clicks and the
 * start of a drag first check that the pointer would really meet the target. Failed lookups throw
 * with a message that says what was sought. TextProblems uses the same list to report text that
 * does not fit or is cut off.
 */
#include "support/ui_driver.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "engine/canvas/canvas_system.hpp"
#include "engine/canvas/events/pointers.hpp"
#include "engine/canvas/layout/layout_pass.hpp"
#include "engine/canvas/overlay/overlay.hpp"
#include "engine/canvas/text/text_layout.hpp"
#include "engine/canvas/widgets/scroll_view.hpp"
#include "engine/canvas/widgets/text_field.hpp"

#include <algorithm>

namespace quarne::tests {

using namespace engine;

namespace {

// Adds a parent before its children, so that what is drawn on top comes later in the list.
void CollectShown(CanvasRect& rect, std::vector<SceneObject*>& shown) {
    shown.push_back(&rect.Object());
    ForEachChildRect(rect.Object(), [&](CanvasRect& child) { CollectShown(child, shown); });
}

/// From back to front, laid out.
std::vector<SceneObject*> ShownObjects(Engine& engine) {
    const auto canvases = engine.Service<CanvasSystem>().Canvases();
    std::vector<SceneObject*> shown;
    // The loop walks a copy of the list, so it does not depend on the canvas system's own list
    // staying unchanged during Refresh.
    for (auto* canvas : std::vector(canvases.begin(), canvases.end())) {
        canvas->Refresh();
        CollectShown(canvas->GetRect(), shown);
    }
    return shown;
}

std::vector<Text*> ShownTextComponents(Engine& engine) {
    std::vector<Text*> texts;
    for (const auto* object : ShownObjects(engine)) {
        if (auto* text = object->Get<Text>(); text && text->IsEnabled() && !text->GetText().empty())
            texts.push_back(text);
    }
    return texts;
}

// The last part of the path must name the object itself, but levels between the parts may be left
// out. For "Window/Ok" and an Ok inside Window/Footer, "/Ok" is cut off, Footer does not match the
// remaining "Window", and the next parent up does. The full comparison comes first, so a name that
// itself contains a slash can still match.
bool MatchesPath(const SceneObject& object, std::string_view path) {
    if (object.Name() == path)
        return true;
    if (!path.ends_with("/" + object.Name()))
        return false;
    path.remove_suffix(object.Name().size() + 1);
    for (const auto* above = object.Parent(); above; above = above->Parent()) {
        if (MatchesPath(*above, path))
            return true;
    }
    return false;
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// Whether a mask or the edge of the screen takes away part of a glyph.
bool IsClipped(Text& text) {
    constexpr float CapitalHeight = 0.73f;
    const auto& rect = text.GetRect();
    // Text that can be scrolled along an axis may run past the edge there, so that axis is not
    // checked.
    const bool scrollsSideways = text.Object().GetInParents<TextField>() != nullptr;
    const bool scrollsUpward = text.Object().GetInParents<ScrollView>() != nullptr;

    Rect window = rect.GetCanvas()->GetRect().ScreenBounds();
    for (const auto* above = rect.ParentRect(); above; above = above->ParentRect()) {
        if (above->ClipsChildren())
            window = scrollsUpward ? above->ScreenBounds() : Intersection(window, above->ScreenBounds());
    }
    // Negative insets enlarge the window by one on each side, so rounding at an edge does not
    // count as clipping.
    window = Insets::All(-1).Shrink(window);

    const auto transform = rect.ScreenTransform();
    const Vec2 corner = rect.LocalBounds().Position;
    // The box runs from the pen over the glyph's advance and 0.73 of its size, so size 20 gives a
    // height of 14.6. Spaces and control characters are passed over, as they leave no visible
    // mark.
    return std::ranges::any_of(text.Layout().Glyphs(), [&](const PlacedGlyph& glyph) {
        const Rect ink =
            transform.Apply(Rect{corner + glyph.Pen, {glyph.Shape.Advance, glyph.Shape.Size * CapitalHeight}});
        const auto leaves = [&](int axis) {
            return ink.Position[axis] < window.Position[axis] || ink.Max()[axis] > window.Max()[axis];
        };
        return glyph.Shape.Character > U' ' && ((!scrollsSideways && leaves(0)) || (!scrollsUpward && leaves(1)));
    });
}

}  // namespace

SceneObject* UiDriver::TryFind(std::string_view path) const {
    const auto shown = ShownObjects(engine);
    const auto found =
        std::find_if(shown.rbegin(), shown.rend(), [&](auto* object) { return MatchesPath(*object, path); });
    return found == shown.rend() ? nullptr : *found;
}

SceneObject& UiDriver::Find(const Target& target) const {
    // An object given directly wins over the path and is not checked for being shown.
    if (auto* object = target.Object ? target.Object : TryFind(target.Path))
        return *object;
    throw base::InvalidOperation("Nothing called '" + target.Path + "' is shown.");
}

SceneObject& UiDriver::FindText(std::string_view text) const {
    const auto texts = ShownTextComponents(engine);
    // The whole text must match, unlike in Shows, which accepts a piece. The overlay's texts can
    // appear in the error message but are not searched here.
    const auto found =
        std::find_if(texts.rbegin(), texts.rend(), [&](auto* shown) { return shown->GetText() == text; });
    if (found == texts.rend())
        throw base::InvalidOperation(
            base::Format("The text '{0}' is not among: {1}", text, base::Join(ShownTexts(), " | ")));
    return (*found)->Object();
}

std::string UiDriver::TextOf(const Target& target) const {
    // A text field answers with its own text; otherwise the target needs a Text component.
    const auto* field = Find(target).Get<TextField>();
    return field ? field->GetText() : Get<Text>(target).GetText();
}

std::vector<std::string> UiDriver::ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto* text : ShownTextComponents(engine))
        texts.push_back(text->GetText());
    // The overlay is not part of the canvases, and an engine without one is fine.
    if (const auto* overlay = engine.FindService<Overlay>())
        texts.insert(texts.end(), overlay->ShownTexts().begin(), overlay->ShownTexts().end());
    return texts;
}

bool UiDriver::Shows(std::string_view piece) const {
    return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return text.find(piece) != text.npos; });
}

Vec2 UiDriver::PointOn(const Target& target, Vec2 fraction) {
    auto& rect = RectOf(Find(target));
    // The order matters: Reveal needs a current layout, and since it may scroll the target, the
    // screen position is taken only afterwards. A fraction of (0.5, 0.5) on a 200 x 50 rectangle
    // is 100 and 25 from its corner.
    rect.LayOutNow();
    if (auto* view = rect.Object().GetInParents<ScrollView>())
        view->Reveal(rect);
    return rect.ToScreen(rect.LocalBounds().Position + rect.LocalBounds().Size * fraction);
}

Vec2 UiDriver::ReachablePointOn(const Target& target) {
    // This comes before the hit test because it may scroll the target into view.
    const Vec2 pixel = PointOn(target);
    const auto& object = Find(target);
    const auto* hit = engine.Service<Pointers>().HitAt(pixel);
    // A hit on a descendant or an ancestor counts too, such as a label inside a button or the
    // button around a label. Anything else covers the target, and the error names it.
    if (!hit || (!hit->IsWithin(object) && !object.IsWithin(*hit))) {
        throw base::InvalidOperation(base::Format("The pointer meets {0} where '{1}' is.",
                                                  hit ? "'" + PathOf(*hit) + "'" : "nothing", PathOf(object)));
    }
    return pixel;
}

void UiDriver::MoveMouse(Vec2 pixel) {
    Send(engine, {MouseMoveEvent{pixel, pixel - engine.Service<Input>().MousePosition()}});
}

void UiDriver::SetPointer(Vec2 pixel, bool down, MouseButton button) {
    // On a phone the left button becomes finger 0. Other buttons stay mouse events, with a move
    // first so that the pointer is already at the pixel when the button changes.
    if (engine.IsPhone() && button == MouseButton::Left)
        Touch(0, down ? TouchPhase::Began : TouchPhase::Ended, pixel);
    else
        Send(engine, {MouseMoveEvent{pixel}, MouseButtonEvent{button, down, pixel}});
}

void UiDriver::Click(const Target& target, MouseButton button) {
    ClickAt(ReachablePointOn(target), button);
}

void UiDriver::ClickAt(Vec2 pixel, MouseButton button) {
    SetPointer(pixel, true, button);
    SetPointer(pixel, false, button);
}

void UiDriver::ClickOverlay(std::string_view controlName) {
    const auto area = engine.Service<Overlay>().FindControl(controlName);
    if (!area)
        throw base::InvalidOperation(base::Format("The overlay shows no control called '{0}'.", controlName));
    ClickAt(area->Center());
}

void UiDriver::Drag(const Target& from, const Target& to) {
    // Only the start has to be reachable; the end is just a position, so something else may cover
    // it.
    DragBetween(ReachablePointOn(from), PointOn(to));
}

void UiDriver::DragBetween(Vec2 fromPixel, Vec2 toPixel) {
    SetPointer(fromPixel, true, MouseButton::Left);
    // The stop halfway makes the drag a movement in two parts: from (0, 0) to (100, 40) it passes
    // (50, 20).
    for (const Vec2& pixel : {(fromPixel + toPixel) * 0.5f, toPixel}) {
        if (engine.IsPhone())
            Touch(0, TouchPhase::Moved, pixel);
        else
            MoveMouse(pixel);
    }
    SetPointer(toPixel, false, MouseButton::Left);
}

void UiDriver::Scroll(const Target& target, float notches) {
    // The move puts the pointer over the target before the wheel turns.
    Send(engine, {MouseMoveEvent{PointOn(target)}, ScrollEvent{{0, notches}}});
}

void UiDriver::Touch(int finger, TouchPhase phase, Vec2 pixel) {
    Send(engine, {TouchEvent{finger, phase, pixel}});
}

void UiDriver::Choose(const Target& dropdown, int index) {
    Click(dropdown);
    // The item is looked up only after the first click, since the list has to be open to be found.
    // Index 2 looks for "Dropdown List/Item 2".
    Click(base::Format("Dropdown List/Item {0}", index));
}

void UiDriver::Fill(const Target& field, std::string text) {
    Click(field);
    // Ctrl+A selects the old text, so that typing replaces it.
    Press(Key::A, {.Ctrl = true});
    Type(std::move(text));
}

void UiDriver::Press(Key key, KeyModifiers modifiers) {
    const auto setModifiers = [&](bool down) {
        for (const auto& [wanted, modifier] :
             {std::pair(modifiers.Shift, Key::LeftShift), std::pair(modifiers.Ctrl, Key::LeftCtrl),
              std::pair(modifiers.Alt, Key::LeftAlt)}) {
            if (wanted)
                engine.Service<Input>().Push(KeyEvent{.Code = modifier, .Down = down});
        }
    };
    // The modifiers go down before the key is tapped and up after it, so none stays held for later
    // input.
    setModifiers(true);
    Tap(engine, key);
    setModifiers(false);
}

std::vector<std::string> UiDriver::TextProblems() const {
    std::vector<std::string> problems;
    for (auto* text : ShownTextComponents(engine)) {
        const auto* field = text->Object().GetInParents<TextField>();
        // The text a field shows for its content may be longer than the field, so it is no
        // problem. Other texts inside the field are still checked.
        if (field && &field->ShownText() == text)
            continue;
        const bool fits = text->Layout().Fits();
        if (!fits || IsClipped(*text)) {
            const Vec2 size = text->GetRect().Size();
            // Text that both overflows and is clipped is reported once, as too small for its text.
            problems.push_back(base::Format("{0} ({1:0.#} x {2:0.#}) {3}: \"{4}\"", PathOf(text->Object()), size.x,
                                            size.y, fits ? "is clipped" : "is too small for its text",
                                            text->GetText()));
        }
    }
    return problems;
}

}  // namespace quarne::tests
