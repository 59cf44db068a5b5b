#pragma once

namespace brixo::ZAV::PVP {

// The layers of the mode's templates.
constexpr int uiLayer = 5;
constexpr int characterLayer = 8;
constexpr int tileLayer = 9;
constexpr int buildingLayer = 10;

} // namespace brixo::ZAV::PVP
