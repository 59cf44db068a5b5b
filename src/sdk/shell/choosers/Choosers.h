#pragma once

namespace brixo {

/// The step between the splash and the game in which a new player is asked for a language and an age, as far as the
/// remote configuration wants it. Each chooser shows once in an install.
namespace Choosers {

/// False when there is nothing to ask.
bool openFirst();
/// Goes on to the age chooser, or ends the step.
void onLanguageChosen();
void onAgeChosen();

} // namespace Choosers

} // namespace brixo
