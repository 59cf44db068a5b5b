#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Copy.h"

namespace brixo {

/// Lends out copies of templates and keeps them, hidden, when they come back. A copy that is lent again gets its
/// enable hook again, but not its creation hook. The copies wait as children of the pool's node.
class Pool : public Component {
public:
  /// The pool on the shown node of that name; one is made if there is none.
  static Pool& named(std::string_view name);

  /// A shown copy, with the original's scale and rotation. Without a parent it stays below the pool.
  Node& take(const Node& original, CopyOptions options = {});
  template <std::derived_from<Component> T>
  T& take(const T& original, const CopyOptions& options = {}) {
    return take(original.node(), options).template get<T>();
  }
  /// Hides it and keeps it. Does nothing for a node that is not lent.
  void giveBack(Node& copy);
  void giveAllBack();
  /// Makes or destroys copies until exactly that many are waiting.
  void stock(const Node& original, int count);

  bool isLent(const Node& copy) const { return static_cast<bool>(loanOf(copy)); }
  /// Stands for the present loan of a copy: absent once it is given back, even if it is lent again. Own a callback
  /// or a tween with it, or keep it beside a Ref to tell one life of the copy from the next.
  Owner loanOf(const Node& copy) const;

private:
  struct Loan {
    Ref<Node> copy;
    const Node* original = nullptr;
    uint64_t number = 0;
    Lifetime lifetime;
  };

  Ref<Node> takeWaiting(const Node& original);

  std::map<const Node*, std::vector<Ref<Node>>> waiting_;
  std::map<const Node*, Loan> loans_;
  uint64_t loanCount_ = 0;
};

} // namespace brixo
