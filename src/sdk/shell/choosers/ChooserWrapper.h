#pragma once

#include "engine/ui/Button.h"

namespace brixo {

/// The root of a chooser, which closes it once.
class ChooserWrapper : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(btClose)}; }

  void onClose();

protected:
  void onStart() override;

private:
  virtual void goOn() = 0;

  Ref<Button> btClose;
  bool isCallAction = false;
};

class WrapperChoiseLang : public ChooserWrapper {
  void goOn() override;
};

class WrapperChoiseAge : public ChooserWrapper {
public:
  static constexpr auto fields() { return ChooserWrapper::fields() + Fields{FIELD(TimeAutoClose)}; }

  /// Above 5, it closes by itself after so many seconds.
  int TimeAutoClose = -1;

private:
  void onStart() override;
  void goOn() override;
};

} // namespace brixo
