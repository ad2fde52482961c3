/*
 * Describes the messages that delete, restore, rename and restyle a character that already exists.
 * Each request opens with the zone session, an OperationId and the CharacterId, in that order. The
 * replies do not repeat the OperationId, so a client pairs them with its request through the
 * RequestId in the datagram header.
 */
#pragma once

#include "protocol/records/character.hpp"

namespace quarne::protocol {

// As with creation, a repeat must keep its OperationId, so that it counts as the same deletion and
// not as another.
struct CharacterDeleteRequest {
    static constexpr auto Kind = MessageKind::CharacterDelete;
    base::Uuid ZoneSessionId;
    base::Uuid OperationId;
    std::uint64_t CharacterId = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Id(self.OperationId, "OperationId");
        wire.Number(self.CharacterId, "CharacterId");
    }
    bool operator==(const CharacterDeleteRequest&) const = default;
};

struct CharacterDeleted {
    static constexpr auto Kind = MessageKind::CharacterDeleted;
    std::uint64_t CharacterId = 0;
    // The same deadline appears in CharacterRecoverySummary, so a client can show it without
    // asking for the list again.
    std::uint64_t RecoverUntilUnix = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.RecoverUntilUnix, "RecoverUntilUnix");
    }
    bool operator==(const CharacterDeleted&) const = default;
};

// Byte for byte the layout of CharacterDeleteRequest. Only the kind in the header keeps one from
// being read as its opposite.
struct CharacterRestoreRequest {
    static constexpr auto Kind = MessageKind::CharacterRestore;
    base::Uuid ZoneSessionId;
    base::Uuid OperationId;
    std::uint64_t CharacterId = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Id(self.OperationId, "OperationId");
        wire.Number(self.CharacterId, "CharacterId");
    }
    bool operator==(const CharacterRestoreRequest&) const = default;
};

// Has the fields and order of CharacterCreated. The slot counts come along because a restored
// character is back among those that the client lists.
struct CharacterRestored {
    static constexpr auto Kind = MessageKind::CharacterRestored;
    CharacterSummary Character;
    std::uint16_t SlotsTotal = 0;
    std::uint16_t SlotsUsed = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Record(self.Character);
        wire.Number(self.SlotsTotal, "SlotsTotal");
        wire.Number(self.SlotsUsed, "SlotsUsed");
    }
    bool operator==(const CharacterRestored&) const = default;
};

struct CharacterRenameRequest {
    static constexpr auto Kind = MessageKind::CharacterRename;
    base::Uuid ZoneSessionId;
    base::Uuid OperationId;
    std::uint64_t CharacterId = 0;
    // Bound by the same 48 bytes as the name in CharacterSummary, so an accepted name also fits
    // the summary that comes back.
    std::string NewName;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Id(self.OperationId, "OperationId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Text(self.NewName, MaxCharacterNameBytes, "NewName");
    }
    bool operator==(const CharacterRenameRequest&) const = default;
};

// Carries the full summary, not just the name, so a client can replace its entry whole; there are
// no slot counts.
struct CharacterRenamed {
    static constexpr auto Kind = MessageKind::CharacterRenamed;
    CharacterSummary Character;

    static void Describe(auto& self, auto& wire) { wire.Record(self.Character); }
    bool operator==(const CharacterRenamed&) const = default;
};

struct CharacterAppearanceChangeRequest {
    static constexpr auto Kind = MessageKind::CharacterAppearanceChange;
    base::Uuid ZoneSessionId;
    base::Uuid OperationId;
    std::uint64_t CharacterId = 0;
    // The whole appearance is sent, not a difference: to change the hair alone, the sender must
    // fill in the other fields with their present values.
    CharacterAppearance Appearance;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Id(self.OperationId, "OperationId");
        wire.Number(self.CharacterId, "CharacterId");
        wire.Record(self.Appearance);
    }
    bool operator==(const CharacterAppearanceChangeRequest&) const = default;
};

// Laid out like CharacterRenamed, with the summary as its only field.
struct CharacterAppearanceChanged {
    static constexpr auto Kind = MessageKind::CharacterAppearanceChanged;
    CharacterSummary Character;

    static void Describe(auto& self, auto& wire) { wire.Record(self.Character); }
    bool operator==(const CharacterAppearanceChanged&) const = default;
};

}  // namespace quarne::protocol
