// An item plug-in driven by a script, for the tests and the demo: the script sets what its
// members answer and which outgoing entries wait; every call is logged with its arguments.
//
// The script is read from the file named by $DUNMERE_ITEM_SCRIPT when the object is
// created; the member "Script" applies more lines later, "Calls" answers the log (one line
// per call: the member and its arguments, tab-separated) and "ClearCalls" empties it.
//
// Script lines (blank lines and lines starting with # are skipped):
//   Answer <member> <number>            what Initdll, GetBaoInfo, SetUserinfo, GetScoreInfo or
//                                       CheckSendBuff answer
//   Layout <name> <numbers...>          BoxPos, BoxTarget, PrizeDest, NoticeCentre, BoxAnim,
//                                       BoxSize or PrizeSize as GetBaoInfo fills them
//   Picture <BoxPicture|PrizePicture> <chest|coin> <width> <height>
//   Score <Results|Labels|Items> <text;text;text;text>   or   Score Gold <4 numbers>
//   Entry <type>;<text>;<rect numbers>;<style numbers>;<frame as hex>
//   Key <code> <new code>               SetKeyDown hands <new code> back for <code>
//   Fail <member>                       the member fails (after it is logged)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "tools/item-plugin/plugin_support.h"

namespace {

// getline reports no piece after a separator that ends the text, so that empty last piece is added
// by hand: "a;b;" gives "a", "b" and "", while an empty text gives no parts at all.
std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, by)) parts.push_back(part);
  if (!s.empty() && s.back() == by) parts.emplace_back();
  return parts;
}

// Reading ends at the first word that is not a number, and what came before it is kept: "3 4 x 5"
// gives 3 and 4.
std::vector<double> Numbers(const std::string& s) {
  std::vector<double> values;
  std::istringstream in(s);
  double v;
  while (in >> v) values.push_back(v);
  return values;
}

// Two lower-case digits per byte, high half first, so the byte 0xaf becomes "af". Unhex turns the
// result back into the same bytes.
std::string Hex(const char* data, int64_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (int64_t i = 0; i < size; ++i) {
    // A plain char may be negative, and shifting it would give an index outside the digits.
    const auto b = static_cast<unsigned char>(data[i]);
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Takes the digits in pairs; an odd digit at the end is dropped, so "0aff1" gives the two bytes 0a
// and ff. A pair that does not start with a hex digit becomes a zero byte.
std::string Unhex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16));
  return out;
}

// Fifteen significant digits keep integers whole and hide the binary tail of fractions: 3 is
// logged as "3" and 0.1 as "0.1".
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// A picture of our own drawing as a binary PPM file: a chest with a gold band and a lock,
// or a gold coin.
std::string DrawPicture(const std::string& kind, int w, int h) {
  // A size outside 1 to 512 gives an empty picture. A script line that leaves the sizes out ends
  // here too, because they start at 0.
  if (w < 1 || h < 1 || w > 512 || h > 512) return {};
  // The header names the raw colour format, the size and the highest value, 255; three bytes per
  // pixel follow, row by row from the top.
  std::string ppm = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char r = 0, g = 0, b = 0;
      if (kind == "coin") {
        // The pixel's centre is scaled to -0.5..0.5 on both axes, so the coin fills the picture
        // and turns oval when width and height differ. The squared distance 0.25 is the outer edge
        // (radius 0.5) and 0.16 the start of the rim (radius 0.4).
        const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
        const double d = dx * dx + dy * dy;
        if (d < 0.25) {
          const bool rim = d > 0.16;
          r = rim ? 200 : 250;
          g = rim ? 140 : 205;
          b = rim ? 20 : 60;
        } else {
          r = g = b = 0;
        }
      } else {
        // Proportions in whole-number arithmetic. In a chest 100 wide and 50 high the lid is rows
        // 0 to 19, the crossing band rows 18 to 21, and the lock columns 46 to 54 in rows 21 to
        // 29.
        const bool lid = y < h * 2 / 5;
        const bool band =
            (x > w * 2 / 5 && x < w * 3 / 5) || (y > h * 2 / 5 - 3 && y < h * 2 / 5 + 2);
        const bool lock = x > w * 9 / 20 && x < w * 11 / 20 && y > h * 2 / 5 && y < h * 3 / 5;
        const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
        // The lock lies inside the upright band, so it has to be tested first or the band's gold
        // would cover it.
        if (lock) {
          r = 90, g = 60, b = 20;
        } else if (band || edge) {
          r = 230, g = 180, b = 40;
        } else {
          r = lid ? 150 : 120, g = lid ? 80 : 62, b = lid ? 35 : 28;
        }
      }
      ppm += static_cast<char>(r);
      ppm += static_cast<char>(g);
      ppm += static_cast<char>(b);
    }
  }
  return ppm;
}

// One waiting message, with its fields in the order of the script's Entry line. Fields the line
// leaves out stay zero or empty.
struct Entry {
  int16_t type = 0;
  std::string text;
  std::vector<double> rect;
  std::vector<double> style;
  std::string frame;
};

// The plug-in object: Apply turns script lines into the stored answers, and Invoke serves each
// call from them. The state belongs to the object, so a new one starts from the defaults and the
// script file again.
class Scripted {
 public:
  explicit Scripted(const dm_host_api& h) : host(h) {
    // With no variable set, or a file that cannot be read, nothing is applied and the defaults
    // stand.
    if (const char* path = std::getenv("DUNMERE_ITEM_SCRIPT")) {
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      Apply(text.str());
    }
  }

  // The order matters: the three members that steer the script return before Log, so they never
  // show up in the log they control; an unknown member is refused before it is logged; a member
  // told to fail is logged first and leaves its arguments untouched.
  int32_t Invoke(std::string_view member, const item_plugin::Args& args,
                 const item_plugin::Result& result) {
    if (member == "Script") {
      Apply(args.Text(0));
      return DM_OK;
    }
    if (member == "Calls") {
      result.Text(calls_);
      return DM_OK;
    }
    if (member == "ClearCalls") {
      calls_.clear();
      return DM_OK;
    }
    static const std::set<std::string_view> members = {
        "Initdll",      "GetBaoInfo",   "Rec_MSG",     "ClearUser",    "SetUserinfo",
        "rec_state",    "Ainit",        "InitShowEnd", "InitShowNext", "CheckSendBuff",
        "GetSendBuff",  "GetScoreInfo", "SetKeyDown",  "setbankstate", "FixBuffPos",
        "UpdataMyProp", "InitExit",     "ShowGif"};
    if (!members.count(member)) return DM_UNKNOWN_MEMBER;
    Log(member, args);
    if (failing_.count(std::string(member))) return DM_FAILED;
    if (member == "Initdll" || member == "SetUserinfo") {
      result.Bool(answers_[std::string(member)] != 0);
    } else if (member == "GetBaoInfo") {
      static const char* names[] = {"BoxPos", "BoxTarget", "PrizeDest", "NoticeCentre", "BoxAnim"};
      // A layout the script does not name leaves the caller's argument as it came in. BoxAnim, at
      // index 4, is the one passed as 16-bit numbers.
      for (int i = 0; i < 5; ++i)
        if (layout_.count(names[i]))
          args.SetNumbers(i, i == 4 ? DM_INT16_ARRAY : DM_INT32_ARRAY, layout_[names[i]]);
      // Unlike the layouts, both pictures are set on every call, with empty data when the script
      // gave none.
      args.SetData(5, DM_PICTURE, pictures_["BoxPicture"]);
      if (layout_.count("BoxSize")) args.SetNumbers(6, DM_INT32_ARRAY, layout_["BoxSize"]);
      args.SetData(7, DM_PICTURE, pictures_["PrizePicture"]);
      if (layout_.count("PrizeSize")) args.SetNumbers(8, DM_INT32_ARRAY, layout_["PrizeSize"]);
      result.Bool(answers_["GetBaoInfo"] != 0);
    } else if (member == "SetKeyDown") {
      // The new code is written back into the caller's argument. After "Key 114 115" a call with
      // 114 leaves 115 there; a code without a Key line stays as it is.
      const auto changed = keys_.find(host.get_integer(args.At(0)));
      if (changed != keys_.end()) args.SetInt16(0, changed->second);
    } else if (member == "CheckSendBuff") {
      // A scripted answer wins over the real queue length, so a script can announce 3 entries
      // while one waits; the second GetSendBuff then fails.
      const auto announced = answers_.find("CheckSendBuff");
      result.Int16(
          static_cast<int16_t>(announced != answers_.end() ? announced->second : entries_.size()));
    } else if (member == "GetSendBuff") {
      if (entries_.empty()) return DM_FAILED;
      // Copied, because pop_front destroys the element a reference would point to. Each entry is
      // handed out once, oldest first.
      const Entry e = entries_.front();
      entries_.pop_front();
      // The argument order differs from the script's: picture (left empty), text, frame, type,
      // rect, style.
      args.SetData(0, DM_PICTURE, "");
      args.SetData(1, DM_STRING, e.text);
      args.SetData(2, DM_BYTES, e.frame);
      args.SetInt16(3, e.type);
      args.SetNumbers(4, DM_INT32_ARRAY, e.rect);
      args.SetNumbers(5, DM_INT32_ARRAY, e.style);
    } else if (member == "GetScoreInfo") {
      // Only the answer 1 fills the three arguments. Any other value, or 0 when the script sets
      // none, is just returned.
      const int16_t ready = static_cast<int16_t>(answers_["GetScoreInfo"]);
      if (ready == 1) {
        if (args.MakeArray(0, DM_STRING_ARRAY, 4, 0))
          for (int s = 0; s < 4; ++s) args.SetStringAt(0, s, 0, Seat(results_, s));
        args.SetNumbers(1, DM_DOUBLE_ARRAY, gold_);
        // Row 0 holds the labels and row 1 the items, with one column for each of the four seats.
        if (args.MakeArray(2, DM_STRING_ARRAY, 2, 4)) {
          for (int s = 0; s < 4; ++s) {
            args.SetStringAt(2, 0, s, Seat(labels_, s));
            args.SetStringAt(2, 1, s, Seat(items_, s));
          }
        }
      }
      result.Int16(ready);
    }
    // Members without a branch above, such as Rec_MSG and ClearUser, are only logged and succeed
    // without a result.
    return DM_OK;
  }

  // Kept by reference, so the host's table has to outlive this object.
  const dm_host_api& host;

 private:
  // A list shorter than four seats is filled up with empty texts instead of being read past its
  // end.
  static std::string Seat(const std::vector<std::string>& texts, int s) {
    return s < static_cast<int>(texts.size()) ? texts[s] : std::string();
  }

  // Adds to the present state: a repeated Answer, Layout, Picture, Score or Key replaces the
  // earlier value, Entry lines queue up and Fail lines accumulate. Lines with an unknown first
  // word are ignored.
  void Apply(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.empty() || line[0] == '#') continue;
      // Cuts at the first two spaces only: "Score Labels a b;c" gives the word "Score", the name
      // "Labels" and the tail "a b;c", so texts may contain spaces.
      const size_t space = line.find(' ');
      const std::string word = line.substr(0, space);
      const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
      const size_t space2 = rest.find(' ');
      const std::string name = rest.substr(0, space2);
      const std::string tail =
          space2 == std::string::npos ? std::string() : rest.substr(space2 + 1);
      if (word == "Answer") {
        answers_[name] = std::atof(tail.c_str());
      } else if (word == "Layout") {
        layout_[name] = Numbers(tail);
      } else if (word == "Picture") {
        std::istringstream in(tail);
        std::string kind;
        int w = 0, h = 0;
        in >> kind >> w >> h;
        pictures_[name] = DrawPicture(kind, w, h);
      } else if (word == "Score") {
        if (name == "Gold") gold_ = Numbers(tail);
        if (name == "Results") results_ = Split(tail, ';');
        if (name == "Labels") labels_ = Split(tail, ';');
        if (name == "Items") items_ = Split(tail, ';');
      } else if (word == "Key") {
        keys_[std::atoi(name.c_str())] = static_cast<int16_t>(std::atoi(tail.c_str()));
      } else if (word == "Fail") {
        failing_.insert(name);
      } else if (word == "Entry") {
        // Splits the whole rest of the line, not the tail, since the text field may hold spaces.
        // "Entry 2;hi there;1 2 3 4;;0aff" gives type 2, the text, four rect numbers, no style and
        // a frame of two bytes.
        const auto fields = Split(rest, ';');
        Entry e;
        e.type = static_cast<int16_t>(std::atoi(fields.empty() ? "0" : fields[0].c_str()));
        if (fields.size() > 1) e.text = fields[1];
        if (fields.size() > 2) e.rect = Numbers(fields[2]);
        if (fields.size() > 3) e.style = Numbers(fields[3]);
        if (fields.size() > 4) e.frame = Unhex(fields[4]);
        entries_.push_back(e);
      }
    }
  }

  // Runs before the member answers, so the line shows the arguments as the caller passed them and
  // not what the plug-in wrote back.
  void Log(std::string_view member, const item_plugin::Args& args) {
    std::string line(member);
    for (int32_t i = 0; i < args.Count(); ++i) {
      line += '\t';
      line += Render(args, i);
    }
    calls_ += line + '\n';
  }

  // Writes one argument as text for the log. Pictures are reduced to their byte count, and an
  // object is "self" when its handle is this very plug-in.
  std::string Render(const item_plugin::Args& args, int32_t i) const {
    const dm_variant* v = args.At(i);
    int64_t size = 0;
    switch (host.type_of(v)) {
      case DM_MISSING:
        return "-";
      case DM_BOOL:
        return host.get_integer(v) ? "True" : "False";
      case DM_INT16:
      case DM_INT32:
      case DM_DOUBLE:
        return Num(host.get_double(v));
      case DM_STRING:
        return args.Text(i);
      case DM_BYTES: {
        const char* data = host.get_data(v, &size);
        return "bytes:" + Hex(data, size);
      }
      case DM_PICTURE:
        host.get_data(v, &size);
        return "picture:" + std::to_string(size);
      case DM_WINDOW:
        return "window";
      case DM_OBJECT:
        return host.get_handle(v) == this ? "self" : "object";
      default: {
        std::string out = "[";
        // A second count of 0 marks a one-dimensional array, which still needs one pass of the
        // inner loop. Two dimensions are flattened row by row: rows 1,2 and 3,4 are logged as
        // [1,2,3,4].
        const int32_t n0 = host.get_count(v, 0), n1 = host.get_count(v, 1);
        for (int32_t a = 0; a < n0; ++a) {
          for (int32_t b = 0; b < (n1 == 0 ? 1 : n1); ++b) {
            if (out.size() > 1) out += ',';
            out += host.type_of(v) == DM_STRING_ARRAY ? host.get_string_at(v, a, b, &size)
                                                      : Num(host.get_number_at(v, a, b));
          }
        }
        return out + "]";
      }
    }
  }

  // These two succeed unless the script says otherwise; the other answers count as 0 until set,
  // except CheckSendBuff, which falls back to the queue length.
  std::map<std::string, double> answers_{{"Initdll", 1}, {"SetUserinfo", 1}};
  std::map<std::string, std::vector<double>> layout_;
  std::map<std::string, std::string> pictures_;
  std::vector<std::string> results_, labels_, items_;
  std::vector<double> gold_;
  std::map<int64_t, int16_t> keys_;
  std::set<std::string> failing_;
  std::deque<Entry> entries_;
  std::string calls_;
};

}  // namespace

DUNMERE_ITEM_PLUGIN(Scripted)
