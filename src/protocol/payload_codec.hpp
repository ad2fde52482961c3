#pragma once

#include "protocol/wire_reader.hpp"
#include "protocol/wire_writer.hpp"

/// Between a record and the payload of its datagram. Both directions raise `WireProtocolException`.
namespace quarne::protocol::PayloadCodec {

/// The size limit of a payload is checked where the datagram is framed, not here.
template <class Record>
base::Bytes Encode(const Record& record) {
    WireWriter writer;
    writer.Record(record);
    return std::move(writer).ToArray();
}

template <class Record>
Record Decode(base::ByteSpan payload) {
    WireReader reader(payload);
    Record record;
    reader.Record(record);
    reader.Finish();
    return record;
}

}  // namespace quarne::protocol::PayloadCodec
