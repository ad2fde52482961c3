#pragma once

#include "engine/scene/scene_object.hpp"
#include "screens/characters/character_selection_view.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarne::ports {
class IClientSessionPort;
}

namespace quarne::shell {
class IClientScreenHost;
class IClientScreenLease;
}  // namespace quarne::shell

namespace quarne::screens {

/// Lets the player choose or create a character. It sends nothing itself: it only hears the session, and acts
/// through the callbacks of whoever shows it.
class CharacterSelectionScreen final : public engine::Component {
public:
    using Created = std::function<void(const protocol::CharacterSummary&)>;
    using Failed = std::function<void(const std::string&)>;

    /// An error that one of these raises is shown as a failure of the request.
    struct Callbacks {
        std::function<void(std::uint64_t characterId)> Selected;
        /// Without this, leaving closes the screen.
        std::function<void()> Cancelled;
        /// Answers once, at once or later, through one of its two arguments.
        std::function<void(std::string_view name, const Created&, const Failed&)> Create;
    };

    /// The host and the session may be null. Without characters the screen opens on the creation page.
    static engine::Handle<CharacterSelectionScreen> Show(engine::Engine& engine, shell::IClientScreenHost* screenHost,
                                                         ports::IClientSessionPort* session,
                                                         std::vector<protocol::CharacterSummary> characters,
                                                         Callbacks callbacks);

    /// Selects the first of them.
    void SetCharacters(std::vector<protocol::CharacterSummary> value);
    void Close() { Object().Destroy(); }

    // These do nothing while a request is under way.
    void ShowCreatePage();
    void ShowListPage();
    void Select(const protocol::CharacterSummary& character);
    void SubmitCreate();
    void OnEnterClicked();
    void OnCancelClicked();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void FollowSession(ports::IClientSessionPort& session);
    void OnNetworkFailed(const std::string& message);
    void OnCharacterCreated(const protocol::CharacterSummary& character);

    void StartRequest(std::string_view statusKey, const std::function<void()>& send);
    void EndRequestWithFailure(std::string_view message);
    void SetBusy(bool value);
    /// Puts the keyboard where Enter does what the player most likely wants.
    void FocusMainControl();
    std::string Localized(std::string_view key) const;

    std::optional<CharacterSelectionView> view;
    std::shared_ptr<shell::IClientScreenLease> screenLease;
    Callbacks actions;
    std::vector<protocol::CharacterSummary> listed;
    std::optional<std::uint64_t> selectedId;
    bool busy = false;
};

}  // namespace quarne::screens
