#pragma once

#include "base/Log.h"
#include "sdk/networks/relay/PluginProxy.h"

namespace brixo::corvel::plugin::Android {

/// An earlier Audience Network plugin, which places one native view in a rectangle. Nothing creates it.
class MyAdsFb : public PluginProxy {
public:
  static constexpr const char* MyAdsFbName = "corvel.plugin.util.MyAdsFb";
  static constexpr const char* IFMyAdsFbName = "corvel.plugin.util.IFMyAdsFb";

  MyAdsFb() : PluginProxy(IFMyAdsFbName) {
    on("onNativeLoaded", [this] { HandleOnNativeLoaded.raise(*this); });
    on("onNativeLoadFail", [this](const std::string& /*err*/) { HandleOnNativeLoadFail.raise(*this); });
    logLine("corvelkit: MyAdsFb 1");
    createPlugin(MyAdsFbName);
    logLine("corvelkit: MyAdsFb 2");
  }
  ~MyAdsFb() { disconnect(); }

  const JavaHandle& myAdsFb() const { return plugin(); }

  void showNative(const std::string& nativeId, float x, float y, float w, float h) {
    send("showNative", nativeId, x, y, w, h);
  }
  void hideNative() { send("hideNative"); }

  /// Raised on the plugin's thread.
  Event<MyAdsFb&> HandleOnNativeLoaded, HandleOnNativeLoadFail;
};

} // namespace brixo::corvel::plugin::Android
