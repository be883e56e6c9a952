#pragma once

/// The kinds of object in a project tree. The numbers are stored in project files; 1 to 99 are pages.
enum class LedObjType {
    Text = 1,
    Image = 2,
    Animate = 3,
    Table = 4,
    Video = 5,
    Clock = 10,
    Date = 11,
    Temper = 12,
    Count = 13,
    Weather = 20,
    Virtual = 21,
    Stopwatch = 50,
    Counter = 51,
    RamCustom = 52,
    Album = 53,
    Window = 100,
    Program = 110,
    Screen = 120,
    Group = 130,
    Project = 200,
};

constexpr bool isPageType(LedObjType type)
{
    return type >= LedObjType::Text && type < LedObjType::Window;
}
