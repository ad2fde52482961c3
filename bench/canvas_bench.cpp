/*
 * Puts the widget gallery on one canvas and measures it in three states: untouched from frame to
 * frame, with one text changing each frame, and drawn to a captured frame. Each timing is the
 * median of 200 runs. The order matters, because the first two figures are taken before graphics
 * are enabled, and the last one ends with the root switched off.
 */
#include "engine/canvas/widget_gallery.hpp"
#include "support/figures.hpp"
#include "support/screenshots.hpp"
#include "support/ui_driver.hpp"

namespace {

using namespace quarne;

constexpr int Frames = 200;

double MedianMilliseconds(const std::function<void(int frame)>& work) {
    std::vector<double> samples;
    for (int frame = 0; frame < Frames; ++frame)
        samples.push_back(bench::MillisecondsOf([&] { work(frame); }));
    return bench::Percentile(samples, 0.5);
}

void MeasureUnchangedCanvas(tests::TestEngine& engine, engine::Canvas& canvas) {
    // Work left over from building and hovering is done before the counters are read, so that only
    // the 200 frames below count.
    engine.StepFor(1);
    canvas.Mesh();
    const auto layouts = canvas.LayoutCount();
    const auto allocations = bench::AllocationCount();
    for (int frame = 0; frame < Frames; ++frame) {
        engine.StepFrame();
        canvas.Mesh();
    }
    // Read before the frame timing further down, whose growing sample vector allocates too.
    const auto allocated = bench::AllocationCount() - allocations;
    bench::ReportAtMost("Unchanged canvas: allocations", static_cast<double>(allocated), 0, "");
    bench::ReportAtMost("Unchanged canvas: layouts", static_cast<double>(canvas.LayoutCount() - layouts), 0, "");
    bench::ReportAtMost("Unchanged canvas: frame without drawing", MedianMilliseconds([&](int) { engine.StepFrame(); }),
                        0.1, "ms");
}

}  // namespace

int main() {
    tests::TestEngine engine;
    tests::UiDriver ui(engine);
    auto& root = engine.Create();
    const tests::WidgetGallery gallery(root, /*inRussian=*/true);
    auto& canvas = *root.Get<engine::Canvas>();
    engine.Service<engine::Overlay>();
    ui.Hover("Dropdown");
    MeasureUnchangedCanvas(engine, canvas);

    auto& title = ui.Get<engine::Text>("Title");
    const auto changeText = [&](int frame) {
        // The frame number differs from the text before it, so no run meets an unchanged title.
        title.SetText(std::to_string(frame));
        canvas.Mesh();
    };
    bench::ReportAtMost("Canvas with every widget: layout and repaint", MedianMilliseconds(changeText), 1, "ms");

    tests::EnableGraphics(engine);
    // Reading the frame back makes GL finish it. What that costs by itself is taken off.
    const auto capture = [&](int) { tests::CaptureFrame(engine); };
    // Has to be taken while the root is still active. With 20 ms here and 8 ms after switching it
    // off, 12 ms is reported.
    const double withCanvas = MedianMilliseconds(capture);
    root.SetActive(false);
    bench::ReportAtMost("Canvas with every widget: drawing at 1280 x 720", withCanvas - MedianMilliseconds(capture), 16,
                        "ms");
}
