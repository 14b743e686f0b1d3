#pragma once
// The variables the connection and message core owns.

namespace core {

struct State {};

}  // namespace core
