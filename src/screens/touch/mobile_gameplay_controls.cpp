/*
 * Builds the phone's touch controls under one canvas and shows them only while no interface layer
 * is open. OnCreate lays out the look area, the joystick and the two buttons inside the safe area,
 * and their touches end in the shared AndroidMobileInput. OnUpdate works out the wanted state and
 * calls SetInputActive only when it differs from the last one applied. OnEnable forgets that
 * state, so the next update applies it in full.
 */
#include "screens/touch/mobile_gameplay_controls.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphics/canvas_image.hpp"
#include "engine/canvas/text/text.hpp"
#include "engine/canvas/widget_group.hpp"
#include "engine/scene/singleton.hpp"
#include "player/input/android_mobile_input.hpp"
#include "screens/touch/touch_widgets.hpp"
#include "shell/settings/game_settings_store.hpp"
#include "ui/platform/ui_safe_area.hpp"
#include "ui/router/ui_screen_router.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace quarne::screens {
namespace {

using engine::CanvasImage;
using engine::SceneObject;
using engine::Vec2;

constexpr int SortingOrder = 40;
constexpr Vec2 Middle{0.5f};
constexpr float LookAreaLeft = 0.38f;
constexpr float LowestOpacity = 0.25f;

constexpr float JoystickSide = 210;
constexpr float SmallestJoystickScale = 0.65f;
constexpr float LargestJoystickScale = 1.5f;
constexpr Vec2 JoystickMargin{145, 125};
// As fractions of the joystick's side.
constexpr float KnobSide = 0.44f;
// At scale 1 the knob's centre may move 210 * 0.38 = 79.8 units. Half the knob adds 46.2, so at
// full travel it reaches 126 and overhangs the joystick's half side of 105.
constexpr float KnobTravel = 0.38f;

constexpr engine::Color JoystickColor{0.08f, 0.12f, 0.16f, 0.58f};
constexpr engine::Color KnobColor{0.25f, 0.72f, 1, 0.78f};
constexpr engine::Color ButtonColor{0.08f, 0.12f, 0.16f, 0.66f};

const shell::MobileControlsSettings& SettingsOf(engine::Engine& engine) {
    return engine.Service<shell::GameSettingsStore>().Current().Controls.Mobile;
}

// The lower bound keeps active controls visible: a setting of 0 still gives 0.25.
float OpacityOf(engine::Engine& engine) {
    return std::clamp(SettingsOf(engine).ControlsOpacity, LowestOpacity, 1.0f);
}

MobileLookSurface& CreateLookArea(SceneObject& parent) {
    auto& area = parent.AddChild<CanvasImage>("LookArea", engine::Transparent);
    area.GetRect().Span({LookAreaLeft, 0}, {1, 1});
    return area.Object().Add<MobileLookSurface>();
}

MobileMoveJoystick& CreateJoystick(SceneObject& parent) {
    // Read once, at creation, so a changed size does not reach controls that already exist. A
    // setting of 2 is cut to 1.5, which makes the side 315.
    const float scale = SettingsOf(parent.GetEngine()).JoystickSize;
    const float side = JoystickSide * std::clamp(scale, SmallestJoystickScale, LargestJoystickScale);

    auto& area = parent.AddChild<CanvasImage>("MoveJoystick", JoystickColor);
    // The position is that of the centre. Adding half the side keeps the gap to the corner the
    // same at every size: 145 + 105 = 250 across at scale 1.
    area.GetRect().Place(Vec2(0), Middle, JoystickMargin + side / 2, Vec2(side));

    auto& knob = area.Object().AddChild<CanvasImage>("Knob", KnobColor);
    knob.GetRect().Place(engine::Align::Center, {}, Vec2(side * KnobSide));
    // Keeps the knob from catching the finger in place of the area, whose object carries the
    // joystick.
    knob.SetHitTarget(false);
    return area.Object().Add<MobileMoveJoystick>(knob.GetRect(), side * KnobTravel);
}

/// `position` is that of the centre, from the bottom right corner.
SceneObject& CreateButtonVisual(SceneObject& parent, std::string name, std::string label, Vec2 position, float side) {
    auto& button = parent.AddChild<CanvasImage>(std::move(name), ButtonColor).Object();
    engine::RectOf(button).Place({1, 0}, Middle, position, Vec2(side));

    // A side of 145 gives text of 23.2. The floor of 18 takes over below a side of 112.5.
    const engine::TextStyle style{.Size = std::max(18.0f, side * 0.16f), .Align = engine::Align::Center};
    button.AddChild<engine::Text>("Label", std::move(label), style).GetRect().Stretch();
    return button;
}

}  // namespace

engine::Handle<MobileGameplayControls> MobileGameplayControls::Create(engine::Engine& engine) {
    if (!engine.IsPhone())
        return {};
    return engine::EnsureSingleton<MobileGameplayControls>(engine, "MobileGameplayControls");
}

void MobileGameplayControls::OnCreate() {
    Object().Add<engine::Canvas>(engine::CanvasStyle{.Order = SortingOrder});
    group = &Object().Add<engine::WidgetGroup>();
    group->SetAlpha(OpacityOf(GetEngine()));

    auto& safeArea = ui::UiSafeArea::Create(Object()).Object();
    lookSurface = &CreateLookArea(safeArea);
    joystick = &CreateJoystick(safeArea);

    // After the look area, so that they lie over it.
    auto& buffer = Service<player::AndroidMobileInput>();
    // The handlers keep a reference to the input service, so it has to outlive the buttons.
    CreateButtonVisual(safeArea, "Sprint", "БЕГ", {-285, 150}, 145).Add<MobileHoldButton>([&buffer](bool held) {
        buffer.SetSprint(held);
    });
    CreateButtonVisual(safeArea, "Jump", "ПРЫЖОК", {-125, 255}, 155).Add<MobileTapButton>([&buffer] {
        buffer.QueueJump();
    });
}

void MobileGameplayControls::OnEnable() {
    // An empty value equals neither true nor false, so the next OnUpdate is bound to call
    // SetInputActive.
    inputActive.reset();
    Service<player::AndroidMobileInput>().SetActive(false);
}

void MobileGameplayControls::OnDisable() {
    Service<player::AndroidMobileInput>().Reset();
}

void MobileGameplayControls::OnUpdate() {
    const bool active = GetEngine().IsPhone() && !ui::UiScreenRouter::Instance(GetEngine()).HasOpenLayers();
    if (inputActive != active)
        SetInputActive(active);
}

void MobileGameplayControls::SetInputActive(bool active) {
    inputActive = active;
    if (!active) {
        // A finger that stays down would go on dragging its hidden control.
        lookSurface->Release();
        joystick->Release();
    }
    // By now a held joystick has written its zero move, so the order leaves no old direction
    // behind.
    Service<player::AndroidMobileInput>().SetActive(active);
    group->SetInteractable(active);
    group->SetBlocksPointer(active);
    // Opacity is read again on each activation, so a change made in an open layer shows once it
    // closes. Only the alpha drops to 0: the object stays enabled, and OnUpdate can bring it back.
    group->SetAlpha(active ? OpacityOf(GetEngine()) : 0);
}

}  // namespace quarne::screens
