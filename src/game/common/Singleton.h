#pragma once

#include "base/Log.h"
#include "engine/scene/Scene.h"

namespace brixo {

/// The base of a manager of which the scene has one. The last one created wins, and stays registered while hidden.
/// A manager that overrides a hook calls this one first.
template <class T>
class Singleton : public Component {
public:
  static Ref<T> Instance() {
    if (!instance) instance = scene().find<T>();
    if (!instance) logError("Instance doesn't exist");
    return instance;
  }

protected:
  void onCreate() override { instance = static_cast<T*>(this); }
  void onDestroy() override { instance = nullptr; }

private:
  static inline Ref<T> instance;
};

} // namespace brixo
