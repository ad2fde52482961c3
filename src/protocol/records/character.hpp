/*
 * Describes the messages that list, create, select and release characters, and the summaries they
 * share. A client sends its ZoneSessionId with each request; the list gives it the CharacterId
 * values that it can then select, and CharacterActivated ties the chosen one to an entity in the
 * world until it is released. CharacterAppearance and the summaries have no Kind and are nested
 * through wire.Record, so a field added to one of them changes the layout of each record that
 * contains it.
 */
#pragma once

#include "protocol/record.hpp"

namespace quarne::protocol {

// Applies to each list separately: 12 living characters and 12 recoverable ones may both pass it.
inline constexpr ListBound CharacterListBound{MaxCharacterListEntries, "character_list_entries"};

// Takes 1 + 2 + 2 + 4 + 4 = 13 bytes at the declared widths. It is sent whole, with no mark for a
// field that is unset, so a zero is a value like any other.
struct CharacterAppearance {
    std::uint8_t BodyType = 0;
    std::uint16_t FaceId = 0;
    std::uint16_t HairId = 0;
    std::uint32_t HairColor = 0;
    std::uint32_t SkinTone = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.BodyType, "BodyType");
        wire.Number(self.FaceId, "FaceId");
        wire.Number(self.HairId, "HairId");
        wire.Number(self.HairColor, "HairColor");
        wire.Number(self.SkinTone, "SkinTone");
    }
    bool operator==(const CharacterAppearance&) const = default;
};

// Without the name and its length this is 8 + 4 + 2 + 2 + 13 = 29 bytes, and the name may add 48.
// That size decides how many characters a list can really carry.
struct CharacterSummary {
    std::uint64_t CharacterId = 0;
    std::string Name;
    std::uint32_t Level = 0;
    std::uint16_t RaceId = 0;
    std::uint16_t ClassId = 0;
    CharacterAppearance Appearance;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Text(self.Name, MaxCharacterNameBytes, "Name");
        wire.Number(self.Level, "Level");
        wire.Number(self.RaceId, "RaceId");
        wire.Number(self.ClassId, "ClassId");
        wire.Record(self.Appearance);
    }
    bool operator==(const CharacterSummary&) const = default;
};

/// A deleted character that can still be restored.
struct CharacterRecoverySummary {
    CharacterSummary Character;
    std::uint64_t RecoverUntilUnix = 0;

    // The summary comes first, so an entry here is a CharacterSummary followed by 8 more bytes.
    static void Describe(auto& self, auto& wire) {
        wire.Record(self.Character);
        wire.Number(self.RecoverUntilUnix, "RecoverUntilUnix");
    }
    bool operator==(const CharacterRecoverySummary&) const = default;
};

// Names no account: the zone session is all that says whose characters are wanted.
struct CharacterListRequest {
    static constexpr auto Kind = MessageKind::CharacterList;
    base::Uuid ZoneSessionId;

    static void Describe(auto& self, auto& wire) { wire.Id(self.ZoneSessionId, "ZoneSessionId"); }
    bool operator==(const CharacterListRequest&) const = default;
};

/// Two full lists do not fit in a datagram; the sender must keep within that limit too.
struct CharacterListResult {
    static constexpr auto Kind = MessageKind::CharacterListResult;
    std::uint16_t SlotsTotal = 0;
    std::uint16_t SlotsUsed = 0;
    std::vector<CharacterSummary> Characters;
    std::vector<CharacterRecoverySummary> Recoverable;

    // With names of 48 bytes, 12 summaries take 12 x 77 = 924 bytes and 12 recoverable ones 12 x
    // 85 = 1020, before any lengths. Either list fits in 1150 bytes but the sum of 1944 does not,
    // and the bound on each list does not catch that. With short names both can fit.
    static void Describe(auto& self, auto& wire) {
        wire.Number(self.SlotsTotal, "SlotsTotal");
        wire.Number(self.SlotsUsed, "SlotsUsed");
        wire.List(self.Characters, CharacterListBound, "Characters");
        wire.List(self.Recoverable, CharacterListBound, "Recoverable");
    }
    bool operator==(const CharacterListResult&) const = default;
};

// Has the same layout as CharacterReleaseRequest, so the kind in the header is what separates
// entering from leaving.
struct CharacterSelectRequest {
    static constexpr auto Kind = MessageKind::CharacterSelect;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
    }
    bool operator==(const CharacterSelectRequest&) const = default;
};

/// The character stands in the world, as the replicated entity `EntityId`.
struct CharacterActivated {
    static constexpr auto Kind = MessageKind::CharacterActivated;
    std::uint64_t CharacterId = 0;
    // CharacterReleased reports a lease epoch too, which lets a late release be matched to the
    // activation it ended.
    std::uint64_t LeaseEpoch = 0;
    std::uint64_t WorldInstanceId = 0;
    std::uint64_t EntityId = 0;
    std::uint64_t ZoneTick = 0;
    // Positions are whole, signed millimetres: 1500 is one and a half metres, and -1500 lies as
    // far on the other side of the origin.
    std::int32_t XMillimeters = 0;
    std::int32_t YMillimeters = 0;
    std::int32_t ZMillimeters = 0;
    // A full turn is about 6283 milliradians, which fits in 16 signed bits; the type itself does
    // not keep the angle within one turn.
    std::int16_t YawMilliradians = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.LeaseEpoch, "LeaseEpoch");
        wire.Number(self.WorldInstanceId, "WorldInstanceId");
        wire.Number(self.EntityId, "EntityId");
        wire.Number(self.ZoneTick, "ZoneTick");
        wire.Number(self.XMillimeters, "XMillimeters");
        wire.Number(self.YMillimeters, "YMillimeters");
        wire.Number(self.ZMillimeters, "ZMillimeters");
        wire.Number(self.YawMilliradians, "YawMilliradians");
    }
    bool operator==(const CharacterActivated&) const = default;
};

// Carries no OperationId, unlike the requests that create or alter a character.
struct CharacterReleaseRequest {
    static constexpr auto Kind = MessageKind::CharacterRelease;
    base::Uuid ZoneSessionId;
    std::uint64_t CharacterId = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Number(self.CharacterId, "CharacterId");
    }
    bool operator==(const CharacterReleaseRequest&) const = default;
};

// Names the character and the lease that has ended, not the zone session, which the request did
// name.
struct CharacterReleased {
    static constexpr auto Kind = MessageKind::CharacterReleased;
    std::uint64_t CharacterId = 0;
    std::uint64_t ReleasedLeaseEpoch = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Number(self.CharacterId, "CharacterId");
        wire.Number(self.ReleasedLeaseEpoch, "ReleasedLeaseEpoch");
    }
    bool operator==(const CharacterReleased&) const = default;
};

/// The sender chooses `OperationId`, by which the server knows a repeat.
struct CharacterCreateRequest {
    static constexpr auto Kind = MessageKind::CharacterCreate;
    base::Uuid ZoneSessionId;
    // A retry must send the same id again. A fresh id makes it a new operation, and so a second
    // attempt to create the character.
    base::Uuid OperationId;
    std::string Name;
    std::uint16_t RaceId = 0;
    std::uint16_t ClassId = 0;
    CharacterAppearance Appearance;

    static void Describe(auto& self, auto& wire) {
        wire.Id(self.ZoneSessionId, "ZoneSessionId");
        wire.Id(self.OperationId, "OperationId");
        wire.Text(self.Name, MaxCharacterNameBytes, "Name");
        wire.Number(self.RaceId, "RaceId");
        wire.Number(self.ClassId, "ClassId");
        wire.Record(self.Appearance);
    }
    bool operator==(const CharacterCreateRequest&) const = default;
};

// Returns the whole summary, with the new CharacterId that the request could not know, and the
// slot counts after it. CharacterListResult puts those counts first, so the two layouts do not
// share a beginning.
struct CharacterCreated {
    static constexpr auto Kind = MessageKind::CharacterCreated;
    CharacterSummary Character;
    std::uint16_t SlotsTotal = 0;
    std::uint16_t SlotsUsed = 0;

    static void Describe(auto& self, auto& wire) {
        wire.Record(self.Character);
        wire.Number(self.SlotsTotal, "SlotsTotal");
        wire.Number(self.SlotsUsed, "SlotsUsed");
    }
    bool operator==(const CharacterCreated&) const = default;
};

}  // namespace quarne::protocol
