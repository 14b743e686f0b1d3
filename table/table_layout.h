#pragma once
// Creating the run-time members of the table's control arrays and placing the table's
// controls for the screen in use; runs once per process.

struct Client;

namespace table {

// After the scales and the picture tables are set, before the window is shown.
void InitTableControls(Client& c);
void LayoutPlayerInfo(Client& c);
// After the window is shown.
void InitTablePanels(Client& c);

}  // namespace table
