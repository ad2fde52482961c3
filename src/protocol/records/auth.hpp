/*
 * Describes the messages by which an account signs in, renews or ends its session, and changes or
 * recovers its password. Each record lists its fields in Describe, which runs with a writer to
 * encode and with a reader to decode, so one list settles both directions. AuthGranted hands out a
 * SessionId and a RefreshToken, and the requests for refresh, logout and password change send such
 * a pair back. Refusals have no type here, since Rejected serves them all.
 */
#pragma once

#include "protocol/record.hpp"

namespace quarne::protocol {

/// Who has signed in, as the authentication server vouches for it.
struct VerifiedAuthPrincipal {
    base::Uuid AccountId;
    base::Uuid SessionId;
    std::uint64_t AuthEpoch = 0;
    std::uint64_t ExpiresAtUnix = 0;

    // The order of the calls is the wire layout. Swapping the two ids would still round-trip
    // within one build, yet silently exchange them with a peer that was built before the swap.
    static void Describe(auto& self, auto& wire) {
        wire.Id(self.AccountId, "AccountId");
        wire.Id(self.SessionId, "SessionId");
        wire.Number(self.AuthEpoch, "AuthEpoch");
        wire.Number(self.ExpiresAtUnix, "ExpiresAtUnix");
    }
    bool operator==(const VerifiedAuthPrincipal&) const = default;
};

// Has no Kind, so it travels inside another record, as in AuthGranted.
struct ZoneEndpoint {
    std::string Host;
    std::uint16_t Port = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Text(self.Host, MaxZoneHostBytes, "Host");
        wire.Number(self.Port, "Port");
    }
    bool operator==(const ZoneEndpoint&) const = default;
};

/// The protocol does not encrypt the password.
struct AuthLoginRequest {
    static constexpr auto Kind = MessageKind::AuthLogin;
    std::string AccountName;
    std::string Password;

    static void Describe(auto& self, auto& wire) {
        wire.Text(self.AccountName, MaxAccountNameBytes, "AccountName");
        wire.Text(self.Password, MaxPasswordBytes, "Password");
    }
    bool operator==(const AuthLoginRequest&) const = default;
};

/// The bounds of its texts add up to more than a datagram holds: together they must stay within 1086 bytes.
struct AuthGranted {
    static constexpr auto Kind = MessageKind::AuthGranted;
    std::string AdmissionTicket;
    VerifiedAuthPrincipal Principal;
    ZoneEndpoint Zone;
    std::string RefreshToken;
    std::uint64_t RefreshExpiresAtUnix = 0;

    // The 1086 bytes are the 1150 of a payload less 64: 48 for the principal, 2 for the port, 8
    // for the expiry and 6 for the lengths of the three texts. The separate bounds would allow
    // 1024 + 255 + 256 = 1535, so a long ticket must be paid for with a shorter host or token. A
    // new field here lowers the 1086 as well.
    static void Describe(auto& self, auto& wire) {
        wire.Text(self.AdmissionTicket, MaxAdmissionTicketBytes, "AdmissionTicket");
        wire.Record(self.Principal);
        wire.Record(self.Zone);
        wire.Text(self.RefreshToken, MaxAuthTokenBytes, "RefreshToken");
        wire.Number(self.RefreshExpiresAtUnix, "RefreshExpiresAtUnix");
    }
    bool operator==(const AuthGranted&) const = default;
};

// Has the same fields, order and bounds as AuthLoginRequest, so the payload alone does not tell
// the two apart; the kind in the header does.
struct AuthRegisterRequest {
    static constexpr auto Kind = MessageKind::AuthRegister;
    std::string AccountName;
    std::string Password;

    static void Describe(auto& self, auto& wire) {
        wire.Text(self.AccountName, MaxAccountNameBytes, "AccountName");
        wire.Text(self.Password, MaxPasswordBytes, "Password");
    }
    bool operator==(const AuthRegisterRequest&) const = default;
};

// Names the new account but grants no session; a ticket and a refresh token come with AuthGranted.
struct AuthRegistered {
    static constexpr auto Kind = MessageKind::AuthRegistered;
    base::Uuid AccountId;

    static void Describe(auto& self, auto& wire) { wire.Id(self.AccountId, "AccountId"); }
    bool operator==(const AuthRegistered&) const = default;
};

// The catalogue has no separate reply for a refresh; AuthGranted is the record here that carries a
// refresh token and its expiry.
struct AuthRefreshRequest {
    static constexpr auto Kind = MessageKind::AuthRefresh;
    base::Uuid SessionId;
    std::string RefreshToken;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.SessionId, "SessionId");
        wire.Text(self.RefreshToken, MaxAuthTokenBytes, "RefreshToken");
    }
    bool operator==(const AuthRefreshRequest&) const = default;
};

// Laid out exactly like AuthRefreshRequest, so a wrong Kind would turn a logout into a refresh
// without any decoding error.
struct AuthLogoutRequest {
    static constexpr auto Kind = MessageKind::AuthLogout;
    base::Uuid SessionId;
    std::string RefreshToken;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.SessionId, "SessionId");
        wire.Text(self.RefreshToken, MaxAuthTokenBytes, "RefreshToken");
    }
    bool operator==(const AuthLogoutRequest&) const = default;
};

struct AuthLoggedOut {
    static constexpr auto Kind = MessageKind::AuthLoggedOut;
    base::Uuid SessionId;

    static void Describe(auto& self, auto& wire) { wire.Id(self.SessionId, "SessionId"); }
    bool operator==(const AuthLoggedOut&) const = default;
};

// Asks for the current password on top of the session's refresh token. At their bounds the three
// texts take 768 bytes and the id 16 more, which stays well below 1150.
struct AuthPasswordChangeRequest {
    static constexpr auto Kind = MessageKind::AuthPasswordChange;
    base::Uuid SessionId;
    std::string RefreshToken;
    std::string CurrentPassword;
    std::string NewPassword;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.SessionId, "SessionId");
        wire.Text(self.RefreshToken, MaxAuthTokenBytes, "RefreshToken");
        wire.Text(self.CurrentPassword, MaxPasswordBytes, "CurrentPassword");
        wire.Text(self.NewPassword, MaxPasswordBytes, "NewPassword");
    }
    bool operator==(const AuthPasswordChangeRequest&) const = default;
};

// Brings an AuthEpoch, the counterpart of the one in VerifiedAuthPrincipal, but no new ticket or
// token.
struct AuthPasswordChanged {
    static constexpr auto Kind = MessageKind::AuthPasswordChanged;
    std::uint64_t AuthEpoch = 0;

    static void Describe(auto& self, auto& wire) { wire.Number(self.AuthEpoch, "AuthEpoch"); }
    bool operator==(const AuthPasswordChanged&) const = default;
};

// Has neither SessionId nor current password; the recovery token takes the place of both, under
// the same bound as a refresh token.
struct AuthPasswordRecoverRequest {
    static constexpr auto Kind = MessageKind::AuthPasswordRecover;
    std::string RecoveryToken;
    std::string NewPassword;

    static void Describe(auto& self, auto& wire) {
        wire.Text(self.RecoveryToken, MaxAuthTokenBytes, "RecoveryToken");
        wire.Text(self.NewPassword, MaxPasswordBytes, "NewPassword");
    }
    bool operator==(const AuthPasswordRecoverRequest&) const = default;
};

// Returns the AccountId that AuthPasswordChanged leaves out, since the request carried a token and
// named no account.
struct AuthPasswordRecovered {
    static constexpr auto Kind = MessageKind::AuthPasswordRecovered;
    base::Uuid AccountId;
    std::uint64_t AuthEpoch = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.AccountId, "AccountId");
        wire.Number(self.AuthEpoch, "AuthEpoch");
    }
    bool operator==(const AuthPasswordRecovered&) const = default;
};

}  // namespace quarne::protocol
