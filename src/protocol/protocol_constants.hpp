/*
 * Fixes the sizes, versions and magics on which both ends of the protocol must agree, so a change
 * has to reach client and server together.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quarne::protocol {

inline constexpr std::string_view DatagramMagic = "ZELT";
inline constexpr std::uint16_t ProtocolVersion = 19;
inline constexpr std::uint8_t TransportVersion = 1;
inline constexpr std::size_t MaxDatagramBytes = 1200;
// Equals 4 bytes of magic, 2 + 1 of versions, and 43 for the fields of DatagramHeader at their
// declared widths.
inline constexpr std::size_t DatagramHeaderBytes = 50;
// 1200 - 50 = 1150 bytes. A record can keep each of its own bounds and still exceed this, as
// AuthGranted can.
inline constexpr std::size_t MaxDatagramPayloadBytes = MaxDatagramBytes - DatagramHeaderBytes;

inline constexpr std::string_view ReplicationMagic = "ZRPL";
inline constexpr std::uint8_t ReplicationWireVersion = 4;
inline constexpr std::size_t ReplicationHeaderBytes = 28;
inline constexpr std::size_t EntityRecordHeaderBytes = 13;
inline constexpr std::size_t MaxReplicatedStatusEffects = 8;

inline constexpr std::size_t MaxCharacterListEntries = 12;
inline constexpr std::size_t MaxInventoryPageEntries = 24;

// These limits count bytes, not characters: a 48-byte name holds fewer than 48 letters once some
// of them take two bytes.
inline constexpr std::size_t MaxAccountNameBytes = 128;
inline constexpr std::size_t MaxPasswordBytes = 256;
inline constexpr std::size_t MaxAuthTokenBytes = 256;
inline constexpr std::size_t MaxAdmissionTicketBytes = 1024;
inline constexpr std::size_t MaxZoneHostBytes = 255;
inline constexpr std::size_t MaxContentChecksumBytes = 128;
inline constexpr std::size_t MaxCharacterNameBytes = 48;
inline constexpr std::size_t MaxMapPackageUrlBytes = 640;
inline constexpr std::size_t MaxDeveloperConsoleCommandBytes = 512;
inline constexpr std::size_t MaxDeveloperConsoleOutputBytes = 900;

/// Names this edition of the message catalogue. The client refuses a network library built from another one.
inline constexpr std::string_view SchemaSha256 = "7b2927aba2466436b64e663c9cb3fd10520fe7d4abf5640d47db04c63cdc7a79";

}  // namespace quarne::protocol
