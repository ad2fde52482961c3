/*
 * Turns one state into what a window shows. Apply stores the state, hides the views, switches the
 * content and the controls, and then lets ShowView bring up the overlay or a card. The texts of
 * the cards come from a table, and a message that is not blank replaces the usual one. Parts that
 * were left out are skipped.
 */
#include "ui/states/quarne_state_presenter.hpp"

#include "base/text.hpp"
#include "engine/canvas/widgets/widget.hpp"
#include "ui/states/quarne_loading_overlay.hpp"
#include "ui/states/quarne_state_view.hpp"

#include <algorithm>

namespace quarne::ui {
namespace {

using enum QuarneComponentState;

struct CardTexts {
    QuarneComponentState State;
    std::string_view Title;
    std::string_view UsualMessage;
    /// Empty where trying again makes no sense.
    std::string_view RetryLabel;
};

// Loading and Ready have no entry, so the search in ShowView ends without a card for them.
constexpr CardTexts Cards[] = {
    {Empty, "Нет данных", "Список пуст.", ""},
    {Error, "Ошибка", "Произошла ошибка.", "Повторить"},
    {Disabled, "Недоступно", "Компонент недоступен.", ""},
    {Stale, "Данные устарели", "Требуется повторная синхронизация с сервером.", "Обновить"},
};

}  // namespace

void QuarneStatePresenter::Apply(QuarneComponentState state, std::string_view message, bool canRetry,
                                 std::function<void()> retry) {
    // Comes first, because ShowsContent, AllowsInput and ShowView read the state from here.
    current = state;
    HideViews();
    if (parts.Content)
        parts.Content->SetActive(ShowsContent());
    for (const auto& control : parts.Controls) {
        if (control)
            control->SetInteractable(AllowsInput());
    }
    ShowView(message, canRetry ? std::move(retry) : nullptr);
}

bool QuarneStatePresenter::ShowsContent() const {
    // Stale data stays visible together with its card, while Loading and Disabled hide the content
    // whatever the flags say.
    return current == Ready || current == Stale || (current == Empty && parts.KeepContentOnEmpty) ||
           (current == Error && parts.KeepContentOnError);
}

bool QuarneStatePresenter::AllowsInput() const {
    // Input stays usable after an error or an empty result, so that a filter, for example, can
    // still be changed.
    return current == Ready || current == Empty || current == Error || current == Stale;
}

void QuarneStatePresenter::HideViews() const {
    if (parts.Loading)
        parts.Loading->Hide();
    if (parts.Empty)
        parts.Empty->Hide();
    if (parts.Error)
        parts.Error->Hide();
}

void QuarneStatePresenter::ShowView(std::string_view message, std::function<void()> retry) const {
    const auto messageOr = [&](std::string_view usual) { return base::IsBlank(message) ? usual : message; };
    if (current == Loading && parts.Loading)
        parts.Loading->Show(messageOr(QuarneLoadingOverlay::DefaultMessage));

    const auto* card = std::ranges::find(Cards, current, &CardTexts::State);
    // The error view also carries the cards of Disabled and Stale; only Empty has a view of its
    // own.
    QuarneStateView* view = parts.Error.Get();
    if (current == Empty)
        view = parts.Empty.Get();
    // For Disabled the label is empty, so the view shows no button even when a retry action is
    // passed.
    if (card != std::end(Cards) && view)
        view->Show(card->Title, messageOr(card->UsualMessage), card->RetryLabel, std::move(retry));
}

}  // namespace quarne::ui
