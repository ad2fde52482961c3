/*
 * Sends a creation request and turns the first session event that answers it into one callback.
 */
#include "app/flow/character_creation.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace quarne::app {

void CharacterCreation::Start(std::string_view name, const Created& created, const Failed& failed) {
    const auto fail = [this, failed](const std::string& error) {
        answers.Clear();
        failed(base::IsBlank(error) ? "Character creation failed." : error);
    };

    // Starting again silently abandons the previous attempt: neither of its callbacks will be
    // called.
    answers.Clear();
    answers += session.CharacterCreated().Subscribe([this, created](const protocol::CharacterCreated& response) {
        answers.Clear();
        base::LogInfo("Character created: {0}", response.Character.Name);
        created(response.Character);
    });
    answers += session.ConnectionFailed().Subscribe(fail);
    answers += session.RequestRejected().Subscribe([fail](const ports::ZeltoRejection& rejection) {
        fail(base::Format("Request rejected: {0}: {1}", rejection.Kind, rejection.Code));
    });

    try {
        // Sent only after subscribing, so an answer raised during the call is not missed. An error
        // thrown here takes the same path as a later failure.
        session.CreateCharacter(name, /*raceId=*/1, /*classId=*/1);
    } catch (const base::Error& error) {
        fail(error.what());
    }
}

}  // namespace quarne::app
