/*
 * Looks up an expected earning by country code in a fixed table, with one common figure for codes
 * that are not listed. The lookup keeps no state and reads only constants, so it can be called at
 * any time and in any order.
 */
#include "sdk/ads/AdsFbEcpmDF.h"

#include <algorithm>

#include "base/Text.h"

namespace brixo::corvel::sdk {
namespace {

struct CountryEcpm {
  // Must be written in lower case, because the search lowers only the caller's code and then
  // compares exactly.
  std::string_view ecpmCountry;
  float ecmpValue;
};

// Also the answer for an empty code, which matches no row.
constexpr float elsewhere = 0.8f;
// Rows need no sorting, as the search goes from the front. If a code were entered twice, the
// earlier row would win. A value of 0 is a real entry and is returned as 0, not replaced by
// `elsewhere`.
constexpr CountryEcpm table[] = {
    {"in", 0.81f},  {"id", 1.28f},  {"mx", 5.04f},  {"tr", 3.81f},  {"br", 4.53f},  {"iq", 0.82f},  {"us", 29.91f},
    {"ar", 3.73f},  {"th", 4.21f},  {"ph", 2.19f},  {"dz", 0.75f},  {"bd", 0.63f},  {"pk", 0.83f},  {"co", 2.71f},
    {"pe", 3.14f},  {"cl", 5.97f},  {"eg", 0.76f},  {"kz", 4.12f},  {"ps", 3.19f},  {"my", 4.11f},  {"sa", 5.48f},
    {"ve", 1.06f},  {"uz", 2.55f},  {"gt", 2.07f},  {"ro", 15.81f}, {"ua", 4.2f},   {"pl", 11.65f}, {"vn", 2.26f},
    {"ec", 2.12f},  {"az", 3.22f},  {"za", 6.01f},  {"it", 11.92f}, {"sy", 0},      {"la", 0.71f},  {"jo", 1.59f},
    {"lb", 1.35f},  {"tn", 1},      {"kh", 1.29f},  {"es", 12.92f}, {"do", 2.11f},  {"ma", 0.88f},  {"ge", 7.27f},
    {"hn", 1.77f},  {"il", 11.87f}, {"fr", 18.72f}, {"gr", 18.1f},  {"de", 45.24f}, {"by", 4.51f},  {"bo", 1.34f},
    {"cr", 5.17f},  {"mm", 2.27f},  {"rs", 5.32f},  {"hu", 19.63f}, {"sk", 24.41f}, {"ir", 0},      {"cz", 28.72f},
    {"py", 2.44f},  {"ni", 1.49f},  {"sv", 2.49f},  {"pt", 14.79f}, {"pa", 5.08f},  {"bg", 13.83f}, {"om", 6.35f},
    {"uy", 5.66f},  {"ae", 8.52f},  {"ly", 0.71f},  {"am", 9.21f},  {"ke", 1.3f},   {"be", 39.29f}, {"ba", 5.62f},
    {"jp", 9.7f},   {"gb", 32.96f}, {"mn", 1.07f},  {"kr", 24.32f}, {"hr", 23.42f}, {"md", 6.77f},  {"tw", 11.22f},
    {"nl", 28.75f}, {"kg", 3.1f},   {"al", 8.87f},  {"ca", 31.94f}, {"lt", 23.81f}, {"lk", 1.41f},  {"hk", 21.39f},
    {"at", 28.03f}, {"kw", 6.74f},  {"au", 35.52f}, {"nz", 24.27f}, {"jm", 4.26f},  {"xk", 4.79f},  {"lv", 32.32f},
    {"mk", 5.81f},  {"qa", 5.42f},  {"sr", 2.56f},  {"si", 30.39f}, {"et", 0.93f},  {"cy", 27.26f}, {"pf", 6.93f},
    {"ru", 0},      {"se", 35.73f}, {"tt", 4.37f},  {"re", 8.43f},  {"bh", 9.45f},  {"ie", 28.88f}, {"me", 8.05f},
    {"fi", 54.34f}, {"ch", 52.45f}, {"pr", 13.03f}, {"ng", 2.16f},  {"ga", 1.18f},  {"no", 61.94f}, {"dk", 54.08f},
    {"af", 0.65f},  {"mu", 5.01f},  {"ci", 0.95f},  {"gf", 0.81f},  {"cn", 0.81f},  {"bz", 2.6f},   {"bf", 0.75f},
    {"sg", 16.22f},
};

} // namespace

// "US" becomes "us" and gives 29.91, while "xx" finds no row and gives 0.8.
float AdsFbEcpmDF::getDefault(std::string_view countryCode) {
  const auto row = std::ranges::find(table, text::lower(countryCode), &CountryEcpm::ecpmCountry);
  return row == std::end(table) ? elsewhere : row->ecmpValue;
}

} // namespace brixo::corvel::sdk
