/*
 * Builds the table that lets a waterfall treat different full-screen formats alike. Each AdFormat
 * constant bundles the adapter's load, readiness and network-name methods with a show function,
 * and the small functions above the table bring the adapters' differing show methods to one
 * signature. The two lookups at the end choose a constant from a network id, according to the kind
 * of list the id stands in.
 */
#include "sdk/ads/waterfall/AdFormat.h"

#include "sdk/ads/AdNetworkId.h"

namespace brixo {
namespace {

using Name = AdsBase::Name;

/// The formats that lay out a page of two ads get a moment more.
constexpr float pageDelay = 0.2f;

// The adapter method is a template argument, not a captured value, so each instance is an ordinary
// function whose address fits the show pointer.
template <auto show>
bool showPlain(AdsBase& adapter, Name pl, const ShowTerms& terms, AdCallBack cb) {
  return (adapter.*show)(pl, terms.timeDelay, terms.isShow2, std::move(cb));
}

template <auto show>
bool showNative(AdsBase& adapter, Name pl, const ShowTerms& terms, AdCallBack cb) {
  return (adapter.*show)(pl, terms, std::move(cb));
}

template <auto show>
bool showPage(AdsBase& adapter, Name pl, const ShowTerms& terms, AdCallBack cb) {
  // A timeDelay of 1 reaches the adapter as 1.2. This family is given isHideBtClose but not
  // isShow2.
  return (adapter.*show)(pl, terms.timeDelay + pageDelay, terms.isHideBtClose, std::move(cb));
}

bool showOpen(AdsBase& adapter, Name pl, const ShowTerms& terms, AdCallBack cb) {
  return adapter.showOpenAd(pl, terms.timeDelay, terms.isShow2, true, std::move(cb));
}

bool showRewarded(AdsBase& adapter, Name pl, const ShowTerms& terms, AdCallBack cb) {
  return adapter.showGift(pl, terms.timeDelay, std::move(cb));
}

using A = AdsBase;

} // namespace

// The initialisers are positional: load, readiness, network name, show.
const AdFormat AdFormat::interstitial{&A::loadFull, &A::getFullLoaded, &A::getFullNetName, showPlain<&A::showFull>};
const AdFormat AdFormat::native{&A::loadNativeFull, &A::getNativeFullLoaded, &A::getFullNetName,
                                showNative<&A::showNativeFull>};
const AdFormat AdFormat::nativeIcon{&A::loadNativeIcFull, &A::getNativeIcFullLoaded, &A::getFullNetName,
                                    showNative<&A::showNativeIcFull>};
const AdFormat AdFormat::nativePage{&A::loadNtPgFull, &A::getNtPgFullLoaded, &A::getFullNetName,
                                    showPage<&A::showNtPgFull>};
const AdFormat AdFormat::rwInter{&A::loadFullRwInter, &A::getFullRwInterLoaded, &A::getFullRwInterNetName,
                                 showPlain<&A::showFullRwInter>};
const AdFormat AdFormat::rwRw{&A::loadFullRwRw, &A::getFullRwRwLoaded, &A::getFullRwRwNetName,
                              showPlain<&A::showFullRwRw>};
const AdFormat AdFormat::rewardedAsInterstitial{&A::loadFull, &A::getGiftLoaded, &A::getGiftNetName, showRewarded};
const AdFormat AdFormat::appOpen{&A::loadOpenAd, &A::getOpenAdLoaded, &A::getFullNetName, showOpen};
const AdFormat AdFormat::rewarded{&A::loadGift, &A::getGiftLoaded, &A::getGiftNetName, showRewarded};
const AdFormat AdFormat::nativeRewarded{&A::loadNtGift, &A::getNtGiftLoaded, &A::getGiftNetName,
                                        showPage<&A::showNtGift>};

const AdFormat& AdFormat::ofInterstitialId(int id, int fullNtIsIc) {
  switch (id) {
    case adId::admobNative: return admobNative(fullNtIsIc);
    case adId::admobRwInter: return rwInter;
    case adId::admobRwRw: return rwRw;
    case adId::admobPage: return nativePage;
    case adId::ironSourceRewarded:
    case adId::maxRewarded: return rewardedAsInterstitial;
    // An id not named above is an interstitial unless isNativeFull claims it, so a new id of
    // another format needs its own case.
    default: return adId::isNativeFull(id) ? native : interstitial;
  }
}

// The pointer leads to one of the static constants, so the caller does not own it, but must test
// it for null. Apart from the two app-open ids, an accepted id gets the same format as in an
// interstitial list, including the choice made by fullNtIsIc.
const AdFormat* AdFormat::ofChainedId(int id, int fullNtIsIc) {
  if (id == adId::admobOpen || id == adId::maxMyOpen) return &appOpen;
  return id == adId::admobLow || adId::isNativeFull(id) ? &ofInterstitialId(id, fullNtIsIc) : nullptr;
}

} // namespace brixo
