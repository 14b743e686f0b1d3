#pragma once
// The login frame, built once at start-up from the user name and the login token.

#include <optional>

#include "core/frame.h"

namespace core {

// Name at 16, token at 32, one byte per character. A name longer than 16 characters is
// cut by the token written after it. Fails (nullopt) for a character that does not fit in
// one byte or a text that would run past the frame.
std::optional<Frame> BuildLoginPacket(const QString& userName, const QString& token);

}  // namespace core
