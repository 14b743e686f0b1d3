#pragma once
// Pictures of the table window for the demo on machines without a display: with
// DUNMERE_SCREENSHOTS set to a folder, the window is saved there once a second.

struct Client;

void StartScreenshots(Client& c);
