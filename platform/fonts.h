#pragma once
// The fonts the client draws with, set up before the application starts.

namespace platform {

// A CJK face is a large file and every face the client draws with stays mapped: bold CJK
// text is drawn by emboldening the regular face, so one CJK face serves all the text.
// Call before the QApplication is created; without fontconfig's help nothing changes.
void PrepareFonts();

}  // namespace platform
