/*
 * Splits each tuning text into pieces, checks their number and hands the values to the AdMob
 * plugin's calls. Nothing is kept here, so a text has to be sent again to change a value.
 */
#include "sdk/networks/admob/AdmobTuning.h"

#include "base/Text.h"
#include "sdk/networks/admob/plugin/AdsAdmobMyBridge.h"
#include "sdk/networks/facebook/AdsFbMyBridge.h"

namespace brixo {
namespace {

AdmobCalls& plugin() { return AdmobCalls::of<AdsAdmobMyBridge>(); }

struct Pieces {
  std::vector<std::string> texts;

  int number(size_t index, int fallback) const {
    // The fallback serves both for an index past the end and for a piece that does not read as an
    // integer.
    return index < texts.size() ? text::toInt(texts[index]).value_or(fallback) : fallback;
  }
};

} // namespace

void AdmobTuning::targetTing(Text cfdata) {
  const Pieces pieces{text::splitNonEmpty(cfdata, ",")};
  // More than three pieces are refused as well. "0,0,3" gives false, false and 3, and a flag is
  // true only for the number 1.
  if (pieces.texts.size() != 3) return;
  plugin().targetingAdContent(pieces.number(0, 0) == 1, pieces.number(1, 0) == 1, pieces.number(2, 0));
}

void AdmobTuning::setCfNtFull(Text scfntfullClick) {
  const Pieces pieces{text::split(scfntfullClick, ",")};
  if (pieces.texts.size() < 5) return;
  // Five pieces are enough, as the sixth then takes its default: "30,105,70,2,10" is sent as 30,
  // 105, 70, 2, 10 and 1.
  plugin().setCfNtFull(pieces.number(0, 30), pieces.number(1, 105), pieces.number(2, 70), pieces.number(3, 2),
                       pieces.number(4, 10), pieces.number(5, 1));
}

// The table goes on as it stands, with no check of its pieces here.
void AdmobTuning::setCfNtdayClick(Text cfdayclick) { plugin().setCfNtdayClick(cfdayclick); }

void AdmobTuning::setCfNtFullFbExcluse(Text scf) {
  const Pieces pieces{text::split(scf, ";")};
  if (pieces.texts.size() < 3) return;
  const int rows = pieces.number(0, 4), columns = pieces.number(1, 5);
  plugin().setCfNtFullFbExcluse(rows, columns, pieces.texts[2]);
  // The Facebook plugin gets the same area, if its bridge exists. The third piece stays text for
  // both.
  if (auto* facebook = AdsFbMyBridge::Find()) facebook->setCfNtFullFbExcluse(rows, columns, pieces.texts[2]);
}

void AdmobTuning::setCfNtCl(Text scfntclClick) {
  const Pieces pieces{text::split(scfntclClick, ",")};
  if (pieces.texts.size() < 4) return;
  plugin().setCfNtCl(pieces.number(0, 20), pieces.number(1, 85), pieces.number(2, 2), pieces.number(3, 50));
}

void AdmobTuning::setCfNtClFbExcluse(Text scf) {
  const Pieces pieces{text::split(scf, ";")};
  if (pieces.texts.size() < 4) return;
  plugin().setCfNtClFbExcluse(pieces.number(0, 6), pieces.number(1, 5), pieces.texts[2], pieces.number(3, 2));
}

void AdmobTuning::setTypeBnnt(int flagShowBnntMedia) { plugin().setTypeBnnt(flagShowBnntMedia == 1); }

} // namespace brixo
