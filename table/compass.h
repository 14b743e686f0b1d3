#pragma once
// The wind compass, turned so that the own seat's wind is at the bottom.

struct Client;

namespace table {

void ShowCompass(Client& c);

}  // namespace table
