/*
 * Applies a gold change carried by a message to one seat's record and shows the new balance at
 * that seat. The own seat is fixed as 0; another seat is found by the account in the frame.
 */
#include "core/gold.h"

#include "app/client.h"
#include "core/frame_text.h"

namespace core {

namespace {

constexpr int SignByte = 16;
constexpr int AmountFirst = 17;  // eight bytes, least significant first
constexpr int AmountLast = 24;
constexpr int AccountFirst = 25;
constexpr int AccountLast = 41;

double ChangeAmount(const Frame& raw) {
  double amount = raw[AmountLast];
  // From the top byte down: 16 in byte 17 and 39 in byte 18, the rest 0, give 39 * 256 + 16 =
  // 10000.
  for (int i = AmountLast - 1; i >= AmountFirst; --i) amount = amount * 256 + raw[i];
  return raw[SignByte] != 0 ? -amount : amount;
}

void ApplyChange(Client& c, int rel, double amount) {
  double& gold = c.core.PlayerInfo[rel].Gold;
  // A loss larger than the balance leaves 0, as 50 with -80 does.
  gold = std::max(0.0, gold + amount);
  c.main.Cash.at(rel).SetCaption(QString::number(gold, 'f', 0) + QStringLiteral("金币"));
}

}  // namespace

void OnMyGoldChange(Client& c) { ApplyChange(c, 0, ChangeAmount(c.core.frames.RecvRaw)); }

void OnOtherGoldChange(Client& c) {
  const Frame& raw = c.core.frames.RecvRaw;
  const QString account = DecodeFrameText(raw, AccountFirst, AccountLast, true);
  if (account.isEmpty()) return;  // an empty name is nobody, not an empty seat
  for (int k = 1; k <= 3; ++k) {
    if (c.core.PlayerInfo[k].UserName == account) return ApplyChange(c, k, ChangeAmount(raw));
  }
}

}  // namespace core
