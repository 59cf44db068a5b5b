#include "platform/JavaProxy.h"

#include <mutex>

namespace brixo {

/// What the Java side holds, perhaps for longer than the proxy lives.
class JavaProxy::Gate : public JavaObject {
public:
  using JavaObject::JavaObject;

  JavaValue invoke(std::string_view method, const JavaArguments& arguments) override {
    const std::scoped_lock lock(mutex_);
    return open_ ? JavaObject::invoke(method, arguments) : JavaValue();
  }

  void close() {
    const std::scoped_lock lock(mutex_);
    open_ = false;
  }

private:
  std::recursive_mutex mutex_;
  bool open_ = true;
};

JavaProxy::JavaProxy(std::string interfaceName) : object_(std::make_shared<Gate>(std::move(interfaceName))) {}

void JavaProxy::disconnect() { static_cast<Gate&>(*object_).close(); }

} // namespace brixo
