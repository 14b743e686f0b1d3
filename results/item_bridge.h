#pragma once
// The client's side of the item plug-in: loading and unloading it, what the table tells it,
// the item messages it receives, the entries it hands out each tick, and the end-of-hand
// sheet it holds back while it shows its own end of the hand.

#include <cstdint>
#include <vector>

struct Client;

namespace platform {
class Variant;
}

namespace results {

// Where the plug-in's library lies, under the program's folder.
inline constexpr const char* ItemPluginFile = "/plugin/tools/ItemDll.so";
inline constexpr const char* ItemPluginClass = "ItemClient.ItemDll";

// A player's profile (command 20) arrived: loads the plug-in, or disables it for the
// process when the profile or the command line asks for no items.
void LoadOnProfile(Client& c);
// Creates (once) and initialises the plug-in; true when it is ready.
bool InitItemPlugin(Client& c);
// Ends the use of the plug-in (flag 1 when the window closes); the object stays.
void UnloadItemPlugin(Client& c, int16_t flag);
// Clears what the plug-in showed during the last hand; once per hand.
void ResetItemDisplay(Client& c);

// The profile of relative seat `row` has been stored.
void ItemSetUserinfo(Client& c, int row);
// The notifications of the table's events, each sent only while the plug-in is loaded.
void ItemClearUser(Client& c, int row);
void ItemLoginState(Client& c, bool connected);
// A player left between hands: the plug-in's seats are reset once after a played hand.
void ItemSeatsReset(Client& c);
// The table status message ends the table for the player with the exit dialog.
void ItemTableEnded(Client& c);
void ItemSoundSwitched(Client& c);
// What a failing member call leaves: a key handler skips the call and goes on with its next
// step; elsewhere the plug-in is not used again in this process.
enum class OnFailure { SkipCall, DropPlugin };
// A function key, told to the plug-in by reference: it may change the code. Only the key
// handlers and the turn clock's hide press keys, so a failing call is skipped.
void ItemKeyDown(Client& c, int& keyCode);
void ItemBankState(Client& c, int state, OnFailure onFailure = OnFailure::DropPlugin);
// The window is back on screen (a step of its resize handler: a failing call is skipped).
void ItemWindowResized(Client& c);
void ItemBeforeLeaving(Client& c);

// An item message from the server (the frame in RecvRaw); dropped while not loaded.
void PassItemFrame(Client& c);
// The dispatcher's case of the item commands (44, 45, 46 and every unassigned number).
void OnItemMessage(Client& c);

// The last step of every scheduler tick: outgoing entries, the held sheet, the box round.
void RunItemStep(Client& c);

// The end of a hand is ready for its sheet. While the plug-in is loaded and ready it is
// handed to the plug-in and true is returned: the item module shows the sheet later.
bool HandOverSheet(Client& c, bool drawnHand);
// What every sheet does last: the plug-in goes when its end was waiting for this sheet.
void FinishItemSheet(Client& c);
// Shows the sheet held back for the plug-in, once.
void ShowHeldSheet(Client& c);
// Shows the held sheet and tells a loaded plug-in that its end-of-hand display is over.
void ShowSheetAndGoOn(Client& c);

// A member failed outside the dispatcher: the plug-in is not used again in this process,
// and a sheet it held is shown.
void DropFailedPlugin(Client& c);

// The whole numbers of a one-dimensional numeric array the plug-in filled, each bounded and
// 0 where it holds no finite number; empty for anything else.
std::vector<int> IntsOf(const platform::Variant& v);

// The store button.
void Bank_Click(Client& c);

}  // namespace results
