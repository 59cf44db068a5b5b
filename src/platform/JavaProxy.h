#pragma once

#include <string>

#include "platform/JavaObject.h"

namespace brixo {

/// Our end of a Java callback interface; pass it as an argument. Callbacks arrive on the plugin's thread. Once the
/// proxy has ended they are dropped, and its end waits for one that is running.
class JavaProxy {
public:
  explicit JavaProxy(std::string interfaceName);
  JavaProxy(const JavaProxy&) = delete;
  ~JavaProxy() { disconnect(); }

  /// `on("onLoaded", [](int typeAds, const std::string& placement) {...})`. Set all before the proxy is passed on.
  void on(std::string method, auto callback) { object_->define(std::move(method), std::move(callback)); }
  /// Takes the callbacks that have no `on`; without it they throw on the Java side.
  void onOthers(JavaObject::AnyMethod callback) { object_->defineOthers(std::move(callback)); }
  /// A derived class whose callbacks use its own members calls this first in its destructor.
  void disconnect();

  operator JavaValue() const { return object_; }

private:
  class Gate;

  JavaRef object_;
};

} // namespace brixo
