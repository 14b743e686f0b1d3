/*
 * Creates the run-time members of the table's control arrays and gives the controls their places,
 * sizes and first pictures. Coordinates are written for a 1024 x 768 table and multiplied by
 * ScaleX and ScaleY; a few small-screen corrections are added afterwards in plain pixels.
 * InitTableControls and InitTablePanels each run a chain of layout steps, and some steps read
 * positions that earlier ones set, so their order matters. Picture ids come from the tables in
 * c.table, which must be filled beforehand.
 */
#include "table/table_layout.h"

#include "app/client.h"
#include "table/picture_resources.h"

namespace table {

namespace {

// Design pixels of the 1024 x 768 table scaled to the screen in use.
struct Scale {
  double sx, sy;
  // Results stay fractional: with a scale of 0.78125, x(648) gives 506.25.
  double x(double v) const { return v * sx; }
  double y(double v) const { return v * sy; }
};

Scale ScaleOf(const Client& c) { return {c.table.ScaleX, c.table.ScaleY}; }
bool SmallScreen(const Client& c) { return c.table.ScaleX < 1; }

constexpr int BankGifId = 550;  // the item store's normal picture

// The tables hold ids as decimal text, so an entry not yet filled would be read as id 0. When a
// load fails, the control keeps the picture it had.
void LoadPicture(Client& c, const QString& id, platform::PictureTarget& target) {
  LoadGifResource(c, id.toInt(), QStringLiteral("GIF"), target);
}

void Place(platform::Control& control, double left, double top) {
  control.SetLeft(left);
  control.SetTop(top);
}

// The window's clickable controls show its hand pointer. Set before the arrays' run-time
// members are made, so that those copies carry it too.
void DressClickables(Client& c) {
  auto& m = c.main;
  platform::Control* const clickables[] = {&m.AnNiu.at(0),  &m.Operation.at(0), &m.Bank,
                                           &m.imgword1,     &m.imgword2,        &m.Lbchat,
                                           &m.ImgProp.at(0)};
  for (platform::Control* control : clickables) control->SetMousePointer(platform::vbCustom);
  m.Bank.SetToolTipText(QStringLiteral("单击打开您的道具仓库"));
}

// Tou.at(0) must exist already and is only moved; the other three portraits are created here. The
// balloon of seat 2 is later placed from Tou.at(2), so this step comes first.
void LayoutPortraits(Client& c, const Scale& s) {
  auto& tou = c.main.Tou;
  tou.at(0).Move(s.x(10), s.y(668), s.x(85), s.y(90));
  const double lefts[] = {7, 350, 693};
  for (int i = 1; i <= 3; ++i) {
    auto& portrait = tou.Load(i);
    portrait.Move(s.x(lefts[i - 1]), s.y(15), s.x(70), s.y(62));
    portrait.SetVisible(true);
  }
}

void LayoutToolbar(Client& c, const Scale& s) {
  auto& annIu = c.main.AnNiu;
  for (int i = 1; i <= 8; ++i) {
    annIu.Load(i).SetVisible(true);
    annIu.at(i).ZOrder(0);
  }
  for (int i = 0; i <= 8; ++i) {
    c.table.ButtonDown[i] = false;
    c.table.ButtonHover[i] = false;
    auto& button = annIu.at(i);
    button.SetStretch(true);
    button.SetWidth(s.x(i == 0 ? 50 : 60));
    button.SetHeight(s.y(30));
    // Each button takes an even entry, and the step after button 2 passes over entries 6 and 7:
    // button 2 uses 4, button 3 uses 8 and button 8 uses 18, still inside the 20 entries.
    LoadPicture(c, c.table.ButtonGifIds[i < 3 ? 2 * i : 2 * i + 2], button);
  }
  // Latched after the loop, because the loop clears the flags of all nine buttons.
  c.table.ButtonDown[2] = true;
  Place(annIu.at(0), s.x(573), s.y(730));
  Place(annIu.at(1), s.x(648), s.y(699));
  // Each button is placed from its left neighbour, so the loop must run upwards. In design pixels
  // buttons 1 to 4 stand at 648, 718, 788 and 858; the second row starts under button 1 at height
  // 731.
  for (int i = 2; i <= 4; ++i)
    Place(annIu.at(i), annIu.at(i - 1).Left() + s.x(70), annIu.at(i - 1).Top());
  Place(annIu.at(5), annIu.at(1).Left(), annIu.at(1).Top() + s.y(32));
  for (int i = 6; i <= 8; ++i)
    Place(annIu.at(i), annIu.at(i - 1).Left() + s.x(70), annIu.at(i - 1).Top());
}

void LayoutCaptions(Client& c) {
  auto& m = c.main;
  for (int i = 1; i <= 3; ++i) {
    m.Nid.Load(i).SetVisible(true);
    m.Cash.Load(i).SetVisible(true);
    m.Level.Load(i).SetVisible(true);
    if (SmallScreen(c)) {
      m.Cash.at(i).SetFontSize(8);
      m.Level.at(i).SetFontSize(8);
    }
  }
  if (SmallScreen(c)) m.Level.at(0).SetFontSize(8);
  c.table.SeatDrawArmed = false;
  // Places the captions of all four seats, so the members loaded above must exist by now.
  LayoutPlayerInfo(c);
}

void LayoutReadyMarksAndBalloons(Client& c, const Scale& s) {
  auto& m = c.main;
  const double okPlaces[4][2] = {{460, 630}, {60, 280}, {460, 88}, {900, 280}};
  for (int i = 1; i <= 3; ++i) m.OK.Load(i);
  for (int i = 0; i <= 3; ++i) {
    m.OK.at(i).SetVisible(false);
    Place(m.OK.at(i), s.x(okPlaces[i][0]), s.y(okPlaces[i][1]));
  }
  // Only members 3 to 5 are created and placed here; the lower ones are left as they are.
  for (int i = 3; i <= 5; ++i) {
    auto& balloon = m.Speak.Load(i);
    balloon.SetWidth(s.x(81));
    balloon.SetHeight(s.x(81));  // square on both screens: both sides scale horizontally
    balloon.SetStretch(true);
    balloon.SetVisible(false);
  }
  m.Words.SetVisible(false);
  Place(m.Speak.at(3), s.x(8), s.y(280));
  // Hangs from the lower edge of portrait 2, at 15 + 62 = 77 design pixels from the top.
  Place(m.Speak.at(4), m.Tou.at(2).Left(), m.Tou.at(2).Top() + m.Tou.at(2).Height());
  Place(m.Speak.at(5), s.x(936), s.y(280));
}

void LayoutStakeButtons(Client& c, const Scale& s) {
  auto& operZ = c.main.operZ;
  for (int i = 0; i <= 2; ++i) {
    auto& button = i == 0 ? operZ.at(0) : operZ.Load(i);
    button.SetStretch(true);
    // A step of 71 with a width of 66 leaves gaps of 5: the buttons start at 425, 496 and 567
    // design pixels.
    button.Move(s.x(425) + i * s.x(71), s.y(461), s.x(66), s.y(38));
    button.SetVisible(false);
    button.SetEnabled(false);
  }
}

void LayoutBank(Client& c, const Scale& s) {
  auto& bank = c.main.Bank;
  LoadGifResource(c, BankGifId, QStringLiteral("GIF"), bank);
  // The small size is worked out from the size the control has once its picture is set, not from
  // design numbers, so the load has to come first.
  if (SmallScreen(c)) {
    bank.SetWidth(bank.Width() * c.table.ScaleX);
    bank.SetHeight(bank.Height() * c.table.ScaleY);
  }
  Place(bank, s.x(699), s.y(658));
  bank.SetVisible(true);
  bank.ZOrder(0);
}

void LayoutClock(Client& c, const Scale& s) {
  auto& m = c.main;
  m.Time_Img.SetStretch(true);
  m.Time_Img.Move(m.Host.Left() - s.x(10), m.Host.Top() + m.Host.Height() + s.y(10), s.x(81),
                  s.y(38));
  m.Number.Move(m.Time_Img.Left() + s.x(48), m.Time_Img.Top() + s.y(5), s.x(24), s.y(24));
  if (SmallScreen(c)) {
    m.Time_Img.SetLeft(m.ZhiNan.Left());
    m.Number.SetFontSize(12);
    // Number was placed from the clock's earlier left edge and has to follow its move to ZhiNan's;
    // the extra 2 is in screen pixels, not scaled.
    m.Number.SetLeft(m.Time_Img.Left() + s.x(48) + 2);
  }
  m.Time_Img.SetVisible(false);
  m.Number.SetVisible(false);
}

void LayoutClaimButtons(Client& c, const Scale& s) {
  auto& op = c.main.Operation;
  Place(op.at(0), s.x(358), s.y(461));
  for (int i = 1; i <= 4; ++i) op.Load(i);
  for (int i = 0; i <= 4; ++i) {
    auto& button = op.at(i);
    button.SetStretch(true);
    button.SetWidth(s.x(50));
    button.SetHeight(s.y(71));
    LoadPicture(c, c.table.OperationGifIds[3 * i], button);
    // The buttons touch, each starting one width of button 0 after the last: 358, 408, 458 and so
    // on. Button 0 gets its width in the first pass, before it is used here.
    if (i >= 1) Place(button, op.at(i - 1).Left() + op.at(0).Width(), op.at(0).Top());
    button.SetEnabled(false);
    button.SetVisible(false);
  }
}

void LayoutTiles(Client& c) {
  auto& tiles = c.main.MJ_Image;
  // One image for each wall position. Every ZOrder(0) brings its image to the front, so higher
  // positions cover lower ones, and position 0, raised last, ends in front of them all.
  for (int i = 1; i <= 135; ++i) tiles.Load(i).ZOrder(0);
  tiles.at(0).ZOrder(0);
  auto& dice = c.main.SZ_Image;
  for (int i = 1; i <= 15; ++i) LoadPicture(c, c.table.DiceGifIds[i], dice.Load(i));
  LoadPicture(c, c.table.DiceGifIds[0], dice.at(0));
}

void LayoutSystemLines(Client& c, const Scale& s) {
  auto& line0 = c.main.Sysmsg.at(0);
  auto& line1 = c.main.Sysmsg.at(1);
  if (SmallScreen(c)) {
    // Two lines share the space of one 26-pixel strip. At 0.78125 each is (20.3125 + 4) / 2 =
    // 12.15625 high and the first starts at 541.75; at full size they are 13 high and start at 696
    // and 709.
    line0.SetHeight((s.y(26) + 4) / 2);
    line0.SetTop(s.y(696) - 2);
  } else {
    line0.SetHeight(13);
    line0.SetTop(696);
  }
  line1.SetHeight(line0.Height());
  line1.SetTop(line0.Top() + line0.Height());
  c.main.Lbchat.Move(s.x(594), s.y(694), s.x(25), s.y(33));
  for (auto* line : {&line0, &line1}) {
    line->SetWidth(s.x(281));
    line->SetLeft(s.x(312));
    line->SetVisible(true);
  }
}

void LayoutChatAndPane(Client& c, const Scale& s) {
  auto& m = c.main;
  m.Chat.Move(s.x(312), s.y(732), s.x(250), s.y(33));
  m.Chat.SetVisible(true);
  m.Bird.Move(s.x(936), s.y(680), s.x(82), s.y(80));
  m.Bird.SetVisible(true);
  m.Bird.ZOrder(0);
  m.WebBrowser1.Move(m.Bird.Left() + 2, m.Bird.Top() + 2, s.x(82), s.y(80));
  m.WebBrowser1.SetVisible(false);
}

void LayoutRoomRules(Client& c, const Scale& s) {
  auto& m = c.main;
  const bool small = SmallScreen(c);
  m.imgsezi.Load(1);
  m.lbfont.Load(1);
  m.lbfont.Load(2);
  const char16_t* const fonts[] = {u"骰子点数加倍", u"最少金币定倍数", u"个人金币数封顶"};
  struct Spot {
    platform::Control& control;
    double left, top;
  };
  // The entries hold references to the controls, so the array members must be loaded before this
  // list is built. The loop below raises them in list order, which leaves a later entry in front
  // of an earlier one where they overlap.
  const Spot spots[] = {
      {m.imgBeishu, s.x(4), s.y(585)},
      {m.lblDifen, small ? s.x(56) + 8 : s.x(56), s.y(586)},
      {m.Imgwealth, s.x(6), s.y(288)},
      {m.lbwealth, small ? s.x(59) + 8 : s.x(60), s.y(296)},
      {m.imgsezi.at(0), s.x(18), small ? s.y(553) : s.y(559)},
      {m.imgsezi.at(1), small ? s.x(48) + 3 : s.x(48), small ? s.y(553) : s.y(559)},
      {m.lbfont.at(0), small ? s.x(424) - 10 : s.x(424), s.y(280)},
      {m.lbfont.at(1), small ? s.x(424) - 10 : s.x(424), s.y(312)},
      {m.lbfont.at(2), small ? s.x(424) - 10 : s.x(424), s.y(344)},
  };
  for (const Spot& spot : spots) {
    Place(spot.control, spot.left, spot.top);
    spot.control.ZOrder(0);
    spot.control.SetVisible(false);
  }
  m.lblDifen.SetFontSize(18);
  m.lbwealth.SetFontSize(18);
  for (int i = 0; i < 3; ++i) {
    auto& label = m.lbfont.at(i);
    label.SetCaption(QString::fromUtf16(fonts[i]));
    label.SetToolTipText(label.Caption());
  }
}

}  // namespace

void InitTableControls(Client& c) {
  const Scale s = ScaleOf(c);
  c.table.ContinueArmed = true;
  DressClickables(c);
  LayoutPortraits(c, s);
  LayoutToolbar(c, s);
  LayoutCaptions(c);
  LayoutReadyMarksAndBalloons(c, s);
  LayoutStakeButtons(c, s);
  c.core.HandInProgress = false;
  LayoutBank(c, s);
}

// Creates nothing, so it can run again once the members for seats 1 to 3 exist. The own seat's
// lines sit closer together: 700, 724 and 744 against 15, 40 and 64 for the others.
void LayoutPlayerInfo(Client& c) {
  const Scale s = ScaleOf(c);
  auto& m = c.main;
  const double lefts[] = {181, 165, 509, 852};
  const double nameTops[] = {700, 15, 15, 15};
  for (int i = 0; i <= 3; ++i) {
    const double top = nameTops[i];
    Place(m.Nid.at(i), s.x(lefts[i]), s.y(top));
    Place(m.Cash.at(i), s.x(lefts[i]), s.y(top + (i == 0 ? 24 : 25)));
    Place(m.Level.at(i), s.x(lefts[i]), s.y(top + (i == 0 ? 44 : 49)));
  }
  Place(m.Location, s.x(760), s.y(668));
  m.imgword1.Move(s.x(640), s.y(659), s.x(57), s.y(13));
  m.imgword2.Move(s.x(640), s.y(675), s.x(57), s.y(13));
  m.imgLocation.SetStretch(true);
  m.imgLocation.Move(s.x(632), s.y(654), s.x(394), s.y(39));
}

void InitTablePanels(Client& c) {
  const Scale s = ScaleOf(c);
  // Hidden, yet its position still counts: on the small screen LayoutClock lines the clock up with
  // its left edge.
  c.main.ZhiNan.SetVisible(false);
  LayoutClock(c, s);
  LayoutClaimButtons(c, s);
  LayoutTiles(c);
  LayoutSystemLines(c, s);
  LayoutChatAndPane(c, s);
  LayoutRoomRules(c, s);
  c.table.Wealth.fill(0);
}

}  // namespace table
