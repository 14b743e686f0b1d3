/*
 * Checks arrays of controls that share handlers and are addressed by index, on a real form shown
 * on the screen. Member 0 exists from the start; Load makes further members as hidden copies of it
 * and Unload takes them away. Mouse input goes through the ui helpers as Qt events at a place in
 * the window, so a member has to be visible and uncovered to receive it. Misuse is expected to
 * throw RuntimeError, whose number the tests compare. The last test covers a single control that
 * outlives its form.
 */
#include "platform/control_array.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "tests/harness/ui_driver.h"

namespace {

using namespace platform;

// The form is shown before a test adds controls, because the mouse helpers send nothing to a
// window that is not on the screen.
class ControlArrayTest : public ::testing::Test {
 protected:
  ControlArrayTest() {
    form.Move(0, 0, 300, 200);
    form.Show();
  }
  Form form;
};

// Gives 0 when the action raises nothing, so a missing error shows up as a wrong number.
// Exceptions of other types pass through and fail the test.
int ErrorNumber(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.Number();
  }
  return 0;
}

TEST_F(ControlArrayTest, LoadCopiesMemberZeroAndStartsHidden) {
  ControlArray<Image> tiles(form);
  QImage face(41, 57, QImage::Format_ARGB32);
  face.fill(Qt::white);
  tiles[0].SetStretch(true);
  tiles[0].SetPicture(Picture(face));
  tiles[0].Move(136, 120, 41 * 0.78125, 57 * 0.78125);
  tiles[0].SetToolTipText(QStringLiteral("tip"));
  tiles[0].SetMousePointer(vbCustom);
  tiles[0].Tag = QStringLiteral("tag");

  // Member 0 is visible, yet the copy is not: a loaded member stays out of sight until the program
  // shows it.
  Image& copy = tiles.Load(1);
  EXPECT_FALSE(copy.Visible());
  EXPECT_FALSE(ui::IsShown(copy));
  EXPECT_TRUE(copy.Stretch());
  EXPECT_EQ(copy.GetPicture(), tiles[0].GetPicture());
  // 41 * 0.78125 is 32.03125, so a copy taken from the rounded widget size would fail here.
  EXPECT_DOUBLE_EQ(copy.Width(), 41 * 0.78125);
  EXPECT_DOUBLE_EQ(copy.Height(), 57 * 0.78125);
  EXPECT_DOUBLE_EQ(copy.Left(), 136);
  EXPECT_EQ(copy.ToolTipText(), QStringLiteral("tip"));
  EXPECT_EQ(copy.MousePointer(), vbCustom);
  EXPECT_EQ(copy.Widget()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(copy.Tag, QStringLiteral("tag"));
  EXPECT_EQ(copy.Index(), 1);
  EXPECT_EQ(copy.Widget()->parentWidget(), form.Widget());
  copy.SetVisible(true);
  EXPECT_TRUE(ui::IsShown(copy));

  ControlArray<Label> names(form);
  names[0].SetCaption(QStringLiteral("东"));
  names[0].SetFontName(QStringLiteral("Sans"));
  names[0].SetFontSize(18);
  names[0].SetFontBold(true);
  names[0].SetForeColor(Qt::yellow);
  names[0].SetBackStyle(0);
  names[0].SetAlignment(2);
  // Indexes need not be consecutive: 3 is loaded while 1 and 2 do not exist.
  const Label& name = names.Load(3);
  EXPECT_EQ(name.Caption(), QStringLiteral("东"));
  EXPECT_EQ(name.FontName(), QStringLiteral("Sans"));
  EXPECT_DOUBLE_EQ(name.FontSize(), 18);
  EXPECT_TRUE(name.FontBold());
  EXPECT_EQ(name.ForeColor(), QColor(Qt::yellow));
  EXPECT_EQ(name.BackStyle(), 0);
  EXPECT_EQ(name.Alignment(), 2);
}

TEST_F(ControlArrayTest, MembersAreCountedAndVisitedInIndexOrder) {
  ControlArray<Image> buttons(form);
  // Loaded out of order on purpose, so that the sorted visit below cannot come from the order of
  // loading. The count of 4 includes member 0.
  for (int i : {5, 2, 9}) buttons.Load(i);
  EXPECT_EQ(buttons.Count(), 4);
  EXPECT_EQ(buttons.LBound(), 0);
  EXPECT_EQ(buttons.UBound(), 9);
  EXPECT_TRUE(buttons.Exists(5));
  EXPECT_FALSE(buttons.Exists(3));
  std::vector<int> order;
  for (const Image& b : buttons) order.push_back(b.Index());
  EXPECT_EQ(order, (std::vector<int>{0, 2, 5, 9}));

  buttons.Unload(9);
  EXPECT_EQ(buttons.UBound(), 5);
  EXPECT_FALSE(buttons.Exists(9));
  buttons.Load(9);  // unloaded members can be loaded again
  EXPECT_TRUE(buttons.Exists(9));
}

TEST_F(ControlArrayTest, MissingAndDuplicateMembersAreRunTimeErrors) {
  ControlArray<Image> tiles(form);
  tiles.Load(1);
  // 360 is raised for an index already in use, member 0 included; 340 for one that is absent or
  // negative; 362 for unloading member 0, the pattern for the others.
  EXPECT_EQ(ErrorNumber([&] { tiles.Load(1); }), 360);
  EXPECT_EQ(ErrorNumber([&] { tiles.Load(0); }), 360);
  EXPECT_EQ(ErrorNumber([&] { tiles.at(2); }), 340);
  EXPECT_EQ(ErrorNumber([&] { tiles[-1]; }), 340);
  EXPECT_EQ(ErrorNumber([&] { tiles.Load(-1); }), 340);
  EXPECT_EQ(ErrorNumber([&] { tiles.Unload(7); }), 340);
  EXPECT_EQ(ErrorNumber([&] { tiles.Unload(0); }), 362);
  try {
    tiles.at(135);
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Description(), QStringLiteral("Control array element '135' doesn't exist"));
  }
}

TEST_F(ControlArrayTest, EventsTakeTheIndexAndApplyToEveryMember) {
  ControlArray<Image> buttons(form);
  buttons[0].Move(0, 0, 40, 30);
  buttons.Load(1).Move(50, 0, 40, 30);
  buttons[1].SetVisible(true);
  std::vector<std::string> events;
  // Set after member 1 was loaded, it still applies to it.
  buttons.Click = [&](int index) { events.push_back("click " + std::to_string(index)); };
  buttons.MouseDown = [&](int index, int button, int, double x, double) {
    events.push_back("down " + std::to_string(index) + " " + std::to_string(button) + " " +
                     std::to_string(static_cast<int>(x)));
  };
  // Loaded after the handlers were set, so this member shows that they reach later ones as well.
  buttons.Load(2).Move(100, 0, 40, 30);
  buttons[2].SetVisible(true);
  ui::Click(buttons[2]);
  ui::MouseDown(buttons[1], 2, 0, 7, 3);
  ui::MouseUp(buttons[1], 2, 0, 7, 3);
  ui::Click(buttons[0]);
  // The centre of a member 40 pixels wide is x 19, hence "down 2 1 19". The right button on member
  // 1 gives a press but no click.
  EXPECT_EQ(events, (std::vector<std::string>{"down 2 1 19", "click 2", "down 1 2 7", "down 0 1 19",
                                              "click 0"}));
}

// Item pictures are unloaded from their own click handlers.
TEST_F(ControlArrayTest, MemberCanBeUnloadedByItsOwnEvent) {
  ControlArray<Image> items(form);
  items[0].Move(0, 0, 40, 30);
  // The copy has the same place as member 0 and lies above it, so the click below lands on member
  // 1.
  items.Load(1).SetVisible(true);
  items.MouseUp = [&](int index, int, int, double, double) { items.Unload(index); };
  int clicks = 0;
  items.Click = [&](int) { ++clicks; };
  // The release unloads the member before its click would be raised, so the handler for Click must
  // not run for a member that is gone.
  ui::Click(items[1]);
  EXPECT_FALSE(items.Exists(1));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlArrayTest, ControlOutlivingItsFormIsHarmless) {
  auto dialog = std::make_unique<Form>();
  Image img(*dialog);
  // The form goes first and takes the widget with it. The control has to notice, or its own
  // destructor would work on a deleted widget.
  dialog.reset();
  EXPECT_EQ(img.Widget(), nullptr);
}

}  // namespace
