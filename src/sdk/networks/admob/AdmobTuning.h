#pragma once

#include <string>

namespace brixo {

/// Reads the texts that tune the AdMob plugin, and passes the values on. A text with too few pieces is ignored, and a
/// piece that is no integer takes its default.
class AdmobTuning {
public:
  using Text = const std::string&;

  /// "child-directed,under the age of consent,highest content rating"
  static void targetTing(Text cfdata);

  // The click tuning of the native full-screen ads, its table by days, and the area that is exempt from it.
  static void setCfNtFull(Text scfntfullClick);
  static void setCfNtdayClick(Text cfdayclick);
  static void setCfNtFullFbExcluse(Text scf);

  // The same for the native collapsible banner.
  static void setCfNtCl(Text scfntclClick);
  static void setCfNtClFbExcluse(Text scf);

  /// With 1 the native banner shows its picture.
  static void setTypeBnnt(int flagShowBnntMedia);
};

} // namespace brixo
