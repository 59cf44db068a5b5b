#include "sdk/core/ConsentForm.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/GameHelperAndroid.h"

namespace brixo {

bool ConsentForm::showCMP() {
  if (isShowCMP || prefs().getInt("mem_show_CMP") >= 1) {
    CBNotShowCMP.raise();
    return false;
  }
  isShowCMP = true;
  GameHelperAndroid::showCMP(false);
  return true;
}

} // namespace brixo
