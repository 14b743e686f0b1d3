/*
 * Swaps button pictures as the pointer moves and writes the multiplier tooltips. For each picture
 * a flag in c.shell says that the hover version is up, and a handler loads a picture only when
 * that flag has to change, so a stream of mouse moves does not reload it. The normal pictures come
 * back through the moves over other surfaces, which call RestoreBank or imgLocation_MouseMove.
 */
#include "shell/hover.h"

#include "app/client.h"
#include "table/picture_resources.h"

namespace shell {

namespace {

constexpr int Phrase1Normal = 500, Phrase1Hover = 501, Phrase2Normal = 502, Phrase2Hover = 503;
constexpr int BankNormal = 550, BankHover = 551;

void Load(Client& c, int id, platform::PictureTarget& target) {
  table::LoadGifResource(c, id, QStringLiteral("GIF"), target);
}

}  // namespace

void imgword1_MouseMove(Client& c) {
  if (c.shell.Phrase1Hover) return;
  c.shell.Phrase1Hover = true;
  Load(c, Phrase1Hover, c.main.imgword1);
}

void imgword2_MouseMove(Client& c) {
  if (c.shell.Phrase2Hover) return;
  c.shell.Phrase2Hover = true;
  Load(c, Phrase2Hover, c.main.imgword2);
}

void Bank_MouseMove(Client& c) {
  if (c.shell.BankHover) return;
  Load(c, BankHover, c.main.Bank);
  c.shell.BankHover = true;
}

void RestoreBank(Client& c) {
  if (!c.shell.BankHover) return;
  c.shell.BankHover = false;
  Load(c, BankNormal, c.main.Bank);
}

void imgLocation_MouseMove(Client& c) {
  RestoreBank(c);
  if (c.shell.Phrase1Hover) {
    c.shell.Phrase1Hover = false;
    Load(c, Phrase1Normal, c.main.imgword1);
  }
  if (c.shell.Phrase2Hover) {
    c.shell.Phrase2Hover = false;
    Load(c, Phrase2Normal, c.main.imgword2);
  }
}

void DiceMultiplier_MouseMove(Client& c) {
  // At 0 the tooltips stay as they are. Otherwise both controls get the label's caption of this
  // moment: a caption of 4 gives ×4.
  if (c.table.DiceDouble == 0) return;
  const QString tip = QStringLiteral("骰子加倍 ×") + c.main.lblDifen.Caption();
  c.main.imgBeishu.SetToolTipText(tip);
  c.main.lblDifen.SetToolTipText(tip);
}

void WealthMultiplier_MouseMove(Client& c) {
  if (c.core.WealthDouble == 0) return;
  const QString tip = QStringLiteral("财富加倍 ×") + c.main.lbwealth.Caption();
  c.main.Imgwealth.SetToolTipText(tip);
  c.main.lbwealth.SetToolTipText(tip);
}

}  // namespace shell
