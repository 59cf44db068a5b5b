#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/Content.h"
#include "engine/ui/Canvas.h"
#include "sdk/ui/stack/PanelStack.h"

namespace brixo {

/// What the managers of popups and of screens share: a canvas, a stack, and templates to make panels from.
class PanelManager : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(canvas), FIELD(parent), FIELD(templates)}; }

  /// A copy of a template that outlives scene loads.
  template <class T>
  static T& LoadResource(const std::string& name) {
    Node& copy = create(name);
    copy.name = "[" + name + "]";
    copy.keepAcrossScenes();
    return copy.get<T>();
  }

  /// Throws when there is no template of that type.
  template <class T>
  T& CreateNewInstance() {
    for (const Ref<StackedPanel>& original : templates) {
      if (const Ref<T> match = original.as<T>()) return copyOf(match, {.parent = parent});
    }
    throwNoTemplate(typeid(T));
  }
  /// A panel of that type under `parent`, shown or not.
  template <class T>
  Ref<T> findExisting() const {
    for (const Node* child : parent->children()) {
      if (const Ref<T> match = child->find<T>()) return match;
    }
    return nullptr;
  }
  /// Whether a panel of that type is on the stack.
  template <class T>
  bool Contains() const {
    for (const Ref<StackedPanel>& panel : stack.panels()) {
      if (IsOfType<T>(panel)) return true;
    }
    return false;
  }
  template <class T>
  static bool IsOfType(Ref<StackedPanel> panel) {
    return static_cast<bool>(panel.as<T>());
  }
  /// Whether the top panel is of exactly that type.
  bool CheckStack(const std::type_info& type) const;

  void SetSortingOrder(int order) { canvas->order = order; }
  void ResetOrder() { canvas->order = defaultSortingOrder; }

  PanelStack stack;

protected:
  /// For `onCreate`. A manager that is not the first of its kind destroys its node; answers `isFirst`.
  bool settleIn(bool isFirst);

  Ref<Canvas> canvas;
  Ref<Node> parent;

private:
  [[noreturn]] void throwNoTemplate(const std::type_info& type) const;

  std::vector<Ref<StackedPanel>> templates;
  int defaultSortingOrder = 0;
};

/// The one panel of type T: the one that exists under its manager, or else a new one from the manager's templates.
template <class T, class Base, class Manager>
class SingletonPanel : public Base {
public:
  static T& Instance() {
    if (!_instance) _instance = Manager::Instance().template findExisting<T>();
    if (!_instance) _instance = Manager::Instance().template CreateNewInstance<T>();
    return *_instance;
  }
  static Ref<T> CheckInstance() { return _instance; }

private:
  static inline Ref<T> _instance;
};

} // namespace brixo
