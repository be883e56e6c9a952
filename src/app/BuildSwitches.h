#pragma once

// What kind of program this is.

/// The touch variant: phone-sized windows under MobileMain. Each executable defines this one itself, so
/// that all of them can link the same libraries.
bool isMobile();

/// Running on a phone or tablet system, where windows fill the screen.
bool isMobileOs();

/// Two kinds of such a system, which differ in window flags and text selection.
bool isMobileOsA();
bool isMobileOsB();
