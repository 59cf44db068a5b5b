#pragma once

#include <initializer_list>

#include "sdk/ads/AdsHelper.h"

namespace brixo {

/// One of the objects behind AdsHelper, with what all of them need.
class Collaborator {
public:
  Collaborator(AdsHelper& front, Mediation& others) : ads(front), cf(*front.currConfig), peers(others) {}
  Collaborator(const Collaborator&) = delete;

protected:
  /// The device's clock in Unix milliseconds.
  static int64_t now();
  static void logEvents(std::initializer_list<std::string> names);
  /// Logs the event and answers `result`.
  template <class Result>
  static Result refuse(const char* event, Result result, bool isLog = true) {
    if (isLog) logEvents({event});
    return result;
  }
  /// Runs the action from the callback queue after `seconds` of the wall clock, also in a frozen game.
  void post(float seconds, std::function<void()> action) const;

  AdsHelper& ads;
  ObjectAdsCf& cf;
  Mediation& peers;
};

} // namespace brixo
