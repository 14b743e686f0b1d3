#pragma once
// The program's own resources, built into it.

#include <QByteArray>
#include <QStringView>
#include <optional>

namespace platform {

// The bytes of resource `id` of resource type `type`. The program's resources are its
// GIF pictures, so only the type "GIF" (in any case) and an id of the picture catalogue
// give bytes; anything else gives nullopt.
std::optional<QByteArray> LoadResData(int id, QStringView type);

}  // namespace platform
