#pragma once

// How the program names itself to users and web services.

inline constexpr char ProductName[] = "Lumetra";
inline constexpr char VersionText[] = "2.4.1c";

/// Update information or a card that asks for a higher number needs a newer program.
inline constexpr int VersionNumber = 240;
