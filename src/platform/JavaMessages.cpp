/*
 * Keeps one process-wide list of receivers and matches each message against it by method and by
 * the node's current name, so a renamed node is reached under its new name at once. Several
 * receivers may match, and each gets the text.
 */
#include "platform/JavaMessages.h"

#include <vector>

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace brixo {
namespace {

struct Receiver {
  Ref<Component> component;
  std::string method;
  std::function<void(const std::string&)> handler;
};

std::vector<Receiver>& livingReceivers() {
  static std::vector<Receiver> receivers;
  // Entries of ended components go at every access, so the loop below may call node() unchecked.
  std::erase_if(receivers, [](const Receiver& receiver) { return !receiver.component; });
  return receivers;
}

} // namespace

void receiveMessage(Component& component, std::string method, std::function<void(const std::string&)> handler) {
  livingReceivers().push_back({&component, std::move(method), std::move(handler)});
}

bool deliverMessage(std::string_view nodeName, std::string_view method, const std::string& text) {
  // Handlers run from copies, since one that registers a receiver or delivers another message
  // changes the list.
  std::vector<Receiver> addressed;
  for (const Receiver& receiver : livingReceivers()) {
    if (receiver.method == method && receiver.component->node().name() == nodeName) addressed.push_back(receiver);
  }
  for (const Receiver& receiver : addressed) runGuarded([&] { receiver.handler(text); });
  if (addressed.empty()) logLine("Nobody receives the message {} to {}", method, nodeName);
  return !addressed.empty();
}

} // namespace brixo
