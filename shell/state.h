#pragma once
// The variables the window shell, chat and sound own.

namespace shell {

struct State {};

}  // namespace shell
