#pragma once

#include "model/LedObjType.h"

class QMenu;
class QString;
class QWidget;

/// The pop-up menu with which the touch windows add things: program templates to the program tree, page
/// types to the program editor. Each pop-up builds its menu afresh, so that it follows the language.
class PopAddMenu
{
public:
    /// Shows the program templates, or with \a programMenu clear the page types, at the mouse, and returns
    /// the chosen id (a ProgramTemplate or a LedObjType), or 0 when the menu was dismissed. Without
    /// \a showTimeItems, what needs a clock on the card is not offered. A null \a parent means the active
    /// window.
    int Popup(bool programMenu, bool showTimeItems, bool withVideo, QWidget* parent);

    /// Fills \a menu with the items of such a pop-up.
    static void fillMenu(QMenu& menu, bool programMenu, bool showTimeItems, bool withVideo);

private:
    static void buildProgramMenu(QMenu& menu);
    static void buildPageMenu(QMenu& menu, bool withVideo);
    /// A page type gets its tree icon; a template has none.
    static void addTypeAction(QMenu& menu, const QString& text, int type);
};
