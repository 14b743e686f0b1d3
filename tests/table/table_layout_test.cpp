// The table's controls as start-up lays them out on a full and on a small screen.

#include <gtest/gtest.h>

#include "table/picture_resources.h"
#include "tests/table/table_test_support.h"

namespace {

using table_tests::StartedTable;

constexpr int Hand = platform::vbCustom;

// A control's place and its mouse pointer: the window's hand over the clickable ones.
struct Place {
  const char* name;
  // A reference into the client's form, so the StartedTable must outlive the list of places.
  const platform::Control& control;
  double left, top;
  int pointer = platform::vbDefault;
};

// The name goes into each message because all places fail at the same three statements and could
// not be told apart otherwise.
void ExpectPlaces(const std::vector<Place>& places) {
  for (const Place& p : places) {
    EXPECT_DOUBLE_EQ(p.control.Left(), p.left) << p.name;
    EXPECT_DOUBLE_EQ(p.control.Top(), p.top) << p.name;
    EXPECT_EQ(p.control.MousePointer(), p.pointer) << p.name;
  }
}

TEST(TableLayout, FullScreenKeepsTheDesignValues) {
  StartedTable table;
  const auto& m = table.c.main;
  ExpectPlaces({
      {"AnNiu(0)", m.AnNiu.at(0), 573, 730, Hand},
      {"AnNiu(4)", m.AnNiu.at(4), 858, 699, Hand},
      {"AnNiu(5)", m.AnNiu.at(5), 648, 731, Hand},
      {"AnNiu(8)", m.AnNiu.at(8), 858, 731, Hand},
      {"Operation(0)", m.Operation.at(0), 358, 461, Hand},
      {"Operation(4)", m.Operation.at(4), 558, 461, Hand},
      {"Bank", m.Bank, 699, 658, Hand},
      {"imgword1", m.imgword1, 640, 659, Hand},
      {"imgword2", m.imgword2, 640, 675, Hand},
      {"Lbchat", m.Lbchat, 594, 694, Hand},
      {"ImgProp(0)", m.ImgProp.at(0), 488, 472, Hand},
      {"MJ_Image(135)", m.MJ_Image.at(135), 136, 120},
      {"operZ(2)", m.operZ.at(2), 567, 461},
      {"Tou(3)", m.Tou.at(3), 693, 15},
      {"Speak(4)", m.Speak.at(4), 350, 77},
      {"Time_Img", m.Time_Img, 6, 227},
      {"Number", m.Number, 54, 232},
      {"Level(3)", m.Level.at(3), 852, 64},
      {"Cash(0)", m.Cash.at(0), 181, 724},
      {"Sysmsg(1)", m.Sysmsg.at(1), 312, 709},
      {"lbwealth", m.lbwealth, 60, 296},
  });
  EXPECT_DOUBLE_EQ(m.Tou.at(3).Width(), 70);
  EXPECT_DOUBLE_EQ(m.Tou.at(3).Height(), 62);
  EXPECT_TRUE(m.Tou.at(3).Visible());
  // Hidden and disabled are separate states of a control, so both are checked for the five
  // buttons.
  for (int i = 0; i <= 4; ++i) {
    EXPECT_FALSE(m.Operation.at(i).Visible());
    EXPECT_FALSE(m.Operation.at(i).Enabled());
  }
  // Four walls of 17 stacks with two tiles each make 136.
  EXPECT_EQ(m.MJ_Image.Count(), 136);
  EXPECT_EQ(m.SZ_Image.Count(), 16);
  EXPECT_TRUE(table.c.table.ButtonDown[2]);
  EXPECT_FALSE(table.c.table.ButtonDown[0]);
}

TEST(TableLayout, SmallScreenScalesWithoutRounding) {
  StartedTable table(1024, 600);
  const auto& m = table.c.main;
  // The height sets even the horizontal scale: 600 / 768 = 0.78125 at an unchanged width of 1024.
  // A design place of 648, 699 thus becomes 506.25, 546.09375. The places below mean nothing at
  // another scale, hence the ASSERT.
  ASSERT_DOUBLE_EQ(table.c.table.ScaleX, 0.78125);
  ExpectPlaces({
      {"AnNiu(1)", m.AnNiu.at(1), 506.25, 546.09375, Hand},
      {"AnNiu(2)", m.AnNiu.at(2), 560.9375, 546.09375, Hand},
      {"Sysmsg(0)", m.Sysmsg.at(0), 243.75, 541.75},
      {"Sysmsg(1)", m.Sysmsg.at(1), 243.75, 553.90625},
      {"lbwealth", m.lbwealth, 54.09375, 231.25},
      {"Time_Img", m.Time_Img, 8, 224.8125},
  });
  // The second ticker line starts where the first one ends: 541.75 + 12.15625 = 553.90625.
  EXPECT_DOUBLE_EQ(m.Sysmsg.at(0).Height(), 12.15625);
  // Counted from the left edge of Time_Img at 8, with only the 48 scaled: 8 + 37.5 + 2 = 47.5.
  EXPECT_DOUBLE_EQ(m.Number.Left(), 8 + 48 * 0.78125 + 2);
  // The player cards drop to 8 pt but for the own coins.
  EXPECT_EQ(m.Cash.at(1).FontSize(), 8);
  EXPECT_EQ(m.Level.at(0).FontSize(), 8);
  EXPECT_NE(m.Cash.at(0).FontSize(), 8);
}

TEST(TableLayout, PortraitsBankAndRoomBarShowTheirPicturesAtTheirSizes) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1024, 600}}) {
    SCOPED_TRACE(height);
    StartedTable table(width, height);
    Client& c = table.c;
    const auto& m = c.main;
    const double sx = c.table.ScaleX, sy = c.table.ScaleY;
    // An avatar picture is 85 x 90: each portrait keeps the card's size all the same.
    for (int k = 0; k <= 3; ++k)
      table::LoadGifResource(c, c.table.AvatarGifIds[0].toInt(), QStringLiteral("GIF"),
                             c.main.Tou.at(k));
    // The player's own portrait has the avatar's shape, the other three a lower one. On the small
    // screen that is 66.40625 x 70.3125 against 54.6875 x 48.4375, so a load that resized the
    // control to its picture would fail here.
    EXPECT_DOUBLE_EQ(m.Tou.at(0).Width(), 85 * sx);
    EXPECT_DOUBLE_EQ(m.Tou.at(0).Height(), 90 * sy);
    // The portrait's lower edge may not run out of Pic1.
    EXPECT_LE(m.Tou.at(0).Top() + m.Tou.at(0).Height(), m.Pic1.Height());
    for (int k = 1; k <= 3; ++k) {
      EXPECT_DOUBLE_EQ(m.Tou.at(k).Width(), 70 * sx) << k;
      EXPECT_DOUBLE_EQ(m.Tou.at(k).Height(), 62 * sy) << k;
    }
    // Compares the picture held by the control, not its drawn size, so the same picture must be
    // found at both scales.
    EXPECT_TRUE(table_tests::Shows(m.Bank, 550));
    EXPECT_DOUBLE_EQ(m.Bank.Width(), 55 * sx);
    EXPECT_FALSE(m.imgLocation.GetPicture().IsEmpty());
    EXPECT_TRUE(m.imgLocation.Visible());
  }
}

// Rows of `image` that hold some of the ticker's yellow text.
int TextRows(const QImage& image) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    bool text = false;
    // The scan of a row ends at its first text pixel, since one is enough to count the row.
    for (int x = 0; x < image.width() && !text; ++x) {
      const QColor p = image.pixelColor(x, y);
      // Yellow means strong red and green with blue more than 0x30 below red. Pure yellow (255,
      // 255, 0) passes; white fails, as 255 is not below 255 - 48 = 207.
      text = p.red() > 0x90 && p.green() > 0x90 && p.blue() < p.red() - 0x30;
    }
    rows += text;
  }
  return rows;
}

TEST(TableLayout, TheTickerLinesShowWholeCharacters) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1024, 600}}) {
    SCOPED_TRACE(height);
    StartedTable table(width, height);
    for (int i = 0; i <= 1; ++i) {
      auto& line = table.c.main.Sysmsg.at(i);
      // Captures by reference, so each call paints the line at the height it has at that moment.
      const auto shown = [&] {
        table.t.Ticks(1);  // the window runs its pending layout and paints
        return line.Widget()->grab().toImage();
      };
      line.Clear();
      line.AddItem(QStringLiteral("正在连接服务器...玩家退出了游戏"));
      // Must be taken before the height is changed below, as it is the line at its laid-out
      // height.
      const QImage ticker = shown();
      // The same line in a box tall enough for any font.
      const double h = line.Height();
      line.SetHeight(80);
      const QImage whole = shown();
      line.SetHeight(h);
      // Without this, two blank images with 0 rows each would pass the comparison that follows.
      EXPECT_GT(TextRows(whole), 5);
      // Equal counts mean that the low box cuts no row off the characters.
      EXPECT_EQ(TextRows(ticker), TextRows(whole)) << i;
    }
  }
}

}  // namespace
