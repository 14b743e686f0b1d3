/*
 * Creates the table window's controls on their parents and gives them their first places, sizes,
 * pictures, colours and timer intervals; the chat log window is built the same way at the end.
 * Element 0 of a control array is set up first, and further elements are loaded from there where
 * the design fixes their places. No event is connected and no timer enabled here: ConnectHandlers
 * and the start-up code take over once the window exists.
 */
#include "app/main_form.h"

#include "app/table_art.h"
#include "shell/dialog_style.h"

namespace {

// Left and top count from the control's parent, which for the table's controls is Pic1, not the
// window.
void Design(platform::Control& control, double left, double top, double width, double height,
            bool visible) {
  control.Move(left, top, width, height);
  control.SetVisible(visible);
}

// Makes the picture fill the size given to the control; without it the image follows its picture's
// own size.
void Stretched(platform::Image& image) { image.SetStretch(true); }

}  // namespace

// C++ builds members in the order the header declares them, whatever the order of this list. form
// and Pic1 must therefore stay declared ahead of the controls that take them as parent. The five
// timers work on the clock passed in, which must outlive the window.
MainForm::MainForm(platform::Clock& clock)
    : ImgIcon(form),
      lcaption(form),
      ImgClose(form),
      ImgMin(form),
      LbMove(form),
      Pic1(form),
      Pic2(form),
      Tou(Pic1),
      Nid(Pic1),
      Cash(Pic1),
      Level(Pic1),
      OK(Pic1),
      AnNiu(Pic1),
      Operation(Pic1),
      operZ(Pic1),
      Chi(Pic1),
      Gang(Pic1),
      MJ_Image(Pic1),
      Speak(Pic1),
      Words(Pic1),
      Sai_Image(Pic1),
      ZhiNan(Pic1),
      Host(Pic1),
      Zhuang(Pic1),
      Time_Img(Pic1),
      Number(Pic1),
      Location(Pic1),
      imgLocation(Pic1),
      imgword1(Pic1),
      imgword2(Pic1),
      Sysmsg(Pic1),
      Lbchat(Pic1),
      Chat(Pic1),
      Bird(Pic1),
      WebBrowser1(Pic1),
      WebBrowser2(Pic1),
      Bank(Pic1),
      imgBeishu(Pic1),
      lblDifen(Pic1),
      Imgwealth(Pic1),
      lbwealth(Pic1),
      imgsezi(Pic1),
      lbfont(Pic1),
      LbProp(Pic1),
      ImgProp(Pic1),
      ImgShuffle(Pic1),
      LblShuffle(Pic1),
      SZ_Image(form),
      TimerBong(clock),
      TimerKeepAlive(clock),
      TimerShuffle(clock),
      TimerChat(clock),
      TimerProp(clock) {
  form.SetCaption(QStringLiteral("Dunmere麻将"));
  form.SetBackColor(QColor(0x20, 0x10, 0x08));
  Pic1.Move(0, 0, 1024, 768);
  Pic1.SetBackColor(QColor(0x0b, 0x5d, 0x3b));
  Pic1.SetPicture(TableFelt(1024, 768));
  Pic2.Move(0, 0, 800, 600);
  // The felt is drawn to scale, not cropped: TableFelt multiplies its measures by width / 1024, so
  // the player bar that starts at 650 on the large table starts at about 508 on this one.
  Pic2.SetPicture(TableFelt(800, 600));
  Pic2.SetVisible(false);
  Pic1.ZOrder(0);

  // Design places of the controls the layout leaves where they are.
  Design(Host, 16, 192, 71, 25, false);
  Host.SetStretch(true);
  Host.SetPicture(DealerSign(71, 25));
  // The wind caption spans 56 to 81, inside the dealer sign's 16 to 87. It starts just right of
  // the sign's own mark, which is centred in the left 55 percent and so ends at about 55. Moving
  // one of the two means moving the other.
  Design(Zhuang, 56, 192, 25, 25, false);
  Zhuang.SetCaption(QStringLiteral("东"));
  Zhuang.SetFontSize(18);
  Zhuang.SetFontBold(true);
  Zhuang.SetBackStyle(0);
  Zhuang.SetForeColor(QColor(0xff, 0xe8, 0xa0));
  Design(ZhiNan, 8, 110, 77, 77, false);
  Stretched(Tou.at(0));  // portraits take the card's size, not their picture's
  Design(Words, 208, 176, 49, 49, true);
  Stretched(Words);
  Design(Speak.at(0), 368, 152, 81, 81, false);
  Speak.at(0).SetPicture(ClaimBubble(81));
  Stretched(Speak.at(0));
  // Load comes before at(i), since only element 0 is there from the start. Claim bubbles 1 and 2
  // are made here; the stake balloons, 3 to 5, are not.
  for (int i = 1; i <= 2; ++i) {
    Speak.Load(i);
    Design(Speak.at(i), i == 1 ? 480 : 576, 64, 81, 81, false);
  }
  Design(Chi.at(0), 504, 256, 25, 25, false);
  Stretched(Chi.at(0));
  // Two columns, filled row by row: element 1 lands at 528, 256, element 2 at 504, 280 and element
  // 5 at 528, 304. The step of 24 against a size of 25 makes neighbours share a one-unit edge.
  for (int i = 1; i <= 5; ++i)
    Design(Chi.Load(i), i % 2 ? 528 : 504, 256 + 24 * (i / 2), 25, 25, false);
  Design(Gang.at(0), 600, 328, 33, 25, false);
  Stretched(Gang.at(0));
  // The kong options stack upwards from element 0 at 328: element 1 is at 304 and element 4 at
  // 232.
  for (int i = 1; i <= 4; ++i) Design(Gang.Load(i), 600, 328 - 24 * i, 33, 25, false);
  // Only element 0 of the wall positions is made in this constructor.
  Design(MJ_Image.at(0), 136, 120, 41, 57, false);
  Stretched(MJ_Image.at(0));
  Design(Sai_Image.at(0), 48, 272, 20, 20, false);
  Design(Sai_Image.Load(1), 96, 272, 20, 20, false);
  Design(LbProp, 304, 512, 177, 33, false);
  LbProp.SetFontSize(15);
  LbProp.SetFontBold(true);
  Design(ImgProp.at(0), 488, 472, 105, 65, false);
  Design(ImgShuffle, 160, 456, 185, 35, true);
  Design(LblShuffle, 152, 512, 185, 25, false);
  LblShuffle.SetCaption(QStringLiteral("正在进入游戏......."));
  LblShuffle.SetBackStyle(0);
  LblShuffle.SetAlignment(2);
  LblShuffle.SetForeColor(QColor(0x80, 0, 0));
  LblShuffle.SetFontSize(14.25);
  // Centred on the large table: 352 + 160 is half of 1024, and 264 + 120 is half of 768.
  WebBrowser2.Move(352, 264, 320, 240);

  // Captions on the table's felt.
  for (platform::Label* label : {&Nid.at(0), &Cash.at(0), &Level.at(0), &Location, &lblDifen,
                                 &lbwealth, &LbProp, &Lbchat, &lbfont.at(0)}) {
    // For the arrays in this list only element 0 gets the caption style here.
    label->SetBackStyle(0);
    label->SetForeColor(QColor(0xff, 0xf0, 0xc0));
  }
  Nid.at(0).Move(0, 0, 150, 20);
  Cash.at(0).Move(0, 0, 150, 20);
  Level.at(0).Move(0, 0, 150, 20);
  Location.Move(0, 0, 250, 20);
  Location.SetFontSize(12);
  Number.SetBackStyle(0);
  Number.SetFontSize(14);
  Number.SetFontBold(true);
  Number.SetAlignment(2);
  Number.SetVisible(false);
  Time_Img.SetPicture(ClockFace(81, 38));
  Time_Img.SetVisible(false);
  Lbchat.SetCaption(QStringLiteral("聊"));
  // Caps a typed chat line at 100 characters.
  Chat.SetMaxLength(100);
  Chat.SetForeColor(QColor(0xC0, 0xFF, 0xFF));
  Chat.SetBackColor(Qt::black);
  Chat.SetFontSize(15.75);
  Sysmsg.at(0).SetBackColor(QColor(0x0b, 0x4d, 0x33));
  Sysmsg.at(0).SetFontSize(8);
  Sysmsg.at(0).SetForeColor(QColor(0xff, 0xff, 0xa0));
  // The ticker's second line is loaded after element 0 has its colours and font, and is shown
  // explicitly.
  Sysmsg.Load(1).SetVisible(true);
  OK.at(0).SetPicture(ReadyMark(44));  // the mark keeps its own size
  OK.at(0).SetVisible(false);
  Bird.SetStretch(true);
  SZ_Image.at(0).SetVisible(false);  // a store of pictures, never shown itself
  Bank.Move(0, 0, 55, 31);
  Bank.SetStretch(true);  // the small table shrinks the button with its picture
  // No size is set for this image here; the picture brings its own, 394 by 39.
  imgLocation.SetPicture(RoomBar(394, 39));

  // Intervals are in milliseconds: the scheduler ticks 20 times a second, 100 times for each
  // keep-alive. Setting one is not enough to start a timer, which also needs SetEnabled.
  TimerBong.SetInterval(50);
  TimerKeepAlive.SetInterval(5000);
  TimerShuffle.SetInterval(1000);
  TimerChat.SetInterval(800);
  TimerProp.SetInterval(50);
}

// BuiltWhenUsed creates this window with no arguments, so the constructor must stay callable
// without any. The strip on top covers 0 to 17 and the log 16 to 174, within the height of 181.
TalkForm::TalkForm() : Text1(form), Label1(form) {
  form.SetCaption(QStringLiteral("聊天记录"));
  shell::ApplyDialogStyle(form);
  form.Move(0, 0, 319, 181);
  Text1.Move(8, 16, 305, 158);
  Label1.Move(8, 0, 305, 17);
  Label1.SetBackStyle(0);
  Label1.SetMousePointer(platform::vbCustom);
}
