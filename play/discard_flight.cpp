#include "play/discard_flight.h"

#include "app/client.h"
#include "core/commands.h"
#include "core/general.h"
#include "play/tile_faces.h"
#include "play/wait_milliseconds.h"

namespace play {

namespace {

constexpr int Steps = 26;
constexpr int StepWaitMs = 10;
constexpr int SideRise = 80;
constexpr int TopRise = 70;
constexpr int SideDrop = 5;
// Far more than any arc across a row takes: a tile laid out of its row's order has no arc
// that meets its gap, and lands on it after this many steps instead of flying on forever.
constexpr int MaxSteps = 200;

double Nearest(double v) { return static_cast<double>(core::RoundHalfEven(v)); }

// One pass of the seat's path rule; false once the path is finished.
struct PathRule {
  FlightPath& f;
  int rel;
  float step;
  double half;
  bool rising = true;

  double Arc() const {
    const double off = f.Travel - half;
    return Nearest(f.ArcHeight - off * static_cast<double>(f.Curve) * off);
  }

  bool Next() {
    switch (rel) {
      case 1:
        if (!rising) {
          f.Lift -= SideDrop;
          return f.StartY - f.Lift < f.EndY;
        }
        f.Travel += step;
        f.Lift = Arc();
        if (!(half > f.Travel && f.Lift < f.ArcHeight)) {
          rising = false;
          f.Travel = half;
        }
        return true;
      case 2:
        f.Travel += step;
        f.Lift = Arc();
        return half > f.Travel || f.StartY - f.Lift < f.EndY;
      default:
        f.Travel += step;
        f.Lift = Nearest(-static_cast<double>(f.Curve) * f.Travel * f.Travel);
        return half > f.Travel && f.Lift < f.ArcHeight;
    }
  }
};

}  // namespace

void FlyTileIntoGap(Client& c, int rel, int img) {
  auto& f = c.play.FlightPaths.at(rel);
  auto& image = c.main.MJ_Image.at(img);
  const auto dx = static_cast<int16_t>(f.EndX - f.StartX);
  f.Lift = 0;
  f.Travel = 0;
  f.SpanX = static_cast<int16_t>(rel == 2 ? dx : 2 * dx);
  f.ArcHeight = static_cast<int16_t>(rel == 1   ? f.StartY - f.EndY + SideRise
                                     : rel == 2 ? f.StartY - f.EndY + TopRise
                                                : f.EndY - f.StartY);
  image.ZOrder(0);
  // A gap straight above or below the start has no arc to follow.
  if (dx != 0) {
    const double half = f.SpanX / 2.0;
    f.Curve = static_cast<float>(f.ArcHeight / (half * half));
    PathRule rule{f, rel, static_cast<float>(dx) / Steps, half};
    for (int n = 0; n < MaxSteps && rule.Next() && !c.sys.process.Ended(); ++n) {
      image.Move(f.StartX + static_cast<float>(f.Travel), f.StartY - f.Lift);
      WaitMilliseconds(c, StepWaitMs);
    }
  }
  image.Move(f.EndX, f.EndY);
}

void CommitPendingFlight(Client& c) {
  auto& request = c.play.PendingFlight;
  if (!request.Armed || request.Slot < 0) return;
  request.Armed = false;
  const int s = request.Seat;
  if (s < 1 || s > 3) return;
  FlyTileIntoGap(c, s, request.ImageIndex);
  table::Player& p = c.table.Players[s];
  --p.ConcealedCount;
  auto& gap = EntryAt(p, p.ConcealedStart + request.Slot);
  gap.ImageIndex = request.ImageIndex;
  gap.State = 1;
  // The side rows overlap: each lower tile must cover the one above it again.
  if (s == 1) {
    for (int i = p.ConcealedStart + request.Slot; i <= p.ConcealedStart + p.ConcealedCount - 1; ++i)
      c.main.MJ_Image.at(EntryAt(p, i).ImageIndex).ZOrder(0);
  } else if (s == 3) {
    for (int i = p.ConcealedStart + request.Slot; i >= p.ConcealedStart; --i)
      c.main.MJ_Image.at(EntryAt(p, i).ImageIndex).ZOrder(0);
  }
}

void CommitFlightBeforeMessage(Client& c) {
  const auto& info = c.core.frames.info;
  const bool ownTurnMessage = info.Cmd == core::CmdDrawTile || info.Cmd == core::CmdActionPrompt;
  if (ownTurnMessage && (info.Seat & 15) == (c.table.Players[0].SeatBit & 15)) return;
  CommitPendingFlight(c);
}

}  // namespace play
