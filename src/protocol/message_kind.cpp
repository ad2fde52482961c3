/*
 * Tells refusals from other messages by the ending of their enumerator name.
 */
#include "protocol/message_kind.hpp"

namespace quarne::protocol {

bool IsRefusal(MessageKind kind) {
    return base::EnumName(kind).ends_with("Rejected");
}

}  // namespace quarne::protocol
