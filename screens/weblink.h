#pragma once

// The maker's web site, opened by the logo regions of both windows.
inline constexpr const char* kMakerWebAddress = "https://www.quorbel.com/";
inline constexpr const char* kMakerToolTip = "Go to The Quorbel web site";
