// Temporary: the tree, the adding of objects and the property panels are written alongside, and replace
// these empty definitions when they are merged. This file is deleted then.

#include "mainwin/MainWindow.h"
#include "model/LedProgram.h"

void MainWindow::at_delete_obj() { }
void MainWindow::at_add_screen() { }
void MainWindow::at_add_program() { }
void MainWindow::at_insert_program() { }
void MainWindow::at_add_window() { }
void MainWindow::at_add_text() { }
void MainWindow::at_add_image() { }
void MainWindow::at_add_clock() { }
void MainWindow::at_add_time() { }
void MainWindow::at_add_video() { }
void MainWindow::at_add_animate() { }
void MainWindow::at_add_temperature() { }
void MainWindow::at_add_table() { }
void MainWindow::at_add_countdown() { }
void MainWindow::at_add_stopwatch() { }
void MainWindow::at_add_counter() { }
void MainWindow::at_add_photo_area() { }
void MainWindow::at_add_custom_area() { }
void MainWindow::at_context_menu_click() { }
void MainWindow::at_tree_itemClicked(QTreeWidgetItem*, int) { }
void MainWindow::at_tree_customContextMenuRequested(QPoint) { }
void MainWindow::at_pageContentChanged(int) { }
void MainWindow::at_designPosChanged(bool) { }
void MainWindow::at_windowSelected(LedWindow*) { }
void MainWindow::at_editPosChanged(bool) { }
void MainWindow::at_programChanged(bool) { }
void MainWindow::at_screenChanged(bool) { }
void MainWindow::at_nameChanged() { }
void MainWindow::at_wndBorderChanged() { }
void MainWindow::at_zoomRateChanged(int) { }
void MainWindow::at_indexChanged(int) { }
void MainWindow::at_lockClicked(bool) { }
void MainWindow::at_playClicked(bool) { }
void MainWindow::at_automatic_sync_update() { }
void MainWindow::at_cross_screen_setup() { }
void MainWindow::at_boot_logo_setup() { }

void MainWindow::refreshTree(QTreeWidget*, ILedObj*) { }
void MainWindow::loadObjectLayout(ILedObj*) { }
void MainWindow::loadScreenLayout(LedScreen*) { }
void MainWindow::loadProgramLayout(LedProgram*) { }
void MainWindow::loadWindowLayout(LedWindow*) { }
void MainWindow::loadPageLayout(LedPage*) { }
void MainWindow::refreshScreenView(bool) { }
void MainWindow::centerScreenView() { }
void MainWindow::prepareBackgrounds() { }
