/*
 * Runs the screen on which a player picks a character to enter the world with, or creates one.
 * Show builds the screen, attaches it to the host and fills the list; the buttons then lead to
 * requests that go out through the caller's callbacks. The `busy` flag ties this together:
 * StartRequest sets it, the handlers for user input ignore input while it is set, and a created
 * character or a failure clears it. `selectedId` decides whether entering is possible and which
 * button gets the focus.
 */
#include "screens/characters/character_selection_screen.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "engine/canvas/widgets/button.hpp"
#include "engine/canvas/widgets/text_field.hpp"
#include "engine/scene/scene.hpp"
#include "ports/client_session_port.hpp"
#include "protocol/protocol_constants.hpp"
#include "screens/failure_explanation.hpp"
#include "shell/localization/game_localization.hpp"
#include "shell/localization/localization_keys.hpp"
#include "shell/presentation/client_screen_host.hpp"

#include <exception>
#include <utility>

namespace quarne::screens {
namespace {

using Page = CharacterSelectionView::Page;
using protocol::CharacterSummary;

constexpr const auto& Keys = shell::LocalizationKeys::Extended;
constexpr std::size_t MinNameLength = 3;

// The character limits count UTF-16 units and the last limit counts UTF-8 bytes, so a name must
// pass both. Three Cyrillic letters are 3 units and 6 bytes; two emoji beyond the basic plane are
// already 4 units.
bool IsValidName(std::string_view name) {
    const auto length = base::Utf16Length(name);
    return length >= MinNameLength && length <= CharacterSelectionView::MaxNameLength &&
           name.size() <= protocol::MaxCharacterNameBytes;
}

}  // namespace

engine::Handle<CharacterSelectionScreen> CharacterSelectionScreen::Show(engine::Engine& engine,
                                                                        shell::IClientScreenHost* screenHost,
                                                                        ports::IClientSessionPort* session,
                                                                        std::vector<CharacterSummary> characters,
                                                                        Callbacks callbacks) {
    auto& screen = engine.GetScene().CreatePersistent("CharacterSelectionScreen").Add<CharacterSelectionScreen>();
    if (screenHost)
        screen.screenLease =
            screenHost->AttachPrimary(shell::ClientPrimaryScreenState::CharacterSelection, screen.Object());
    // Attaching may already have ended the screen. The caller then gets an empty handle, and
    // neither callbacks nor session are connected.
    if (!screen.IsAlive())
        return {};

    screen.actions = std::move(callbacks);
    if (session)
        screen.FollowSession(*session);
    screen.SetCharacters(std::move(characters));
    // Comes after SetCharacters, so the prompt for a name replaces the status that it set for the
    // empty list.
    if (screen.listed.empty())
        screen.ShowCreatePage();
    return screen;
}

void CharacterSelectionScreen::OnCreate() {
    view.emplace(Object());
    view->EnterButton->WhenClicked([this] { OnEnterClicked(); });
    view->CreateCharacterButton->WhenClicked([this] { ShowCreatePage(); });
    view->CancelButton->WhenClicked([this] { OnCancelClicked(); });
    view->CreateSubmitButton->WhenClicked([this] { SubmitCreate(); });
    view->CreateBackButton->WhenClicked([this] { ShowListPage(); });
    view->NameInput->WhenSubmitted([this](const auto&) { SubmitCreate(); });
}

void CharacterSelectionScreen::OnDestroy() {
    // There is no lease if Show was called without a host.
    if (screenLease)
        screenLease->Dispose();
}

void CharacterSelectionScreen::SetCharacters(std::vector<CharacterSummary> value) {
    listed = std::move(value);
    view->List().Rebuild(listed, [this](const CharacterSummary& character) { Select(character); });
    // The old choice may be missing from the new list, so it is dropped before the first entry, if
    // there is one, becomes the choice.
    selectedId.reset();
    if (!listed.empty()) {
        selectedId = listed.front().CharacterId;
        view->List().Highlight(*selectedId);
    }
    view->SetStatus(Localized(listed.empty() ? Keys.CharacterEmptyDescription : Keys.CharacterSelectDescription));
    // Leaves the flag as it is but passes the changed selection on to the view, which enables or
    // disables entering accordingly.
    SetBusy(busy);
    FocusMainControl();
}

void CharacterSelectionScreen::ShowCreatePage() {
    if (busy)
        return;
    view->ShowPage(Page::Create);
    view->SetStatus(Localized(Keys.CharacterEnterName));
    view->NameInput->SetTextSilently("");
    FocusMainControl();
}

void CharacterSelectionScreen::ShowListPage() {
    if (busy)
        return;
    view->ShowPage(Page::List);
    view->SetStatus(Localized(listed.empty() ? Keys.CharacterEmpty : Keys.CharacterSelectDescription));
    FocusMainControl();
}

void CharacterSelectionScreen::Select(const CharacterSummary& character) {
    if (busy)
        return;
    selectedId = character.CharacterId;
    view->List().Highlight(character.CharacterId);
    view->SetStatus(Service<shell::GameLocalization>().Format(Keys.CharacterSelected, character.Name));
    SetBusy(false);
    FocusMainControl();
}

void CharacterSelectionScreen::SubmitCreate() {
    if (busy)
        return;
    // The trimmed name is both what gets checked and what gets sent, so outer spaces do not count
    // towards the minimum length.
    const std::string name(base::Trim(view->NameInput->GetText()));
    if (!IsValidName(name))
        return view->SetError(Localized(Keys.CharacterNameInvalid));
    if (!actions.Create)
        return view->SetError(Localized(Keys.CharacterCreationUnavailable));

    // The answer may come after the screen is gone, so the callbacks hold a handle and test it
    // rather than capture `this`.
    const engine::Handle<CharacterSelectionScreen> screen = *this;
    const Created created = [screen](const CharacterSummary& character) {
        if (screen)
            screen->OnCharacterCreated(character);
    };
    const Failed failed = [screen](const std::string& error) {
        if (screen)
            screen->EndRequestWithFailure(base::IsBlank(error) ? screen->Localized(Keys.CharacterCreationFailed)
                                                               : error);
    };
    // Capturing by reference works because StartRequest calls the function before it returns,
    // while these locals still exist.
    StartRequest(Keys.CharacterCreating, [&] { actions.Create(name, created, failed); });
}

void CharacterSelectionScreen::OnEnterClicked() {
    // If the callback returns normally, the screen stays busy; only a later failure lets the
    // player try again here.
    if (!busy && selectedId && actions.Selected)
        StartRequest(Keys.CharacterEnteringWorld, [this] { actions.Selected(*selectedId); });
}

void CharacterSelectionScreen::OnCancelClicked() {
    if (busy)
        return;
    // A given callback takes the place of closing, so the screen then stays open unless the
    // callback closes it.
    if (actions.Cancelled)
        actions.Cancelled();
    else
        Close();
}

void CharacterSelectionScreen::FollowSession(ports::IClientSessionPort& session) {
    Listen(session.StatusChanged(), [this](const std::string& line) {
        if (IsActiveAndEnabled())
            view->AddNetworkLine(line);
    });
    Listen(session.ConnectionFailed(), [this](const std::string& message) { OnNetworkFailed(message); });
    Listen(session.RequestRejected(), [this](const ports::ZeltoRejection& rejection) {
        OnNetworkFailed(base::Format("Request rejected: {0}: {1}", rejection.Kind, rejection.Code));
    });
    // The events report only what happens from now on, so the present state is written as a first
    // line.
    view->AddNetworkLine(base::Format("ZELT auth: {0}; stage={1}", session.AuthEndpoint(), session.NetworkStage()));
}

void CharacterSelectionScreen::OnNetworkFailed(const std::string& message) {
    if (!IsActiveAndEnabled())
        return;
    EndRequestWithFailure(base::IsBlank(message) ? "Network operation failed." : message);
    view->AddNetworkLine("ERROR: " + message);
}

void CharacterSelectionScreen::OnCharacterCreated(const CharacterSummary& character) {
    // Must come first, since ShowListPage and Select do nothing while busy.
    SetBusy(false);
    auto extended = listed;
    extended.push_back(character);
    SetCharacters(std::move(extended));
    ShowListPage();
    // SetCharacters has just chosen the first entry; this moves the choice to the new one. With
    // two characters before, the choice goes from the first to the third.
    Select(character);
}

void CharacterSelectionScreen::StartRequest(std::string_view statusKey, const std::function<void()>& send) {
    // The flag and status are set before sending because the answer may arrive during the call;
    // set afterwards, they would overwrite its result.
    SetBusy(true);
    view->SetStatus(Localized(statusKey));
    try {
        send();
    } catch (const std::exception& error) {
        // An exception while sending takes the same path as a reported network failure, so it does
        // not reach the button's click handler.
        OnNetworkFailed(error.what());
    }
}

void CharacterSelectionScreen::EndRequestWithFailure(std::string_view message) {
    // A recognized failure yields a localization key; otherwise the message is shown as it came.
    const auto explanation = TryExplainFailure(message);
    view->SetError(explanation ? Localized(*explanation) : std::string(message));
    SetBusy(false);
    FocusMainControl();
}

void CharacterSelectionScreen::SetBusy(bool value) {
    busy = value;
    view->SetInteractable(/*idle=*/!busy, /*canEnter=*/selectedId.has_value());
}

void CharacterSelectionScreen::FocusMainControl() {
    // On the list page the focus goes to entering if a character is chosen, and to creating one if
    // not.
    if (view->ShownPage() == Page::Create)
        view->NameInput->Select();
    else
        (selectedId ? view->EnterButton : view->CreateCharacterButton)->Select();
}

std::string CharacterSelectionScreen::Localized(std::string_view key) const {
    return Service<shell::GameLocalization>().Get(key);
}

}  // namespace quarne::screens
