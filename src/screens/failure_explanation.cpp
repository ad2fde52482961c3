/*
 * Maps the text of a failure to a localization key. The beginning of the text is compared first,
 * and only if none fits is a reject code read from its end and looked up in the second table. Both
 * tables are searched in order and the first match wins. A text that neither step recognizes gives
 * an empty result, which callers have to handle.
 */
#include "screens/failure_explanation.hpp"

#include "base/enum_names.hpp"
#include "protocol/wire_enums.hpp"
#include "shell/localization/localization_keys.hpp"

#include <utility>

namespace quarne::screens {
namespace {

using protocol::RejectCode;

constexpr const auto& Keys = shell::LocalizationKeys::Extended;

// The comparison is exact and respects case, but whatever follows the beginning is ignored. A
// change to the wording of these failures has to be made here too. No entry is the beginning of
// another, so their order does not matter.
constexpr std::pair<std::string_view, std::string_view> KeysByBeginning[] = {
    {"Network timeout", Keys.AuthNoAnswer},
    {"No usable ZELT auth endpoint", Keys.AuthNoAnswer},
    {"Zone connection lost", Keys.AuthConnectionLost},
    {"Client update required", Keys.AuthContentOutdated},
};

// Several codes may share one key. A code without a row gets no explanation, so a new one has to
// be added here to have a sentence.
constexpr std::pair<RejectCode, std::string_view> KeysByRejectCode[] = {
    {RejectCode::UnsupportedProtocol, Keys.AuthClientIncompatible},
    {RejectCode::InvalidCredentials, Keys.AuthInvalidCredentials},
    {RejectCode::InvalidTicket, Keys.AuthSessionInactive},
    {RejectCode::TicketExpired, Keys.AuthSessionInactive},
    {RejectCode::UnknownZoneSession, Keys.AuthSessionInactive},
    {RejectCode::Capacity, Keys.AuthServiceOverloaded},
    {RejectCode::Busy, Keys.AuthServiceOverloaded},
    {RejectCode::Internal, Keys.AuthServiceUnavailable},
    {RejectCode::AccountExists, Keys.AuthLoginExists},
    {RejectCode::RateLimited, Keys.AuthTooManyAttempts},
    {RejectCode::AccountLocked, Keys.AuthAccountBlocked},
    {RejectCode::AccountBanned, Keys.AuthAccountBlocked},
    {RejectCode::PasswordPolicy, Keys.AuthPasswordRefused},
    {RejectCode::CharacterUnavailable, Keys.CharacterUnavailable},
    {RejectCode::CharacterDeleted, Keys.CharacterServerMissingCharacter},
    {RejectCode::CharacterNameInvalid, Keys.CharacterNameRefused},
    {RejectCode::CharacterNameTaken, Keys.CharacterNameTaken},
    {RejectCode::CharacterSlotsFull, Keys.CharacterSlotsFull},
    {RejectCode::CharacterEntitlementDenied, Keys.CharacterCreationUnavailable},
};

/// The text of a rejection ends in the name of its code.
std::optional<RejectCode> TryReadRejectCode(std::string_view failure) {
    // In "AuthRejected: InvalidCredentials" the last space parts "AuthRejected:", which ends as
    // required, from the name to be parsed. A text without a space, or with more words after the
    // code, gives nothing.
    const auto lastSpace = failure.rfind(' ');
    if (lastSpace == std::string_view::npos || !failure.substr(0, lastSpace).ends_with("Rejected:"))
        return std::nullopt;
    return base::TryParseEnum<RejectCode>(failure.substr(lastSpace + 1));
}

}  // namespace

std::optional<std::string_view> TryExplainFailure(std::string_view failure) {
    for (const auto& [beginning, key] : KeysByBeginning) {
        if (failure.starts_with(beginning))
            return key;
    }
    const auto rejectCode = TryReadRejectCode(failure);
    for (const auto& [code, key] : KeysByRejectCode) {
        // An empty rejectCode equals no code in the table, so a text that could not be parsed runs
        // through the loop to the empty result.
        if (code == rejectCode)
            return key;
    }
    return std::nullopt;
}

}  // namespace quarne::screens
