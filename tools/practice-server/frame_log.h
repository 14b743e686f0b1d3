#pragma once
// Frames in readable form for the server's log.

#include <QByteArray>
#include <QString>

namespace practice {

// "cmd=18 a=0 seat=1 b=0 v=0,0,0,1 echo=AB CD | @16 61 6C "al" | ..." with every run of
// non-zero payload bytes, as text too where it reads as GBK text. The login token of a
// client's login frame is never shown.
QString DescribeFrame(const QByteArray& frame, bool fromClient);

}  // namespace practice
