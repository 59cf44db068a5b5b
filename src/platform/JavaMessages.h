#pragma once

#include <functional>
#include <string>
#include <string_view>

// The Java side addresses a message to a node by the name that the node has then, with a method's name and one text.
namespace brixo {

class Component;

/// Makes `method` of the component's node reachable for as long as the component lives. The handler runs on the main
/// thread; an absent text comes as "".
void receiveMessage(Component& component, std::string method, std::function<void(const std::string& text)> handler);

/// On the main thread. Logs a message that nobody receives, and answers false for it.
bool deliverMessage(std::string_view nodeName, std::string_view method, const std::string& text);

} // namespace brixo
