/*
 * Routes calls made through a handle to the JavaBridge service, which is looked up for every call:
 * instance calls need an object, static ones just the class name.
 */
#include "platform/JavaHandle.h"

#include "base/Service.h"
#include "platform/JavaObject.h"

namespace brixo {

// Reads object_, not the moved-from parameter, so object_ must stay declared before className_.
JavaHandle::JavaHandle(JavaRef object) : object_(std::move(object)), className_(object_ ? object_->className() : "") {}

JavaHandle JavaHandle::ofClass(std::string className) {
  JavaHandle handle;
  handle.className_ = std::move(className);
  return handle;
}

JavaBridge& JavaHandle::bridge() { return service<JavaBridge>(); }

JavaObject& JavaHandle::object() const {
  if (!object_) throw JavaError("a method was called on a null Java object");
  return *object_;
}

JavaHandle hostActivity() {
  return JavaHandle::ofClass(std::string(JavaBridge::playerClass)).staticField<JavaHandle>("currentActivity");
}

} // namespace brixo
