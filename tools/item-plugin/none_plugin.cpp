// The item plug-in that offers no items: every member answers what lets the table run
// without them. Installed as plugin/tools/ItemDll.so in the program's folder.

#include "tools/item-plugin/plugin_support.h"

namespace {

class NoItems {
 public:
  explicit NoItems(const dm_host_api& h) : host(h) {}

  int32_t Invoke(std::string_view member, const item_plugin::Args& args,
                 const item_plugin::Result& result) {
    if (member == "Initdll" || member == "SetUserinfo") {
      result.Bool(true);
    } else if (member == "GetBaoInfo") {
      result.Bool(false);  // no treasure boxes
    } else if (member == "CheckSendBuff") {
      result.Int16(0);
    } else if (member == "GetSendBuff") {
      args.SetData(1, DM_STRING, "");
      args.SetInt16(3, -1);
    } else if (member == "GetScoreInfo") {
      result.Int16(1);  // nothing to add to the sheet
    } else if (member != "Rec_MSG" && member != "ClearUser" && member != "rec_state" &&
               member != "Ainit" && member != "InitShowEnd" && member != "InitShowNext" &&
               member != "ShowGif" && member != "SetKeyDown" && member != "setbankstate" &&
               member != "FixBuffPos" && member != "UpdataMyProp" && member != "InitExit") {
      return DM_UNKNOWN_MEMBER;
    }
    return DM_OK;
  }

  const dm_host_api& host;
};

}  // namespace

DUNMERE_ITEM_PLUGIN(NoItems)
