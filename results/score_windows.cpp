#include "results/score_windows.h"

#include "app/client.h"
#include "core/event_guard.h"
#include "core/lobby_link.h"
#include "results/score_history.h"
#include "results/sheet_art.h"
#include "shell/dialog_style.h"
#include "shell/floating_windows.h"
#include "shell/hot_keys.h"
#include "shell/player_card.h"

namespace {

const QColor ListBack(0xFF, 0xC0, 0x80);  // the sheets' orange
const QColor& NameYellow = results::SheetNameColour;
const QColor TotalRed(0xFF, 0x00, 0x00);
const QColor HintBlue(0x00, 0x00, 0xFF);
const QString SheetFont = QStringLiteral("宋体");

struct Box {
  double left, top, width, height;
};

template <class T>
void LoadMembers(platform::ControlArray<T>& array, int last) {
  for (int i = 1; i <= last; ++i) array.Load(i);
}

void StyleList(platform::ListBox& list, const Box& box, double points, const QColor& fore) {
  list.Move(box.left, box.top, box.width, box.height);
  list.SetBackColor(ListBack);
  list.SetFontName(SheetFont);
  list.SetFontBold(true);
  list.SetFontSize(points);
  list.SetForeColor(fore);
  // Lines as high as the font's size, as the sheet's design sets them.
  list.SetLineHeight(static_cast<int>(points * 4 / 3 + 2.5));
  list.SetVisible(true);
}

void StyleLabel(platform::Label& label, const Box& box, double points, const QColor& fore,
                const QString& caption) {
  label.Move(box.left, box.top, box.width, box.height);
  label.SetBackStyle(0);
  label.SetFontName(SheetFont);
  label.SetFontBold(true);
  label.SetFontSize(points);
  label.SetForeColor(fore);
  label.SetCaption(caption);
  label.SetVisible(true);
}

void PlacePortrait(platform::Image& image, const Box& box) {
  image.Move(box.left, box.top, box.width, box.height);
  image.SetStretch(true);
  image.SetVisible(true);
}

void PlaceCloseSpot(platform::Image& spot, const Box& box) {
  spot.Move(box.left, box.top, box.width, box.height);
  spot.SetMousePointer(platform::vbCustom);
  spot.SetVisible(true);
}

}  // namespace

ScoreForm::ScoreForm() : Tou(form), ID(form), State(form), Image1(form) {
  form.SetCaption(QStringLiteral("战绩板"));
  form.Move(0, 0, 647, 471);
  shell::ApplyDialogStyle(form);
  form.SetPicture(results::ScoreBackground());
  LoadMembers(Tou, 3);
  LoadMembers(ID, 3);
  LoadMembers(State, 7);
  LoadMembers(Image1, 1);
  const Box lines[4] = {
      {4, 78, 153, 326}, {162, 78, 159, 326}, {326, 78, 155, 326}, {486, 78, 157, 326}};
  const Box totals[4] = {
      {6, 414, 149, 50}, {164, 414, 155, 50}, {328, 414, 151, 50}, {488, 414, 153, 50}};
  const double portraitX[4] = {6, 164, 328, 490};
  const double nameX[4] = {56, 214, 376, 536};
  for (int s = 0; s < 4; ++s) {
    StyleList(State.at(s), lines[s], 9, Qt::black);
    StyleList(State.at(s + 4), totals[s], 12, TotalRed);
    PlacePortrait(Tou.at(s), {portraitX[s], 26, 45, 41});
    StyleLabel(ID.at(s), {nameX[s], 40, 38, 14}, 10.5, NameYellow, QStringLiteral("玩家%1").arg(s));
    ID.at(s).SetFontBold(false);
    ID.at(s).SetAutoSize(true);
  }
  PlaceCloseSpot(Image1.at(0), {600, 6, 21, 17});
  PlaceCloseSpot(Image1.at(1), {620, 4, 21, 19});
}

HeroForm::HeroForm()
    : ID(form),
      Tou(form),
      Num(form),
      Grade(form),
      sumScore(form),
      Label1(form),
      Label2(form),
      Label3(form),
      Image1(form) {
  form.SetCaption(QStringLiteral("英雄榜"));
  form.Move(0, 0, 655, 454);
  shell::ApplyDialogStyle(form);
  form.SetPicture(results::HeroBackground());
  LoadMembers(ID, 3);
  LoadMembers(Tou, 3);
  LoadMembers(Grade, 3);
  LoadMembers(sumScore, 3);
  LoadMembers(Image1, 1);
  StyleList(Num, {8, 72, 121, 310}, 10.5, Qt::black);
  const Box grades[4] = {
      {136, 72, 121, 310}, {264, 72, 121, 310}, {392, 72, 129, 310}, {528, 72, 121, 310}};
  const double column[4] = {136, 264, 392, 528};
  for (int s = 0; s < 4; ++s) {
    StyleList(Grade.at(s), grades[s], 10.5, Qt::black);
    StyleLabel(sumScore.at(s), {column[s] + 8, 408, 113, 25}, 12, TotalRed, QString());
    sumScore.at(s).SetAlignment(2);
    PlacePortrait(Tou.at(s), {column[s], 24, 41, 41});
    StyleLabel(ID.at(s), {column[s] + 40, 32, 38, 14}, 10.5, NameYellow,
               QStringLiteral("玩家%1").arg(s));
    ID.at(s).SetAutoSize(true);
  }
  StyleLabel(Label2, {32, 408, 97, 25}, 12, TotalRed, QStringLiteral("输赢总分："));
  StyleLabel(Label1, {48, 32, 38, 14}, 10.5, NameYellow, QStringLiteral("局 数"));
  Label1.SetAutoSize(true);
  StyleLabel(Label3, {16, 48, 104, 16}, 9, HintBlue, QStringLiteral("点击查看详细战绩"));
  Label3.SetFontBold(false);
  Label3.SetWordWrap(true);
  PlaceCloseSpot(Image1.at(0), {600, 8, 25, 17});
  PlaceCloseSpot(Image1.at(1), {624, 8, 25, 17});
}

namespace results {

void CentreOverTable(Client& c, platform::Form& form) {
  const platform::Form& table = c.main.form;
  const platform::PictureBox& surface = c.main.Pic1;
  form.Move(table.Left() + surface.Left() + (surface.Width() - form.Width()) / 2,
            table.Top() + surface.Top() + (surface.Height() - form.Height()) / 2, form.Width(),
            form.Height());
}

void ReopenScoreSheet(Client& c, int handNo) {
  LoadScoreSheet(c, handNo);
  c.Score->form.SetStayOnTop(true);
  CentreOverTable(c, c.Score->form);
  c.Score->form.Show();
}

void Score_Form_KeyDown(Client& c, int keyCode) {
  if (keyCode != shell::vbKeyF1) return;
  c.Score->form.SetWindowState(vbMinimized);
  c.main.form.SetWindowState(vbMinimized);
  shell::HideChatWindows(c);
  shell::UnloadPlayerCard(c);
  core::MinimizeLobby(c);
}

void Hero_Num_Click(Client& c) {
  HeroForm& h = *c.Hero;
  for (auto& grade : h.Grade) {
    grade.SetListIndex(h.Num.ListIndex());
    grade.SetTopIndex(h.Num.TopIndex());
  }
}

void Hero_Grade_Click(Client& c, int index) {
  HeroForm& h = *c.Hero;
  const platform::ListBox& clicked = h.Grade.at(index);
  const int row = clicked.ListIndex();
  const int top = clicked.TopIndex();
  h.Num.SetListIndex(row);
  h.Num.SetTopIndex(top);
  for (auto& grade : h.Grade) {
    if (grade.Index() == index) continue;
    grade.SetListIndex(row);
    grade.SetTopIndex(top);
  }
}

void ConnectScoreWindows(Client& c) {
  using core::GuardedHandler;
  c.Score.WhenBuilt([&c](ScoreForm& score) {
    // A borderless window moves with any press on its background.
    score.form.MouseDown =
        GuardedHandler(c, [&score](int, int, double, double) { score.form.StartDrag(); });
    // F1 hides the sheet whichever of its lists has the focus.
    score.form.SetKeyPreview(true);
    score.form.KeyDown =
        GuardedHandler(c, [&c](int& keyCode, int) { Score_Form_KeyDown(c, keyCode); });
    score.Image1.Click = GuardedHandler(c, [&score](int) { score.form.Hide(); });
  });
  c.Hero.WhenBuilt([&c](HeroForm& hero) {
    hero.form.MouseDown =
        GuardedHandler(c, [&hero](int, int, double, double) { hero.form.StartDrag(); });
    hero.Image1.Click = GuardedHandler(c, [&hero](int) { hero.form.Hide(); });
    hero.Num.Click = GuardedHandler(c, [&c] { Hero_Num_Click(c); });
    hero.Grade.Click = GuardedHandler(c, [&c](int index) { Hero_Grade_Click(c, index); });
    // The row number plus one is the hand number; no row selected loads nothing.
    hero.Num.DblClick =
        GuardedHandler(c, [&c] { ReopenScoreSheet(c, c.Hero->Num.ListIndex() + 1); });
    hero.Grade.DblClick = GuardedHandler(
        c, [&c](int index) { ReopenScoreSheet(c, c.Hero->Grade.at(index).ListIndex() + 1); });
  });
}

void HideResultWindows(Client& c) {
  if (ScoreForm* score = c.Score.IfBuilt()) score->form.Hide();
  if (HeroForm* hero = c.Hero.IfBuilt()) hero->form.Hide();
}

}  // namespace results
