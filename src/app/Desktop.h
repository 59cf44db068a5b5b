#pragma once

namespace brixo {

class App;

/// Opens a window, starts the app in it and runs frames until the window is closed or the process is told to end.
void playOnDesktop(App& app, const char* firstScene);

} // namespace brixo
