/*
 * Recycles copies of templates through two maps: `waiting_` lists the hidden copies by original,
 * `loans_` the lent ones by copy. `take` moves a copy from the first to the second, or makes one
 * when none waits. `giveBack` does the reverse.
 */
#include "engine/scene/Pool.h"

#include "engine/content/Register.h"
#include "engine/scene/Scene.h"

namespace brixo {

REGISTER_COMPONENT(Pool);

Pool& Pool::named(std::string_view name) {
  for (const auto& pool : scene().top().allBelow<Pool>()) {
    if (pool->node().name == name) return *pool;
  }
  return scene().createNode(std::string(name)).add<Pool>();
}

Node& Pool::take(const Node& original, CopyOptions options) {
  Ref<Node> copy = takeWaiting(original);
  if (!copy) copy = copyOf(original, {.parent = node(), .shown = false});
  // A reused copy still has the placement that its last borrower left.
  copy->setLocalPosition(original.localPosition());
  copy->setLocalRotation(original.localRotation());
  copy->setLocalScale(original.localScale());

  // Recorded before `place` shows the copy, so that its enable hooks already find it lent.
  Loan& loan = loans_[copy.get()];
  loan.copy = copy;
  loan.original = &original;
  loan.number = ++loanCount_;

  if (!options.parent) options.parent = node();
  options.shown = true;
  Node& lent = *copy;
  place(lent, options);
  return lent;
}

Ref<Node> Pool::takeWaiting(const Node& original) {
  auto& copies = waiting_[&original];
  Ref<Node> copy;
  // The step also runs after a match, which takes the chosen copy off the list. Absent and doomed
  // ones are dropped on the way.
  for (; !copy && !copies.empty(); copies.pop_back()) {
    if (copies.back() && !copies.back()->isDoomed()) copy = copies.back();
  }
  return copy;
}

void Pool::giveBack(Node& copy) {
  if (!isLent(copy)) return;
  // The extracted entry dies with this statement, and its `lifetime` too, so Owners from `loanOf`
  // are absent before `hide` runs any hooks.
  const Node* original = loans_.extract(&copy).mapped().original;
  copy.hide();
  copy.setParent(node(), Keep::Local);
  waiting_[original].emplace_back(copy);
}

void Pool::giveAllBack() {
  std::erase_if(loans_, [](const auto& entry) { return !entry.second.copy; });
  // Collected apart because `giveBack` changes `loans_`. Going by age leaves the newest loan at
  // the back, where `takeWaiting` looks first.
  std::map<uint64_t, Ref<Node>> oldestFirst;
  for (const auto& [address, loan] : loans_) oldestFirst[loan.number] = loan.copy;
  for (const auto& [number, copy] : oldestFirst) {
    if (copy) giveBack(*copy);
  }
}

void Pool::stock(const Node& original, int count) {
  auto& copies = waiting_[&original];
  std::erase_if(copies, [](const auto& copy) { return !copy; });
  for (; std::ssize(copies) > count; copies.pop_back()) copies.back()->destroy();
  while (std::ssize(copies) < count) copies.emplace_back(copyOf(original, {.parent = node(), .shown = false}));
}

Owner Pool::loanOf(const Node& copy) const {
  const auto loan = loans_.find(&copy);
  return loan != loans_.end() && loan->second.copy ? Owner(loan->second.lifetime) : Owner();
}

} // namespace brixo
