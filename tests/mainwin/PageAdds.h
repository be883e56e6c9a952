#pragma once

/// The main window's commands that add a page, one for each kind, with a name for the traces.

#include "mainwin/MainWindow.h"

#include <utility>
#include <vector>

using PageAdd = void (MainWindow::*)();

inline const std::vector<std::pair<const char*, PageAdd>>& pageAdds()
{
    static const std::vector<std::pair<const char*, PageAdd>> adds = {
        {"text", &MainWindow::at_add_text},           {"image", &MainWindow::at_add_image},
        {"animate", &MainWindow::at_add_animate},     {"table", &MainWindow::at_add_table},
        {"video", &MainWindow::at_add_video},         {"clock", &MainWindow::at_add_clock},
        {"date", &MainWindow::at_add_time},           {"temperature", &MainWindow::at_add_temperature},
        {"countdown", &MainWindow::at_add_countdown}, {"stopwatch", &MainWindow::at_add_stopwatch},
        {"counter", &MainWindow::at_add_counter},     {"custom", &MainWindow::at_add_custom_area},
        {"album", &MainWindow::at_add_photo_area},
    };
    return adds;
}
