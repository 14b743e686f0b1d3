/*
 * Checks the form and the single controls from both sides: what the program sets and reads back,
 * and what the user sees and does. Drawing is tested by grabbing the shown form and comparing
 * single pixels; input is sent as Qt events through the ui helpers, and handlers append a line to
 * a shared list that is compared with the expected order. That order is often the point of a test,
 * as with keys the form sees before its control. Each test gets a fresh fixture, so nothing
 * carries over except mouse buttons left pressed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/runtime_error.h"
#include "platform/text_box.h"
#include "tests/harness/ui_driver.h"

namespace {

using namespace platform;

// A picture of one colour, so that a single pixel tells which control was painted there.
Picture Solid(QColor color, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(color);
  return Picture(image);
}

// A shown 200 x 150 form on a plain blue background.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    form.Move(0, 0, 200, 150);
    form.SetBackColor(Qt::blue);
    form.Show();
  }
  // Each call paints the whole form again, which matters to tests that count how often a picture
  // is drawn.
  QRgb PixelAt(int x, int y) const { return form.Grab().pixel(x, y); }

  Form form;
  std::vector<std::string> events;
};

TEST_F(ControlsTest, FractionalGeometryIsKeptAndPaintedRounded) {
  Image img(form);
  img.SetStretch(true);
  img.SetPicture(Solid(Qt::red, 4, 4));
  img.Move(10.4, 20.6, 30.5, 0.78125 * 57);
  EXPECT_DOUBLE_EQ(img.Left(), 10.4);
  EXPECT_DOUBLE_EQ(img.Top(), 20.6);
  EXPECT_DOUBLE_EQ(img.Width(), 30.5);
  EXPECT_DOUBLE_EQ(img.Height(), 0.78125 * 57);
  // Each value is rounded by itself: 10.4 to 10, 20.6 to 21, 30.5 to 31 and 44.53125 to 45.
  EXPECT_EQ(img.Widget()->geometry(), QRect(10, 21, 31, 45));
  // The widget covers columns 10 to 40 and rows 21 to 65. The first two probes are its opposite
  // corners, the next two lie one pixel outside on either side.
  EXPECT_EQ(PixelAt(10, 21), QColor(Qt::red).rgb());
  EXPECT_EQ(PixelAt(40, 65), QColor(Qt::red).rgb());
  EXPECT_EQ(PixelAt(9, 21), QColor(Qt::blue).rgb());
  EXPECT_EQ(PixelAt(41, 21), QColor(Qt::blue).rgb());

  // A computed size below zero is kept as set and paints nothing.
  img.SetWidth(-3.5);
  EXPECT_DOUBLE_EQ(img.Width(), -3.5);
  EXPECT_EQ(img.Widget()->width(), 0);
}

// A control shown before it is placed is as large as it says: the widget is not fitted to
// its contents behind the control's back (a label with a long caption stays at the size
// the control reports, and a caption set later does not grow it).
TEST_F(ControlsTest, AControlShownUnplacedKeepsTheSizeItReports) {
  Label label(form);
  label.SetCaption(QStringLiteral("a caption far wider than a new control"));
  ListBox list(form);
  list.AddItem(QStringLiteral("a line"));
  // The control may report a fraction, so its widget is compared with the rounded value.
  for (Control* control : std::initializer_list<Control*>{&label, &list}) {
    EXPECT_TRUE(control->Widget()->isVisible());
    EXPECT_EQ(control->Widget()->width(), qRound(control->Width()));
    EXPECT_EQ(control->Widget()->height(), qRound(control->Height()));
  }
}

TEST_F(ControlsTest, ImageTakesThePictureSizeUnlessStretched) {
  Image img(form);
  img.Move(5, 5, 50, 50);
  img.SetPicture(Solid(Qt::red, 16, 12));
  // Setting the picture shrinks the image from 50 x 50 to the picture's own size.
  EXPECT_EQ(img.Width(), 16);
  EXPECT_EQ(img.Height(), 12);
  img.SetStretch(true);
  // The size has to be set again, since the first picture changed it. From here on it is the
  // picture that is scaled to fit.
  img.Move(5, 5, 50, 50);
  img.SetPicture(Solid(Qt::green, 16, 12));
  EXPECT_EQ(img.Width(), 50);
  // Column and row 50 lie inside the stretched image (5 to 54) but beyond an unscaled 16 x 12
  // picture.
  EXPECT_EQ(PixelAt(50, 50), QColor(Qt::green).rgb());
}

TEST_F(ControlsTest, GrabDrawsBackgroundPictureChildrenAndTransparency) {
  QImage background(200, 150, QImage::Format_ARGB32);
  background.fill(Qt::yellow);
  form.SetPicture(Picture(background));
  // Left half opaque red, right half transparent: the form shows through.
  QImage half(20, 10, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the transparent half must be cleared before the red
  // half is drawn.
  half.fill(Qt::transparent);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) half.setPixel(x, y, QColor(Qt::red).rgba());
  Image img(form);
  img.Move(30, 30, 20, 10);
  img.SetPicture(Picture(half));
  PictureBox box(form);
  box.Move(100, 100, 40, 40);
  box.SetBackColor(Qt::green);

  const QImage shot = form.Grab();
  ASSERT_EQ(shot.size(), QSize(200, 150));
  EXPECT_EQ(shot.pixel(0, 0), QColor(Qt::yellow).rgb());
  // The image starts at column 30: column 32 falls in its red half, and column 45 in the
  // transparent half, where the form's yellow picture shows.
  EXPECT_EQ(shot.pixel(32, 32), QColor(Qt::red).rgb());
  EXPECT_EQ(shot.pixel(45, 32), QColor(Qt::yellow).rgb());
  EXPECT_EQ(shot.pixel(120, 120), QColor(Qt::green).rgb());
}

// A deferred picture is rendered once, when first painted or read, never for a hidden
// control; a background one once, on a worker; a drawn one paints onto its control at every
// paint, within its own size.
TEST_F(ControlsTest, DrawingsRenderWhenFirstNeededOrAtEveryPaint) {
  // Counts how often the drawing function runs; the one picture is shared by a hidden and a
  // visible control.
  int rendered = 0;
  const Picture deferred = Picture::Deferred(QSize(10, 10), [&rendered] {
    ++rendered;
    return Solid(Qt::red, 10, 10).Image();
  });
  Image hidden(form);
  hidden.SetVisible(false);
  hidden.SetPicture(deferred);
  Image shown(form);
  shown.Move(20, 20, 50, 50);
  shown.SetPicture(deferred);
  // The size was given up front, so the image can take it while nothing has been rendered yet.
  EXPECT_EQ(shown.Width(), 10);
  EXPECT_EQ(rendered, 0);
  // This grab causes the one rendering. The picture covers pixels 20 to 29, so 30 still shows the
  // form. The later grab and the direct read reuse the result.
  EXPECT_EQ(PixelAt(25, 25), QColor(Qt::red).rgb());
  EXPECT_EQ(PixelAt(30, 30), QColor(Qt::blue).rgb());
  PixelAt(25, 25);
  EXPECT_EQ(deferred.Image().pixel(0, 0), QColor(Qt::red).rgb());
  EXPECT_EQ(rendered, 1);
  EXPECT_TRUE(hidden.GetPicture() == shown.GetPicture());

  // Atomic because the worker thread raises it while this thread goes on. The thread id is
  // compared only after the finished image has been read.
  std::atomic<int> worked = 0;
  std::thread::id worker;
  const Picture background = Picture::Background(QSize(10, 10), [&] {
    worker = std::this_thread::get_id();
    ++worked;
    return Solid(Qt::green, 10, 10).Image();
  });
  EXPECT_EQ(background.Size(), QSize(10, 10));
  shown.SetPicture(background);
  EXPECT_EQ(PixelAt(25, 25), QColor(Qt::green).rgb());
  EXPECT_EQ(background.Image().pixel(9, 9), QColor(Qt::green).rgb());
  EXPECT_EQ(worked, 1);
  // The picture must have been made on another thread, not by the paint that needed it.
  EXPECT_NE(worker, std::this_thread::get_id());

  int drawn = 0;
  form.SetPicture(Picture::Drawn(QSize(100, 40), [&drawn](QPainter& p) {
    ++drawn;
    p.fillRect(QRect(0, 0, 300, 300), Qt::yellow);  // clipped to the picture's size
  }));
  // The picture ends at column 99 and row 39. The two blue probes lie just past each edge and show
  // that the larger fill was cut off.
  EXPECT_EQ(PixelAt(99, 39), QColor(Qt::yellow).rgb());
  EXPECT_EQ(PixelAt(100, 39), QColor(Qt::blue).rgb());
  EXPECT_EQ(PixelAt(99, 40), QColor(Qt::blue).rgb());
  // One drawing for each of the three grabs above: nothing is kept between paints. The count is
  // taken before Image(), which has to draw as well.
  EXPECT_EQ(drawn, 3);
  const QImage pixels = form.GetPicture().Image();
  EXPECT_EQ(pixels.size(), QSize(100, 40));
  EXPECT_EQ(pixels.pixel(50, 20), QColor(Qt::yellow).rgb());
}

TEST_F(ControlsTest, ZOrderBringsToFrontAndSendsToBack) {
  Image red(form), green(form);
  for (Image* img : {&red, &green}) {
    img->Move(10, 10, 20, 20);
    // Stretch has to be on before the pictures are set, or each image would shrink to 1 x 1 and
    // leave the probed pixel uncovered.
    img->SetStretch(true);
  }
  red.SetPicture(Solid(Qt::red, 1, 1));
  green.SetPicture(Solid(Qt::green, 1, 1));
  red.Click = [&] { events.push_back("red"); };
  green.Click = [&] { events.push_back("green"); };

  EXPECT_EQ(PixelAt(15, 15), QColor(Qt::green).rgb());  // the later one lies on top
  EXPECT_GT(green.StackPosition(), red.StackPosition());
  // 0 brings a control to the front and 1 sends it to the back, where its stack position is 0.
  // Pixels, positions and clicks must all agree on the order.
  red.ZOrder(0);
  EXPECT_EQ(PixelAt(15, 15), QColor(Qt::red).rgb());
  EXPECT_GT(red.StackPosition(), green.StackPosition());
  ui::Click(red);
  red.ZOrder(1);
  EXPECT_EQ(PixelAt(15, 15), QColor(Qt::green).rgb());
  EXPECT_EQ(red.StackPosition(), 0);
  ui::Click(red);  // covered: the click lands on green
  EXPECT_EQ(events, (std::vector<std::string>{"red", "green"}));
}

TEST_F(ControlsTest, DisabledAndHiddenControlsGetNoMouseEvents) {
  Image under(form), over(form);
  under.Move(10, 10, 40, 40);
  over.Move(10, 10, 40, 40);
  under.Click = [&] { events.push_back("under"); };
  over.Click = [&] { events.push_back("over"); };
  over.MouseDown = [&](int, int, double, double) { events.push_back("over down"); };
  form.MouseDown = [&](int, int, double, double) { events.push_back("form down"); };

  // A disabled control still covers what lies below it: the press goes to the form, neither to the
  // control itself nor to the one underneath.
  over.SetEnabled(false);
  ui::Click(over);
  EXPECT_EQ(events, (std::vector<std::string>{"form down"}));

  events.clear();
  over.SetEnabled(true);
  // A hidden control covers nothing, so the same click now reaches the one below.
  over.SetVisible(false);
  ui::Click(over);
  EXPECT_EQ(events, (std::vector<std::string>{"under"}));
}

TEST_F(ControlsTest, MouseEventsCarryWindowsButtonsShiftAndPlace) {
  Label lbl(form);
  lbl.Move(20.5, 30, 60, 20);
  // Makes a handler that writes its name, button, shift and place, such as "down 2 3 3,4". For a
  // move the button value tells which buttons are held, 0 for none.
  auto record = [&](const char* name) {
    return [this, name](int button, int shift, double x, double y) {
      events.push_back(QStringLiteral("%1 %2 %3 %4,%5")
                           .arg(name)
                           .arg(button)
                           .arg(shift)
                           .arg(x)
                           .arg(y)
                           .toStdString());
    };
  };
  lbl.MouseDown = record("down");
  lbl.MouseUp = record("up");
  lbl.MouseMove = record("move");
  lbl.Click = [&] { events.push_back("click"); };
  lbl.DblClick = [&] { events.push_back("dblclick"); };
  form.MouseDown = record("form down");

  // The pointer comes to each press place first, as a real one does.
  ui::MouseDown(lbl, 2, 1 | 2, 3, 4);
  ui::MouseUp(lbl, 2, 0, 3, 4);  // right button: no Click
  ui::MouseDown(lbl, 1, 4, 5, 6);
  ui::MouseMove(lbl, 0, 7, 8);
  ui::MouseMove(lbl, 0, 100, 8);   // held: the label keeps the mouse
  ui::MouseUp(lbl, 1, 0, 100, 8);  // released outside: no Click
  ui::MouseDown(lbl, 4, 0, 1, 1);
  ui::MouseUp(lbl, 4, 0, 1, 1);
  // The first press has shift 1 | 2, which is 3, and the move that precedes it already carries
  // that shift but no button. Moves with the left button held report 1, and the place may lie
  // outside the label, as 100 does with a width of 60.
  EXPECT_EQ(events, (std::vector<std::string>{"move 0 3 3,4", "down 2 3 3,4", "up 2 0 3,4",
                                              "move 0 4 5,6", "down 1 4 5,6", "move 1 0 7,8",
                                              "move 1 0 100,8", "up 1 0 100,8", "move 0 0 1,1",
                                              "down 4 0 1,1", "up 4 0 1,1"}));
  events.clear();
  ui::Click(lbl);
  // The centre of a 60 x 20 label is 29,9, measured from the label and not from the form. Click
  // comes after the release.
  EXPECT_EQ(events,
            (std::vector<std::string>{"move 0 0 29,9", "down 1 0 29,9", "up 1 0 29,9", "click"}));
  events.clear();
  // Only the presence of the double click is checked, not the full order of events, along with the
  // fact that no press fell through to the form.
  ui::DblClick(lbl);
  EXPECT_NE(std::find(events.begin(), events.end(), "dblclick"), events.end());
  EXPECT_EQ(std::count(events.begin(), events.end(), "form down"), 0);
}

TEST_F(ControlsTest, KeysReachFormAndControlsWithWindowsCodes) {
  std::vector<std::pair<int, int>> keys;
  form.KeyDown = [&](int& keyCode, int shift) { keys.emplace_back(keyCode, shift); };
  ui::KeyDown(form, 112, 0);  // F1
  ui::KeyDown(form, 27, 2);   // Ctrl+Esc
  ui::KeyDown(form, 'C', 4);  // Alt+C
  ui::KeyDown(form, 13, 1);   // Shift+Enter
  // The shift keys go down first, with their own codes, as on Windows.
  EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{
                      {112, 0}, {17, 2}, {27, 2}, {18, 4}, {67, 4}, {16, 1}, {13, 1}}));

  Image img(form);
  // The image is disabled but has a key handler that would record -1 as shift, so the result shows
  // which of the two handlers ran.
  img.SetEnabled(false);
  img.KeyDown = [&](int& keyCode, int) { keys.emplace_back(keyCode, -1); };
  keys.clear();
  ui::KeyDown(img, 40);  // a disabled control has no keys; its form gets them
  EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{40, 0}}));
}

TEST_F(ControlsTest, KeyPreviewRaisesTheFormsKeyDownOnceBeforeTheControls) {
  PictureBox box(form);
  TextBox text(box);  // on a picture box, so that an unused key has two widgets above it
  TextBox line(form);
  Image img(form);
  // The code is passed by reference, so what the form writes there is what the control receives:
  // 114 arrives at the line as 115.
  form.KeyDown = [&](int& keyCode, int shift) {
    events.push_back("form " + std::to_string(keyCode) + " " + std::to_string(shift));
    if (keyCode == 114) keyCode = 115;  // the form's handler may change the key
  };
  box.KeyDown = [&](int& keyCode, int) { events.push_back("box " + std::to_string(keyCode)); };
  text.KeyDown = [&](int& keyCode, int) { events.push_back("text " + std::to_string(keyCode)); };
  line.KeyDown = [&](int& keyCode, int) { events.push_back("line " + std::to_string(keyCode)); };

  // Without preview a key is raised at the control that has it and nowhere else, even one
  // its widget leaves unused.
  ui::KeyDown(text, 113);
  EXPECT_EQ(events, (std::vector<std::string>{"text 113"}));

  // From here the form sees each key first, and the control that has it comes second.
  form.SetKeyPreview(true);
  events.clear();
  ui::KeyDown(text, 113);     // F2: the text box has no use for it
  ui::KeyDown(line, 114, 0);  // F3, turned into F4 by the form
  ui::KeyDown(img, 115);      // a control without a key handler
  ui::KeyDown(form, 116);     // the form itself has the key: raised once
  // The picture box never appears, although it holds the text box and has a handler. The image has
  // none, so only the form reports its key, and a key sent to the form itself is not raised twice.
  EXPECT_EQ(events, (std::vector<std::string>{"form 113 0", "text 113", "form 114 0", "line 115",
                                              "form 115 0", "form 116 0"}));

  // Another form's keys are its own.
  Form other;
  other.Show();
  TextBox elsewhere(other);
  elsewhere.KeyDown = [&](int& keyCode, int) {
    events.push_back("elsewhere " + std::to_string(keyCode));
  };
  // Preview is still on for the first form, which must not see keys of the second.
  events.clear();
  ui::KeyDown(elsewhere, 113);
  EXPECT_EQ(events, (std::vector<std::string>{"elsewhere 113"}));
}

// The keyboard's keys go to the control that has the focus; a picture box takes it when it
// or a windowless control on it is clicked, and is first in line when its window is shown.
TEST_F(ControlsTest, KeysFromTheKeyboardGoWhereTheFocusIs) {
  // A form of its own, shown only after the controls are on it, so that the focus it gives on
  // first activation is recorded too.
  Form table;
  table.Move(0, 0, 200, 150);
  PictureBox box(table);
  box.Move(0, 0, 200, 100);
  TextBox text(box);
  text.Move(10, 70, 100, 20);
  Image tile(box);
  tile.Move(10, 10, 30, 40);
  for (const auto& [named, control] :
       {std::pair<std::string, Control*>{"box", &box}, {"text", &text}}) {
    // A copy for the handlers, which keep it by value because they run long after this loop has
    // ended.
    const std::string name = named;
    control->KeyDown = [&, name](int& keyCode, int) {
      events.push_back(name + " " + std::to_string(keyCode));
    };
    control->GotFocus = [&, name] { events.push_back(name + " got"); };
    control->LostFocus = [&, name] { events.push_back(name + " lost"); };
  }
  table.Show();
  table.Widget()->activateWindow();
  // Sent to the window, not to a control, so the answer depends on the focus alone; the picture
  // box has it without having been clicked.
  ui::Press(table, 27);
  ui::Click(text);
  ui::Press(table, 27);
  ui::Press(table, 18);
  // The image cannot hold the focus itself, so the click gives it to the picture box it lies on,
  // away from the text box.
  ui::Click(tile);
  ui::Press(table, 112);
  EXPECT_EQ(events,
            (std::vector<std::string>{"box got", "box 27", "box lost", "text got", "text 27",
                                      "text 18", "text lost", "box got", "box 112"}));
}

TEST_F(ControlsTest, TextBoxTypingFiresKeyPressAndChangeAndMaySwallow) {
  TextBox chat(form);
  std::vector<int> pressed;
  int changes = 0;
  chat.KeyPress = [&](int& keyAscii) {
    pressed.push_back(keyAscii);
    // Writing 0 into the code swallows the character: the x is reported as pressed but never
    // reaches the text.
    if (keyAscii == 'x') keyAscii = 0;
  };
  chat.Change = [&] { ++changes; };
  ui::Type(chat, QStringLiteral("axb你"));
  EXPECT_EQ(chat.Text(), QStringLiteral("ab你"));
  EXPECT_EQ(pressed, (std::vector<int>{'a', 'x', 'b', 0x4f60}));
  // Four characters were typed and one was swallowed, so the text changed three times.
  EXPECT_EQ(changes, 3);

  // Backspace and Enter come as key codes 8 and 13; Change follows the edit.
  pressed.clear();
  ui::KeyDown(chat, 8);
  ui::KeyDown(chat, 13);
  // Backspace removed the last character and raised one Change; Enter leaves a single-line text
  // alone and raises none.
  EXPECT_EQ(pressed, (std::vector<int>{8, 13}));
  EXPECT_EQ(chat.Text(), QStringLiteral("ab"));
  EXPECT_EQ(changes, 4);
  chat.SetText(QStringLiteral("xyz"));
  // Text set by the program raises Change as well, once for the whole text.
  EXPECT_EQ(changes, 5);
}

TEST_F(ControlsTest, TextBoxLimitsTypingButKeepsTextSetByTheProgram) {
  TextBox chat(form);
  chat.SetMaxLength(3);
  ui::Type(chat, QStringLiteral("abcd"));
  EXPECT_EQ(chat.Text(), QStringLiteral("abc"));
  // The limit of 3 binds typing only; the program may go beyond it, and the text is not cut.
  chat.SetText(QStringLiteral("abcdef"));
  EXPECT_EQ(chat.Text(), QStringLiteral("abcdef"));
  // The caret goes to the end, so that Backspace takes the last character.
  chat.SetSelStart(6);
  ui::KeyDown(chat, 8);  // shortening an over-long text is still allowed
  EXPECT_EQ(chat.Text(), QStringLiteral("abcde"));
  // Five characters are still over the limit, so typing is refused although the text has just
  // become shorter.
  ui::Type(chat, QStringLiteral("z"));
  EXPECT_EQ(chat.Text(), QStringLiteral("abcde"));

  chat.SetSelStart(1);
  chat.SetSelLength(2);
  EXPECT_EQ(chat.SelStart(), 1);
  EXPECT_EQ(chat.SelLength(), 2);
  // A start past the end is brought back to the text's length, 5, and setting the start drops the
  // earlier selection.
  chat.SetSelStart(99);
  EXPECT_EQ(chat.SelStart(), 5);
  EXPECT_EQ(chat.SelLength(), 0);

  chat.SetLocked(true);
  chat.SetMaxLength(0);
  ui::Type(chat, QStringLiteral("q"));
  EXPECT_EQ(chat.Text(), QStringLiteral("abcde"));
}

TEST_F(ControlsTest, TextFromOutsideIsShownAsPlainText) {
  const QString markup = QStringLiteral("<b>x</b>");
  Label lbl(form);
  lbl.SetAutoSize(true);
  lbl.SetCaption(markup);
  lbl.SetToolTipText(markup);
  EXPECT_EQ(lbl.Caption(), markup);
  EXPECT_EQ(static_cast<QLabel*>(lbl.Widget())->textFormat(), Qt::PlainText);
  // Measured with the tags as ordinary characters. Had they been read as markup, only the x would
  // count and the label would be narrower.
  EXPECT_EQ(lbl.Width(), QFontMetrics(lbl.Widget()->font()).horizontalAdvance(markup));
  // Qt reads a tooltip that looks like markup as rich text, so the widget gets an escaped form
  // while the control hands back the text as it was set.
  EXPECT_TRUE(lbl.Widget()->toolTip().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
  EXPECT_EQ(lbl.ToolTipText(), markup);

  ListBox list(form);
  list.AddItem(markup);
  EXPECT_EQ(list.List(0), markup);

  // Qt treats "[*]" in a widget's title as the place for its modified mark and would take it out.
  // It has to arrive in the real window's title unchanged.
  form.SetCaption(QStringLiteral("Dunmere[*]麻将"));
  EXPECT_EQ(form.Caption(), QStringLiteral("Dunmere[*]麻将"));
  EXPECT_EQ(form.Widget()->windowHandle()->title(), QStringLiteral("Dunmere[*]麻将"));
}

TEST_F(ControlsTest, LabelStyleAndAutoSize) {
  Label lbl(form);
  lbl.Move(10, 10, 50, 20);
  lbl.SetBackStyle(0);
  // An empty caption keeps letters away from the pixel that is probed next.
  lbl.SetCaption(QString());
  EXPECT_EQ(PixelAt(20, 20), QColor(Qt::blue).rgb());  // transparent
  lbl.SetBackStyle(1);
  lbl.SetBackColor(Qt::black);
  lbl.SetForeColor(Qt::white);
  EXPECT_EQ(PixelAt(20, 20), QColor(Qt::black).rgb());

  lbl.SetFontSize(14.25);
  lbl.SetFontBold(true);
  EXPECT_DOUBLE_EQ(lbl.FontSize(), 14.25);
  EXPECT_TRUE(lbl.FontBold());
  lbl.SetAlignment(2);
  // Only the horizontal part is compared; the vertical flags share the same value.
  EXPECT_EQ(static_cast<QLabel*>(lbl.Widget())->alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);

  lbl.SetAutoSize(true);
  lbl.SetCaption(QStringLiteral("Dunmere麻将"));
  // The expected size comes from the label's own font, so the check holds whatever fonts the
  // machine has.
  const QSize text = QFontMetrics(lbl.Widget()->font()).size(0, lbl.Caption());
  EXPECT_EQ(lbl.Width(), text.width());
  EXPECT_EQ(lbl.Height(), text.height());
  lbl.SetWordWrap(true);
  // With word wrap the width stays at what the program set, and the label grows in height instead.
  lbl.SetWidth(30);
  lbl.SetCaption(QStringLiteral("one two three four"));
  EXPECT_EQ(lbl.Width(), 30);
  EXPECT_GT(lbl.Height(), text.height());
}

TEST_F(ControlsTest, ListBoxLinesSelectionAndTopLine) {
  ListBox list(form);
  list.Move(0, 0, 150, 60);
  EXPECT_EQ(list.ListIndex(), -1);
  for (int i = 0; i < 30; ++i) list.AddItem(QString::number(i));
  EXPECT_EQ(list.ListCount(), 30);
  EXPECT_EQ(list.List(29), QStringLiteral("29"));
  // Reading a line that does not exist gives an empty text on either side of the range, whereas
  // removing one, further down, is an error.
  EXPECT_EQ(list.List(30), QString());
  EXPECT_EQ(list.List(-1), QString());
  list.SetTopIndex(10);
  EXPECT_EQ(list.TopIndex(), 10);
  list.SetListIndex(3);
  EXPECT_EQ(list.ListIndex(), 3);
  list.RemoveItem(0);
  EXPECT_EQ(list.List(0), QStringLiteral("1"));
  try {
    // One line is already gone, so the 29 left have indexes 0 to 28 and 29 is the first that is
    // missing. The failure after it is reached only when no error is raised.
    list.RemoveItem(29);
    ADD_FAILURE() << "no error for a missing line";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), 5);
  }
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.TopIndex(), 0);

  list.SetForeColor(Qt::green);
  list.SetBackColor(Qt::black);
  list.SetFontSize(9);
  list.AddItem(QStringLiteral("tick"));
  list.Click = [&] { events.push_back("list"); };
  ui::Click(list);
  EXPECT_EQ(events, (std::vector<std::string>{"list"}));
}

TEST_F(ControlsTest, ControlsOnAPictureBoxShowAndClickWithIt) {
  PictureBox table(form);
  table.Move(20, 20, 100, 100);
  Image tile(table);
  // Positions count from the picture box, not from the form.
  tile.Move(10.5, 10, 20, 20);
  tile.Click = [&] { events.push_back("tile"); };
  EXPECT_EQ(tile.Widget()->parentWidget(), table.Widget());
  EXPECT_TRUE(ui::IsShown(tile));
  ui::Click(tile);
  table.SetVisible(false);
  // The tile's own setting stays true while its box is hidden; IsShown also looks at the
  // containers.
  EXPECT_TRUE(tile.Visible());
  EXPECT_FALSE(ui::IsShown(tile));
  ui::Click(tile);
  // The box is shown again first, so that the hidden form alone accounts for the next result.
  table.SetVisible(true);
  form.Hide();
  EXPECT_FALSE(ui::IsShown(tile));
  EXPECT_EQ(events, (std::vector<std::string>{"tile"}));
}

TEST_F(ControlsTest, FormStateTranslucencyAndUnload) {
  form.Move(10.5, 20, 300.25, 200);
  EXPECT_DOUBLE_EQ(form.Left(), 10.5);
  EXPECT_DOUBLE_EQ(form.Width(), 300.25);
  // The widget has whole pixels, 300 for 300.25, while the form goes on reporting the fraction.
  EXPECT_EQ(form.Widget()->size(), QSize(300, 200));
  EXPECT_TRUE(form.Widget()->windowFlags() & Qt::FramelessWindowHint);

  EXPECT_DOUBLE_EQ(form.Widget()->windowOpacity(), 1.0);
  form.SetTranslucent(true);
  // The tolerance is half a step of 1/255, enough for an opacity stored in 255 steps.
  EXPECT_NEAR(form.Widget()->windowOpacity(), 200 / 255.0, 0.5 / 255);
  form.SetTranslucent(false);
  EXPECT_DOUBLE_EQ(form.Widget()->windowOpacity(), 1.0);

  for (int state : {1, 2, 0}) {
    form.SetWindowState(state);
    EXPECT_EQ(form.WindowState(), state);
  }

  int unloads = 0;
  // Sets cancel to 1 on the first call and to 0 afterwards, so the first close is refused and
  // leaves the form visible, and the second goes through. The handler has run both times.
  form.Unload = [&](int& cancel) { cancel = ++unloads == 1; };
  form.Widget()->close();
  EXPECT_TRUE(form.Visible());
  form.Widget()->close();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(unloads, 2);
}

}  // namespace
