/*
 * Tells whether a contact begins, goes on or ends.
 */
#pragma once
#include <cstdint>

namespace engine {

enum class ContactKind : uint8_t { Enter, Stay, Exit };

}  // namespace engine
