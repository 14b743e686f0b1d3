#pragma once
// The table window and its controls as the window's design creates them; the layout code
// places and dresses them at start-up.

#include "platform/clock.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/socket.h"
#include "platform/text_box.h"
#include "platform/web_browser.h"

namespace platform {
class Clock;
}

// Window states of a form.
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;

struct MainForm {
  explicit MainForm(platform::Clock& clock);

  platform::Form form;
  // The title bar drawn over the frame: icon, caption, minimise and close buttons (element
  // 0 shows; 1 to 3 hold the normal, hover and pressed pictures) and the drag area.
  platform::Image ImgIcon;
  platform::Label lcaption;
  platform::ControlArray<platform::Image> ImgClose;
  platform::ControlArray<platform::Image> ImgMin;
  platform::Label LbMove;
  platform::PictureBox Pic1;  // the table surface: every table control lies on it
  platform::PictureBox Pic2;  // holds the small table background; never shown itself

  // Player cards by relative seat.
  platform::ControlArray<platform::Image> Tou;  // portraits
  platform::ControlArray<platform::Label> Nid;  // names
  platform::ControlArray<platform::Label> Cash;
  platform::ControlArray<platform::Label> Level;
  platform::ControlArray<platform::Image> OK;  // ready marks

  platform::ControlArray<platform::Image> AnNiu;      // toolbar buttons
  platform::ControlArray<platform::Image> Operation;  // claim buttons
  platform::ControlArray<platform::Image> operZ;      // stake-choice buttons
  platform::ControlArray<platform::Image> Chi;        // chow options
  platform::ControlArray<platform::Image> Gang;       // kong options
  platform::ControlArray<platform::Image> MJ_Image;   // the 136 wall positions
  platform::ControlArray<platform::Image> Speak;      // claim bubbles 0-2, stake balloons 3-5
  platform::Image Words;                              // the claim word in a bubble
  platform::ControlArray<platform::Image> Sai_Image;  // the thrown dice
  platform::Image ZhiNan;                             // the compass
  platform::Image Host;                               // dealer sign
  platform::Label Zhuang;                             // dealer wind
  platform::Image Time_Img;                           // the clock face
  platform::Label Number;                             // the clock's seconds

  platform::Label Location;  // the table caption
  platform::Image imgLocation;
  platform::Image imgword1;
  platform::Image imgword2;
  platform::ControlArray<platform::ListBox> Sysmsg;  // the two-line ticker
  platform::Label Lbchat;                            // opens the chat log
  platform::TextBox Chat;                            // the chat input
  platform::Image Bird;                              // under the web pane
  platform::WebBrowser WebBrowser1;                  // the advert pane
  platform::WebBrowser WebBrowser2;                  // the seat-shuffle pane
  platform::Image Bank;                              // the item store
  platform::Image imgBeishu;
  platform::Label lblDifen;
  platform::Image Imgwealth;
  platform::Label lbwealth;
  platform::ControlArray<platform::Image> imgsezi;
  platform::ControlArray<platform::Label> lbfont;
  platform::Label LbProp;
  platform::ControlArray<platform::Image> ImgProp;
  platform::Image ImgShuffle;
  platform::Label LblShuffle;

  // The store of die faces and rolling frames, on the window behind the table.
  platform::ControlArray<platform::Image> SZ_Image;

  platform::Timer TimerBong;       // the 50 ms scheduler tick
  platform::Timer TimerKeepAlive;  // the 5 s keep-alive
  platform::Timer TimerShuffle;
  platform::Timer TimerChat;  // ends the pause after a typed chat line
  platform::Timer TimerProp;  // item notices and the treasure-box animation
  platform::Winsock Winsock1;
};

// The chat log window.
struct TalkForm {
  TalkForm();

  platform::Form form;
  platform::ListBox Text1;  // the log lines
  platform::Label Label1;   // the strip above the log: a click closes the window
};
