/*
 * Runs the four-row sound dialog on live state: a click on a toggle changes the Client's sound or
 * voice settings at once, and nothing waits for OK. VosSet_Command2_Click flips the row's
 * RowChanged flag and calls SwitchRow; Cancel goes through the same SwitchRow for each flagged
 * row. ShowRowPicture derives a toggle's picture from the state itself, so it runs after a switch
 * and before the dialog is shown. The rest of the layout waits until ToggleSoundSettings first
 * needs it.
 */
#include "shell/sound_settings.h"

#include <QPainter>

#include "app/client.h"
#include "core/event_guard.h"
#include "results/item_bridge.h"
#include "shell/dialog_style.h"
#include "shell/sound.h"
#include "table/picture_resources.h"

VosSetForm::VosSetForm() : Image1(form), Command2(form), Command1(form) {
  form.SetCaption(QStringLiteral("声音设置"));
  form.Move(0, 0, 220, 330);
  // Element 0 is there without a Load; 1 to 3 must be loaded before at() reaches them. The label
  // tops come out at 40, 96, 152 and 208.
  for (int k = 1; k <= 3; ++k) Image1.Load(k).SetVisible(true);
  for (int k = 0; k <= 3; ++k) Image1.at(k).Move(16, 40 + 56 * k, 91, 35);
  Command2.at(0).SetMousePointer(platform::vbCustom);
  Command1.at(0).SetMousePointer(platform::vbCustom);
  Command1.Load(1).SetVisible(true);
}

namespace shell {

namespace {

// Toggle pictures: each shows what its next click does.
enum DialogPicture {
  PictureOK = 0,
  PictureCancel = 2,
  PictureSwitchOff = 4,  // the switch is on
  PictureSwitchOn = 5,   // the switch is off
  PictureToMandarin = 6,
  PictureToDialect = 7,
};

// These codes end up in clip file names through VoicePrefix, so they have to match the names of
// the voice files.
const QString MandarinLang = QStringLiteral("00");
const QString DialectLang = QStringLiteral("27");
const QString MandarinManVoice = QStringLiteral("30");

// The caption is captured by value so that the painter does not depend on the local array in
// VosSet_Form_Load.
platform::Picture RowLabelPicture(const QString& caption) {
  return platform::Picture::DeferredPainting(QSize(91, 35), [caption](QPainter& p) {
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xFF, 0xF0, 0xC0));
    p.drawText(QRect(0, 0, 91, 35), Qt::AlignVCenter | Qt::AlignLeft, caption);
  });
}

void LoadDialogPicture(Client& c, platform::Image& target, int picture) {
  table::LoadGifResource(c, c.table.DialogButtonGifIds[picture].toInt(), QStringLiteral("GIF"),
                         target);
}

// Seat 0 answers for the whole table, since SwitchVoiceLang gives all four seats the same
// language.
bool MandarinInForce(const Client& c) { return c.core.PlayerInfo[0].VoiceLang == MandarinLang; }

// The music row reads on only while the music is heard: an effect ends the music for good,
// and the player then switches it on again rather than off.
bool MusicHeard(const Client& c) { return c.shell.MusicOn && c.shell.MusicPlaying; }

bool RowOn(const Client& c, int row) {
  switch (row) {
    case RowMusic:
      return MusicHeard(c);
    case RowSystemSound:
      return c.shell.SystemSoundOn;
    case RowFunctionSound:
      return c.shell.SoundOn;
    default:
      return !MandarinInForce(c);
  }
}

void ShowRowPicture(Client& c, int row) {
  const bool on = RowOn(c, row);
  const int picture = row == RowVoiceLang ? (on ? PictureToMandarin : PictureToDialect)
                                          : (on ? PictureSwitchOff : PictureSwitchOn);
  LoadDialogPicture(c, c.VosSet->Command2.at(row), picture);
}

void SwitchMusic(Client& c) {
  auto& s = c.shell;
  if (MusicHeard(c)) {
    s.MusicOn = false;
    StopWave(c);
  } else {
    s.MusicOn = true;
    PlayWaveFile(c, s.SoundFiles[SoundMusic], true);
    SetWaveVolume(c, 3000);
  }
}

void SwitchFunctionSound(Client& c) {
  auto& s = c.shell;
  s.SoundOn = !s.SoundOn;
  // A device that failed at start-up or since is opened again; failing again keeps it off.
  if (s.SoundOn) InitDirectSound(c);
  // Comes after InitDirectSound, which may clear SoundOn again, so that the plug-in is told the
  // resulting value.
  TellItemPluginSoundState(c);
}

void SwitchVoiceLang(Client& c) {
  // Decided before the loop, which overwrites the seat 0 language that MandarinInForce reads.
  const bool toMandarin = !MandarinInForce(c);
  for (int k = 0; k < 4; ++k) {
    core::UserInfo& p = c.core.PlayerInfo[k];
    p.VoiceLang = toMandarin ? MandarinLang : DialectLang;
    // Only seats with Sex 1 change their code, so the others need no restoring. A man drawn as
    // "10" has the prefix "v271013" in dialect and "v003013" in Mandarin, and gets his "10" back
    // from SavedVoiceCodes.
    if (p.Sex == 1) p.VoiceCode = toMandarin ? MandarinManVoice : c.shell.SavedVoiceCodes[k];
  }
  // VoicePrefix joins this folder with the codes set above, so both have to change together.
  c.shell.SoundDir = toMandarin ? MandarinSoundDir(c) : DialectSoundDir(c);
}

void SwitchRow(Client& c, int row) {
  switch (row) {
    case RowMusic:
      SwitchMusic(c);
      break;
    case RowSystemSound:
      c.shell.SystemSoundOn = !c.shell.SystemSoundOn;
      break;
    case RowFunctionSound:
      SwitchFunctionSound(c);
      break;
    default:
      SwitchVoiceLang(c);
      break;
  }
  ShowRowPicture(c, row);
}

void VosSet_Form_Load(Client& c) {
  VosSetForm& d = *c.VosSet;
  ApplyDialogStyle(d.form);
  LoadDialogPicture(c, d.Command1.at(0), PictureOK);
  LoadDialogPicture(c, d.Command1.at(1), PictureCancel);
  d.Command1.at(0).Move(28, 264);
  d.Command1.at(1).Move(28 + 1.4 * d.Command1.at(0).Width(), 264);
  const QString captions[] = {QStringLiteral("背景音乐"), QStringLiteral("系统声音"),
                              QStringLiteral("功能音效"), QStringLiteral("方言语音")};
  for (int k = 0; k <= 3; ++k) {
    if (k > 0) d.Command2.Load(k).SetVisible(true);
    d.Image1.at(k).SetPicture(RowLabelPicture(captions[k]));
    const platform::Image& label = d.Image1.at(k);
    // The first toggle lands at left 16 + 91 + 20 = 127 and top 40 + 3 = 43.
    d.Command2.at(k).Move(label.Left() + label.Width() + 20, label.Top() + 3);
  }
  c.shell.RowChanged.fill(false);
  d.Loaded = true;
}

}  // namespace

void TellItemPluginSoundState(Client& c) { results::ItemSoundSwitched(c); }

void ToggleSoundSettings(Client& c) {
  VosSetForm& d = *c.VosSet;
  if (!d.Loaded) VosSet_Form_Load(c);
  if (d.form.Visible()) return d.form.Hide();
  // Reloaded at every showing because the state can change while the dialog is hidden: an effect
  // ends the music, a sound error clears SoundOn.
  for (int k = 0; k <= 3; ++k) ShowRowPicture(c, k);
  const platform::Form& table = c.main.form;
  const platform::PictureBox& pic = c.main.Pic1;
  // With a form of 220 by 330 this leaves 22 pixels to the right edge of Pic1 and 115.5 to its
  // lower edge.
  d.form.Move(table.Left() + pic.Left() + pic.Width() - 1.1 * d.form.Width(),
              table.Top() + pic.Top() + pic.Height() - 1.35 * d.form.Height(), d.form.Width(),
              d.form.Height());
  d.form.Show();
}

void VosSet_Command2_Click(Client& c, int index) {
  if (index < 0 || index > 3) return;
  c.shell.RowChanged[index] = !c.shell.RowChanged[index];
  SwitchRow(c, index);
}

void VosSet_Command1_Click(Client& c, int index) {
  c.VosSet->form.Hide();
  // Cancel toggles each changed row once more, which brings it back as it was.
  if (index == 1) {
    for (int k = 0; k <= 3; ++k) {
      if (c.shell.RowChanged[k]) SwitchRow(c, k);
    }
  }
  c.shell.RowChanged.fill(false);
}

void ConnectSoundSettingsHandlers(Client& c) {
  c.VosSet.WhenBuilt([&c](VosSetForm& d) {
    d.Command2.Click =
        core::GuardedHandler(c, [&c](int index) { VosSet_Command2_Click(c, index); });
    d.Command1.Click =
        core::GuardedHandler(c, [&c](int index) { VosSet_Command1_Click(c, index); });
  });
}

}  // namespace shell
