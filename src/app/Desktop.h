#pragma once

#include <string_view>

namespace brixo {

class App;

/// Opens a window, starts the app in it and runs frames until the window is closed or the process is told to end.
void playOnDesktop(App& app, std::string_view firstScene);

} // namespace brixo
